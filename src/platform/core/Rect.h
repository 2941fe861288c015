#pragma once
// An axis-aligned rectangle: position of its minimum corner and its size.
#include "platform/core/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // The largest part of this rectangle with the proportions `aspect`
    // (width / height), placed along the spare axis by `pivot` (0..1); this
    // rectangle itself when either has no proportions.
    constexpr Rect FitAspect(float aspect, Vector2 pivot = {0.5f, 0.5f}) const
    {
        if (height <= 0.0f || aspect <= 0.0f) return *this;
        if (width / height > aspect) {
            const float w = height * aspect;
            return {x + (width - w) * pivot.x, y, w, height};
        }
        const float h = width / aspect;
        return {x, y + (height - h) * pivot.y, width, h};
    }
    bool operator==(const Rect& o) const = default;
};

}  // namespace engine
