/*
 * Clamping, interpolation, angle and stepping functions without state of their own. The angle
 * helpers take degrees, while Sin, Cos and Atan2 work in radians, with Deg2Rad and Rad2Deg to
 * convert between them.
 */
#pragma once
// Scalar helpers shared by the math value types and game code.
#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest normal float, far too small to serve as a rounding tolerance; Approximately uses
// 1e-6.
inline constexpr float Epsilon = 1.17549435e-38f;

inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 instead of a division by zero.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float Abs(float v) { return std::fabs(v); }
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float Sqrt(float v) { return std::sqrt(v); }
inline float Sin(float v) { return std::sin(v); }
inline float Cos(float v) { return std::cos(v); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline bool Approximately(float a, float b)
{
    // The tolerance is relative above magnitude 1 and a fixed 1e-6 below it: near 1000 it is about
    // 0.001.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }  // banker's rounding, as the game expects
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

// Wraps an angle difference into [-180, 180].
inline float DeltaAngle(float current, float target)
{
    // fmod keeps the sign, leaving a value within one turn either way, so a single correction is
    // enough: 350 to 10 gives -340, then 20.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
// floor rounds down, so negative input wraps upwards too: -1 with length 3 gives 2.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length)
{
    // One cycle runs up and back: with length 3, t = 4 gives 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
inline float MoveTowards(float current, float target, float maxDelta)
{
    // Returning the target here prevents overshoot.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
inline float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
// The result is not wrapped: halfway from 350 to 10 is 360.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

}  // namespace engine::Mathf
