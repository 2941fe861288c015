#include "platform/physics/ChangeLog.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

// How much the boxes grow before a ray is tested against them: far more
// than the rounding between a shape, its box and a ray's hit on it.
constexpr float kSlack = 1.0e-3f;

// The part of a ray from `origin` along the unit `direction` up to
// `length`, set up to be tested against many boxes.
struct RaySpan {
    RaySpan(Vector3 origin, Vector3 direction, float length_) : length(length_)
    {
        const float d[3] = {direction.x, direction.y, direction.z};
        o[0] = origin.x;
        o[1] = origin.y;
        o[2] = origin.z;
        for (int i = 0; i < 3; ++i) {
            along[i] = d[i] != 0.0f;
            inverse[i] = along[i] ? 1.0f / d[i] : 0.0f;
        }
    }
    bool Meets(Vector3 lo, Vector3 hi) const
    {
        const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
        float enter = 0.0f, leave = length;
        for (int i = 0; i < 3; ++i) {
            if (!along[i]) {
                if (o[i] < l[i] || o[i] > h[i]) return false;
                continue;
            }
            float a = (l[i] - o[i]) * inverse[i], b = (h[i] - o[i]) * inverse[i];
            if (a > b) std::swap(a, b);
            enter = std::max(enter, a);
            leave = std::min(leave, b);
            if (!(enter <= leave)) return false;
        }
        return true;
    }

    float o[3];
    float inverse[3];
    bool along[3];
    float length;
};

}  // namespace

std::uint64_t ChangeLog::Next()
{
    static std::uint64_t last = 0;
    return ++last;
}

void ChangeLog::Changed(const WorldShape& where)
{
    if (!keeping_) {
        ChangedEverywhere();
        return;
    }
    if (entries_.size() == kCapacity) {
        if (!asked_) {
            keeping_ = false;
            ChangedEverywhere();
            return;
        }
        asked_ = false;
        const auto half = entries_.begin() + static_cast<std::ptrdiff_t>(kCapacity / 2);
        everywhere_ = (half - 1)->version;
        entries_.erase(entries_.begin(), half);
    }
    version_ = Next();
    const Bounds box = ShapeBounds(where);
    const Vector3 slack = Vector3::one() * kSlack;
    entries_.push_back({version_, box.min() - slack, box.max() + slack});
}

void ChangeLog::ChangedEverywhere()
{
    version_ = Next();
    everywhere_ = version_;
    entries_.clear();
}

bool ChangeLog::ChangedAlong(std::uint64_t since, std::uint64_t until, Vector3 origin, Vector3 direction,
                             float length)
{
    keeping_ = true;
    asked_ = true;
    if (since >= until) return false;
    if (since < everywhere_) return true;
    const RaySpan segment(origin, direction, length + kSlack + length * kSlack);
    for (auto it = entries_.rbegin(); it != entries_.rend() && it->version > since; ++it)
        if (it->version <= until && segment.Meets(it->min, it->max)) return true;
    return false;
}

}  // namespace engine
