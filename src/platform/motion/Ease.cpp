/*
 * Maps a time fraction to an eased value through one switch over the curve. EaseValue clamps t
 * first, so the formulas can rely on 0..1, and several out curves are the in curve run backwards:
 * 1 minus the in value at u = 1 - t. Several in/out forms come from InOut, which joins two
 * half-size copies of an ease-in.
 */
#include "platform/motion/Ease.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// The sine's argument advances by 10 per unit of t, so this factor gives one swing every 3 / 10 of
// the duration; kElasticInOut, with 20 per unit, gives one every 4.5 / 20.
constexpr float kElastic = 2.0f * Mathf::PI / 3.0f;
constexpr float kElasticInOut = 2.0f * Mathf::PI / 4.5f;

// Four parabola arcs, each moved so that it meets its neighbour at 1: n is d squared, so t = 1 / d
// gives 1. The low points between are 0.75, 0.9375 and 0.984375.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In/out pair built from an ease-in curve: the first half eases in, the second mirrors it.
template <class In>
float InOut(float t, In in)
{
    // For a squared curve at t = 0.75, in(0.5) = 0.25, so the result is 1 - 0.125 = 0.875. The
    // halves meet at 0.5 when in(1) is 1.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float Power(float t, int n) { return std::pow(t, static_cast<float>(n)); }

}  // namespace

float EaseValue(Ease ease, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * Mathf::PI * 0.5f);
    case Ease::OutSine: return std::sin(t * Mathf::PI * 0.5f);
    case Ease::InOutSine: return -(std::cos(Mathf::PI * t) - 1.0f) * 0.5f;
    case Ease::InQuad: return Power(t, 2);
    case Ease::OutQuad: return 1.0f - Power(u, 2);
    case Ease::InOutQuad: return InOut(t, [](float x) { return Power(x, 2); });
    case Ease::InCubic: return Power(t, 3);
    case Ease::OutCubic: return 1.0f - Power(u, 3);
    case Ease::InOutCubic: return InOut(t, [](float x) { return Power(x, 3); });
    case Ease::InQuart: return Power(t, 4);
    case Ease::OutQuart: return 1.0f - Power(u, 4);
    case Ease::InOutQuart: return InOut(t, [](float x) { return Power(x, 4); });
    case Ease::InQuint: return Power(t, 5);
    case Ease::OutQuint: return 1.0f - Power(u, 5);
    case Ease::InOutQuint: return InOut(t, [](float x) { return Power(x, 5); });
    // The power is still 2^-10, about 0.001, at t = 0, so the start is set to 0 by hand.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        // The clamped t is 0 or 1 here and is itself the right end value.
        if (t <= 0.0f || t >= 1.0f) return t;
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - u * u);
    case Ease::InOutCirc: return InOut(t, [](float x) { return 1.0f - std::sqrt(1.0f - x * x); });
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1.0f - ((kBack + 1.0f) * u * u * u - kBack * u * u);
    case Ease::InOutBack:
        return InOut(t, [](float x) { return (kBackInOut + 1.0f) * x * x * x - kBackInOut * x * x; });
    case Ease::InElastic:
        if (t <= 0.0f || t >= 1.0f) return t;
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
    case Ease::OutElastic:
        if (t <= 0.0f || t >= 1.0f) return t;
        return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
    case Ease::InOutElastic:
        if (t <= 0.0f || t >= 1.0f) return t;
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) * 0.5f
                        : std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut) * 0.5f +
                              1.0f;
    case Ease::InBounce: return 1.0f - OutBounce(u);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
    }
    return t;
}

}  // namespace engine
