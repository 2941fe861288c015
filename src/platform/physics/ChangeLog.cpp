#include "platform/physics/ChangeLog.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How much the boxes grow before a ray is tested against them: far more
// than the rounding between a shape, its box and a ray's hit on it.
constexpr float kSlack = 1.0e-3f;

// Whether the segment from `origin` along the unit `direction` for `length` meets the box.
bool SegmentMeetsBox(Vector3 origin, Vector3 direction, float length, Vector3 lo, Vector3 hi)
{
    float enter = 0.0f, leave = length;
    const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {direction.x, direction.y, direction.z};
    const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) {
            if (o[i] < l[i] || o[i] > h[i]) return false;
            continue;
        }
        float a = (l[i] - o[i]) / d[i], b = (h[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (!(enter <= leave)) return false;
    }
    return true;
}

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
    entries_.push_back({version_, where});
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
    const float reach = length + kSlack + length * kSlack;
    const Vector3 slack = Vector3::one() * kSlack;
    for (auto it = entries_.rbegin(); it != entries_.rend() && it->version > since; ++it) {
        if (it->version > until) continue;
        const Bounds box = ShapeBounds(it->where);
        if (SegmentMeetsBox(origin, direction, reach, box.min() - slack, box.max() + slack)) return true;
    }
    return false;
}

}  // namespace engine
