#include "game/checkpoint/LookRay.h"

#include <cstddef>
#include <cstring>

#include "platform/physics/Physics.h"

using namespace engine;

namespace {

// The rays as turns of the look, the centre first, then the inner ring: the
// same for every look, so made once.
const std::array<Quaternion, LookRay::kRays>& RayTurns()
{
    static const std::array<Quaternion, LookRay::kRays> turns = [] {
        std::array<Quaternion, LookRay::kRays> out;
        out[0] = Quaternion::identity();
        std::size_t n = 1;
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

// The very same look, to the bit: a ray from another zero's sign may end elsewhere.
template <class T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

void LookRay::Aim()
{
    const auto& turns = RayTurns();
    rays_[0] = Ray(origin_, look_ * Vector3::forward());
    for (int i = 1; i < kRays; ++i) rays_[i] = Ray(origin_, look_ * (turns[i] * Vector3::forward()));
    met_ = {};
}

GameObject* LookRay::Cast(const Transform& eye, float maxDistance, const Usable& usable)
{
    const Vector3 origin = eye.position();
    const Quaternion look = eye.rotation();
    const std::uint64_t physics = Physics::version();
    if (!SameBits(maxDistance, reach_) || !SameBits(origin, origin_) || !SameBits(look, look_)) {
        origin_ = origin;
        look_ = look;
        reach_ = maxDistance;
        Aim();
    } else if (physics != physics_) {
        for (int i = 0; i < kRays; ++i)
            if (met_[i].known && Physics::ChangedAlong(physics_, physics, rays_[i], met_[i].distance)) met_[i].known = false;
    }
    physics_ = physics;
    for (int i = 0; i < kRays; ++i) {
        Met& m = met_[i];
        if (!m.known) {
            RaycastHit hit;
            const bool found = Physics::Raycast(rays_[i], hit, maxDistance, Physics::DefaultRaycastLayers);
            m = {true, found ? hit.gameObject() : nullptr, found ? hit.distance : maxDistance};
        }
        if (m.object && usable(*m.object)) return m.object;
    }
    return met_[0].object;
}
