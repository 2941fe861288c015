/*
 * Small value type whose arithmetic returns new colours and treats alpha like the other channels.
 * Lerp limits its factor and leaves the mixing to LerpUnclamped. Channels themselves are not
 * clamped, so sums and products can leave 0..1.
 */
#pragma once
// An RGBA colour, components 0..1.
#include <algorithm>

namespace engine {

struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, std::clamp(t, 0.0f, 1.0f)); }
    // A channel going from 0.2 to 0.6 gives 0.3 at t 0.25, and 0.8 at t 1.5, past the end.
    static constexpr Color LerpUnclamped(Color x, Color y, float t)
    {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Alpha is scaled too: white times 0.5 is a half-transparent grey.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Compares the floats exactly, so colours that differ only by rounding are unequal.
    bool operator==(const Color& o) const = default;
};

}  // namespace engine
