#include "platform/render/RadialFill.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/core/Mathf.h"

namespace engine::RadialFill {

namespace {

// Where a ray from `p` (inside or on the rectangle) in direction `d` leaves it.
Vector2 Exit(Rect r, Vector2 p, Vector2 d)
{
    float t = std::numeric_limits<float>::max();
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - p.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - p.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - p.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - p.y) / d.y);
    if (t == std::numeric_limits<float>::max()) t = 0.0f;
    return {p.x + d.x * t, p.y + d.y * t};
}

Vector2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

}  // namespace

std::vector<Vector2> Fan(Rect r, Image::FillMethod method, int origin, float amount, bool clockwise)
{
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return {};
    origin = ((origin % 4) + 4) % 4;
    const float quarter = Mathf::PI * 0.5f;
    // Angles are radians, counter-clockwise positive from +x. `cw` is where a
    // clockwise fill starts; a counter-clockwise one starts at the other end
    // of the same range (for the full turn: at the same place).
    Vector2 center = r.center();
    float sweep = 2.0f * Mathf::PI, cw = 0.0f;
    if (method == Image::FillMethod::Radial90) {
        const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()},
                                    {r.xMax(), r.yMin()}};
        const float starts[4] = {quarter, 0.0f, -quarter, Mathf::PI};
        center = corners[origin];
        sweep = quarter;
        cw = starts[origin];
    } else if (method == Image::FillMethod::Radial180) {
        const Vector2 middles[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()},
                                    {r.xMax(), r.center().y}};
        const float starts[4] = {Mathf::PI, quarter, 0.0f, -quarter};
        center = middles[origin];
        sweep = Mathf::PI;
        cw = starts[origin];
    } else {
        const float starts[4] = {-quarter, 0.0f, quarter, Mathf::PI};
        cw = starts[origin];
    }
    float from = cw, to = cw - sweep * amount;
    if (!clockwise) {
        from = method == Image::FillMethod::Radial360 ? cw : cw - sweep;
        to = from + sweep * amount;
    }

    // Sample the sweep and add the directions of the corners it passes, so the outline keeps them.
    float lo = std::min(from, to), hi = std::max(from, to);
    std::vector<float> angles;
    const int steps = std::max(2, static_cast<int>(std::ceil(64.0f * (hi - lo) / (2.0f * Mathf::PI))));
    for (int i = 0; i <= steps; ++i) angles.push_back(from + (to - from) * static_cast<float>(i) / steps);
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (const Vector2& c : corners) {
        Vector2 d = c - center;
        if (d.sqrMagnitude() < 1e-8f) continue;
        float a = std::atan2(d.y, d.x);
        for (float turn = -2.0f; turn <= 2.0f; turn += 1.0f) {
            float candidate = a + turn * 2.0f * Mathf::PI;
            if (candidate > lo && candidate < hi) angles.push_back(candidate);
        }
    }
    if (from <= to)
        std::sort(angles.begin(), angles.end());
    else
        std::sort(angles.begin(), angles.end(), std::greater<float>());
    std::vector<Vector2> fan{center};
    for (float a : angles) fan.push_back(Exit(r, center, Direction(a)));
    return fan;
}

}  // namespace engine::RadialFill
