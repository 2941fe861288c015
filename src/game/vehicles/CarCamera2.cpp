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

    currentVelocity = currentVelocity.normalized();
    const Vector3 pivot = target->position() + Vector3::up() * height;
    const float reach = distance + speedFactor * (kClosestReach * distance - distance);
    const Vector3 candidate = pivot - currentVelocity * reach;

    Vector3 placed = candidate;
    // Without a direction of travel the candidate is the pivot itself: nothing lies between.
    if (currentVelocity.sqrMagnitude() > 0.0f && Physics::Raycast(pivot, -currentVelocity, hit, reach, raycastLayers))
        placed = hit.point;
    transform()->set_position(placed);
    transform()->LookAt(pivot);
}

Rigidbody* CarCamera2::TargetBody() const
{
    if (!target) return nullptr;
    return target->root()->gameObject()->GetComponent<Rigidbody>();
}
