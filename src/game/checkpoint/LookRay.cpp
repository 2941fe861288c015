#include "game/checkpoint/LookRay.h"

#include <array>
#include <cstddef>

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

// The rings' rays as turns of the centre ray, inner ring first: the same
// for every look, so made once.
const std::array<Quaternion, 2 * LookRay::kRaysPerRing>& RingTurns()
{
    static const std::array<Quaternion, 2 * LookRay::kRaysPerRing> turns = [] {
        std::array<Quaternion, 2 * LookRay::kRaysPerRing> out;
        std::size_t n = 0;
        for (float degrees : {LookRay::kInnerRingDegrees, LookRay::kOuterRingDegrees}) {
            for (int i = 0; i < LookRay::kRaysPerRing; ++i) {
                const float around = 360.0f * static_cast<float>(i) / LookRay::kRaysPerRing;
                // Tilt the forward ray off the centre by `degrees`, then spin the tilt round the axis.
                out[n++] = Quaternion::AngleAxis(around, Vector3::forward()) * Quaternion::AngleAxis(degrees, Vector3::right());
            }
        }
        return out;
    }();
    return turns;
}

}  // namespace

GameObject* LookRay::Cast(const Transform& eye, float maxDistance, const Usable& usable)
{
    const Vector3 origin = eye.position();
    const Quaternion look = eye.rotation();
    GameObject* centre = Hit(origin, look * Vector3::forward(), maxDistance);
    if (centre && usable(*centre)) return centre;
    for (const Quaternion& off : RingTurns()) {
        GameObject* near = Hit(origin, look * (off * Vector3::forward()), maxDistance);
        if (near && usable(*near)) return near;
    }
    return centre;
}
