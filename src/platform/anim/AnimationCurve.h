#pragma once
// A float over time given by keys with tangents (cubic Hermite between keys),
// held at the first and last key outside their range.
#include <utility>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving the key
};

// Where a time falls between two keys: the cubic Hermite weights of the
// earlier key's value and slope and the later key's. Curves keyed at the
// same times share one span for the same time.
struct CurveSpan {
    float dt = 0.0f;
    float h00 = 0.0f, h10 = 0.0f, h01 = 0.0f, h11 = 0.0f;

    static CurveSpan Between(float from, float to, float time)
    {
        CurveSpan span;
        span.dt = to - from;
        const float s = (time - from) / span.dt;
        const float s2 = s * s, s3 = s2 * s;
        span.h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
        span.h10 = s3 - 2.0f * s2 + s;
        span.h01 = -2.0f * s3 + 3.0f * s2;
        span.h11 = s3 - s2;
        return span;
    }
    float Blend(const Keyframe& a, const Keyframe& b) const
    {
        return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
    }
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight segments through the points, in time order.
    static AnimationCurve Linear(std::vector<std::pair<float, float>> points);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends, smooth in between.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Inserts a key in time order (a key at the same time is replaced);
    // returns its index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
