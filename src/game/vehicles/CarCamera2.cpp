#include "game/vehicles/CarCamera2.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

void CarCamera2::Start() { raycastLayers = ~ignoreLayers.value; }

void CarCamera2::FixedUpdate()
{
    Rigidbody* body = TargetBody();
    if (!body) return;
    const Vector3 v = body->velocity();
    const float k = Mathf::Clamp01(velocityDamping * Time::deltaTime());
    currentVelocity = {prevVelocity.x + (v.x - prevVelocity.x) * k, 0.0f, prevVelocity.z + (v.z - prevVelocity.z) * k};
    prevVelocity = currentVelocity;
}

void CarCamera2::LateUpdate()
{
    Rigidbody* body = TargetBody();
    if (!body) return;
    const float speedFactor = std::min(body->velocity().magnitude() / kFullSpeed, 1.0f);
    if (Camera* camera = GetComponent<Camera>()) camera->set_fieldOfView(kBaseFieldOfView + kFieldOfViewGain * speedFactor);

    // At rest the smoothed velocity has no direction: the camera keeps the
    // last one, or sits behind the car before it ever moved.
    currentVelocity = currentVelocity.normalized();
    if (currentVelocity.sqrMagnitude() == 0.0f) currentVelocity = RestingDirection();
    lastDirection_ = currentVelocity;
    const Vector3 pivot = target->position() + Vector3::up() * height;
    const float reach = distance + speedFactor * (kClosestReach * distance - distance);
    const Vector3 back = Vector3::up() * lift - currentVelocity * reach;
    const float span = back.magnitude();

    Vector3 placed = pivot + back;
    // Without any direction (a target facing straight up) nor lift the candidate is the pivot itself: nothing lies between.
    if (span > 0.0f && Physics::Raycast(pivot, back / span, hit, span, raycastLayers)) placed = hit.point;
    transform()->set_position(placed);
    transform()->LookAt(pivot + currentVelocity * lookAhead);
}

Vector3 CarCamera2::RestingDirection() const
{
    if (lastDirection_.sqrMagnitude() > 0.0f) return lastDirection_;
    Vector3 forward = target->forward();
    forward.y = 0.0f;
    return forward.normalized();
}

Rigidbody* CarCamera2::TargetBody() const
{
    if (!target) return nullptr;
    return target->root()->gameObject()->GetComponent<Rigidbody>();
}
