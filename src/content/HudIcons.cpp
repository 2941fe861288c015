#include "content/HudIcons.h"

#include <algorithm>
#include <cmath>

#include "content/UiKit.h"

namespace content {

using namespace engine;

namespace {

constexpr int kIconPixels = 96;

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// A box centred at (cx, cy), half sizes hx, hy, corners rounded by r.
float RoundBox(float x, float y, float cx, float cy, float hx, float hy, float r)
{
    const float qx = std::fabs(x - cx) - hx + r, qy = std::fabs(y - cy) - hy + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// A stroke from (ax, ay) to (bx, by), `r` thick either side, round ends.
float Stroke(float x, float y, float ax, float ay, float bx, float by, float r)
{
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * t, py - dy * t) - r;
}

float Union(std::initializer_list<float> parts) { return std::min(parts); }
float Cut(float shape, float hole) { return std::max(shape, -hole); }

}  // namespace

float HudIcons::Distance(Icon icon, float x, float y)
{
    switch (icon) {
    case Icon::Hand:
        // An open palm with four fingers and a thumb.
        return Union({RoundBox(x, y, 0.5f, 0.36f, 0.2f, 0.18f, 0.08f), Stroke(x, y, 0.36f, 0.45f, 0.36f, 0.8f, 0.055f),
                      Stroke(x, y, 0.47f, 0.45f, 0.47f, 0.86f, 0.055f), Stroke(x, y, 0.58f, 0.45f, 0.58f, 0.83f, 0.055f),
                      Stroke(x, y, 0.68f, 0.42f, 0.68f, 0.72f, 0.05f), Stroke(x, y, 0.32f, 0.3f, 0.18f, 0.5f, 0.055f)});
    case Icon::Paw:
        return Union({Circle(x, y, 0.5f, 0.33f, 0.17f), Circle(x, y, 0.26f, 0.55f, 0.08f), Circle(x, y, 0.4f, 0.7f, 0.085f),
                      Circle(x, y, 0.6f, 0.7f, 0.085f), Circle(x, y, 0.74f, 0.55f, 0.08f)});
    case Icon::Scanner:
        // A wand: a ring for the head on a handle.
        return Union({Cut(Circle(x, y, 0.58f, 0.62f, 0.24f), Circle(x, y, 0.58f, 0.62f, 0.14f)),
                      Stroke(x, y, 0.42f, 0.44f, 0.2f, 0.16f, 0.07f)});
    case Icon::Files:
        // A sheet with three lines cut out.
        return Cut(Cut(Cut(RoundBox(x, y, 0.5f, 0.5f, 0.26f, 0.34f, 0.05f), RoundBox(x, y, 0.5f, 0.66f, 0.16f, 0.035f, 0.03f)),
                       RoundBox(x, y, 0.5f, 0.5f, 0.16f, 0.035f, 0.03f)),
                   RoundBox(x, y, 0.46f, 0.34f, 0.12f, 0.035f, 0.03f));
    case Icon::Box:
        // A carton with its tape across the top.
        return Cut(RoundBox(x, y, 0.5f, 0.45f, 0.3f, 0.26f, 0.04f), RoundBox(x, y, 0.5f, 0.62f, 0.06f, 0.1f, 0.01f));
    }
    return 1.0f;
}

SpriteRef HudIcons::Picture(Icon icon)
{
    static const char* const kNames[] = {"IconHand", "IconPaw", "IconScanner", "IconFiles", "IconBox"};
    return UiKit::Picture(
        kIconPixels, kIconPixels,
        [icon](int px, int py) {
            const float d = Distance(icon, (px + 0.5f) / kIconPixels, (py + 0.5f) / kIconPixels) * kIconPixels;
            return Color(1, 1, 1, std::clamp(0.5f - d, 0.0f, 1.0f));
        },
        kNames[static_cast<int>(icon)]);
}

}  // namespace content
