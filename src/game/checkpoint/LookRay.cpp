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

GameObject* LookRay::Cast(const Transform& eye, float maxDistance, const Usable& usable)
{
    const Vector3 origin = eye.position();
    const Quaternion look = eye.rotation();
    const std::uint64_t physics = Physics::version();
    const auto& turns = RayTurns();
    auto ray = [&](int i) {
        return Ray(origin, i == 0 ? look * Vector3::forward() : look * (turns[i] * Vector3::forward()));
    };
    if (!SameBits(maxDistance, reach_) || !SameBits(origin, origin_) || !SameBits(look, look_)) {
        origin_ = origin;
        look_ = look;
        reach_ = maxDistance;
        met_ = {};
    } else if (physics != physics_) {
        for (int i = 0; i < kRays; ++i)
            if (met_[i].known && Physics::ChangedAlong(physics_, physics, ray(i), met_[i].distance)) met_[i].known = false;
    }
    physics_ = physics;
    for (int i = 0; i < kRays; ++i) {
        Met& m = met_[i];
        if (!m.known) {
            RaycastHit hit;
            const bool found = Physics::Raycast(ray(i), hit, maxDistance, Physics::DefaultRaycastLayers);
            m = {true, found ? hit.gameObject() : nullptr, found ? hit.distance : maxDistance};
        }
        if (m.object && usable(*m.object)) return m.object;
    }
    return met_[0].object;
}
