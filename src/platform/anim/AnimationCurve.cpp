/*
 * Builds float curves from keyframes and samples them with cubic Hermite segments. The factories
 * work out tangents and pass through the constructor, which feeds AddKey, so keys_ stays sorted by
 * time without repeats. Evaluate depends on that order for its binary search.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
{
    // Keys may come in any order; of several at one time, the last given stays.
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(std::vector<std::pair<float, float>> points)
{
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < points.size(); ++i) {
        Keyframe k{points[i].first, points[i].second, 0.0f, 0.0f};
        if (i > 0) {
            float dt = points[i].first - points[i - 1].first;
            // Equal neighbouring slopes make the cubic a straight line: points (0, 1) and (2, 5)
            // both get slope 2, so time 1 gives 3. Points sharing a time get slope 0 instead of a
            // division by zero.
            k.inTangent = dt > 0.0f ? (points[i].second - points[i - 1].second) / dt : 0.0f;
        }
        if (i + 1 < points.size()) {
            float dt = points[i + 1].first - points[i].first;
            k.outTangent = dt > 0.0f ? (points[i + 1].second - points[i].second) / dt : 0.0f;
        }
        keys.push_back(k);
    }
    return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    return Linear({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(Keyframe key)
{
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<int>(it - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above leave a numeric time strictly between the first and last key, so next is a
    // real key and has one before it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    return CurveSpan::Between(a.time, b.time, time).Blend(a, b);
}

}  // namespace engine
