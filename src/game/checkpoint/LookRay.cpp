#include "game/checkpoint/LookRay.h"

#include "platform/core/Quaternion.h"
#include "platform/physics/Physics.h"

using namespace engine;

namespace {

GameObject* Hit(Vector3 origin, Vector3 direction, float maxDistance)
{
    RaycastHit hit;
    if (!Physics::Raycast(origin, direction, hit, maxDistance, Physics::DefaultRaycastLayers)) return nullptr;
    return hit.gameObject();
}

}  // namespace

GameObject* LookRay::Cast(const Transform& eye, float maxDistance, const Usable& usable)
{
    const Vector3 origin = eye.position();
    const Quaternion look = eye.rotation();
    GameObject* centre = Hit(origin, look * Vector3::forward(), maxDistance);
    if (centre && usable(*centre)) return centre;
    for (float degrees : {kInnerRingDegrees, kOuterRingDegrees}) {
        for (int i = 0; i < kRaysPerRing; ++i) {
            const float around = 360.0f * static_cast<float>(i) / kRaysPerRing;
            // Tilt the forward ray off the centre by `degrees`, then spin the tilt round the axis.
            const Quaternion off = Quaternion::AngleAxis(around, Vector3::forward()) * Quaternion::AngleAxis(degrees, Vector3::right());
            GameObject* near = Hit(origin, look * (off * Vector3::forward()), maxDistance);
            if (near && usable(*near)) return near;
        }
    }
    return centre;
}
