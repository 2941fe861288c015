/*
 * Each late update works out the yaw and pitch towards the officer, eases the current angles that
 * way and lays them over the head's pose. Without an officer in reach the wanted angles are zero.
 */
#include "content/FaceTheOfficer.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

namespace content {

using namespace engine;

void FaceTheOfficer::LateUpdate()
{
    if (!head) return;
    Quaternion base = head->localRotation();
    // A head still holding last frame's result was not posed anew; turning that again would stack
    // the angles, 75 degrees becoming 150.
    if (turnedOnce_ && base == turned_) base = base_;
    float wantYaw = 0.0f, wantPitch = 0.0f;
    const Vector3 to = officer ? officer->position() - head->position() : Vector3{};
    if (officer && to.magnitude() <= kReach) {
        Transform* neck = head->parent();
        // In the neck's space straight ahead is +z, so an offset of (1, 0, 1) asks for a yaw of 45
        // degrees however the body stands.
        const Vector3 local = neck ? Quaternion::Inverse(neck->rotation()) * to : to;
        const float flat = std::sqrt(local.x * local.x + local.z * local.z);
        wantYaw = Mathf::Clamp(std::atan2(local.x, local.z) * Mathf::Rad2Deg, -kMaxYaw, kMaxYaw);
        // Negated because a positive pitch tips the head down.
        wantPitch = Mathf::Clamp(-std::atan2(local.y, flat) * Mathf::Rad2Deg, -kMaxPitch, kMaxPitch);
    }
    const float step = kDegreesPerSecond * Time::deltaTime();
    yaw_ = Mathf::MoveTowards(yaw_, wantYaw, step);
    pitch_ = Mathf::MoveTowards(pitch_, wantPitch, step);
    base_ = base;
    turned_ = Quaternion::Euler(pitch_, yaw_, 0) * base;
    turnedOnce_ = true;
    head->set_localRotation(turned_);
}

}  // namespace content
