/*
 * Moves an object over the ground in a straight line, one step per Update, while a destination is
 * set and the agent isn't stopped. The speed is carried from frame to frame in currentSpeed_, so
 * stopping, arriving, warping or dropping the path sets it back to 0 together with the reported
 * velocity.
 */
#include "platform/motion/NavigationAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace engine {

bool NavigationAgent::SetDestination(Vector3 target)
{
    destination_ = target;
    hasPath_ = true;
    return true;
}

void NavigationAgent::ResetPath()
{
    hasPath_ = false;
    currentSpeed_ = 0.0f;
    velocity_ = {};
}

bool NavigationAgent::Warp(Vector3 position)
{
    transform()->set_position(position);
    ResetPath();
    return true;
}

void NavigationAgent::set_isStopped(bool value)
{
    isStopped_ = value;
    if (value) {
        currentSpeed_ = 0.0f;
        velocity_ = {};
    }
}

Vector3 NavigationAgent::ToDestination() const
{
    Vector3 d = destination_ - transform()->position();
    d.y = 0.0f;
    return d;
}

float NavigationAgent::remainingDistance() const { return hasPath_ ? ToDestination().magnitude() : 0.0f; }

void NavigationAgent::Update()
{
    if (!hasPath_ || isStopped_) return;
    const float dt = Time::deltaTime();
    Vector3 toDestination = ToDestination();
    const float distance = toDestination.magnitude();
    // Returning here also keeps the division by distance below from meeting 0, since the stopping
    // distance is never negative. The path stays set, so a new gap makes the agent walk again.
    if (distance <= stoppingDistance_) {
        currentSpeed_ = 0.0f;
        velocity_ = {};
        return;
    }
    if (dt <= 0.0f) return;
    if (acceleration_ <= 0.0f) {
        currentSpeed_ = speed_;  // no acceleration given: full speed at once, no braking
    } else {
        // Speed builds up frame by frame, then braking caps it at what can still be shed in the
        // distance left: with an acceleration of 8 and 1 unit to go, sqrt(2 * 8 * 1) = 4.
        currentSpeed_ = std::min(speed_, currentSpeed_ + acceleration_ * dt);
        // Braking aims at the destination itself, so the agent still crosses into
        // its stopping distance instead of creeping up to the edge of it.
        if (autoBraking_) currentSpeed_ = std::min(currentSpeed_, std::sqrt(2.0f * acceleration_ * distance));
    }
    const float step = currentSpeed_ * dt;
    const Vector3 direction = toDestination / distance;
    Vector3 position = transform()->position();
    if (step >= distance) {
        position.x = destination_.x;
        position.z = destination_.z;
    } else {
        position += direction * step;
    }
    transform()->set_position(position);
    velocity_ = direction * currentSpeed_;
    if (updateRotation_) {
        Quaternion facing = Quaternion::LookRotation(direction);
        transform()->set_rotation(Quaternion::RotateTowards(transform()->rotation(), facing, angularSpeed_ * dt));
    }
}

}  // namespace engine
