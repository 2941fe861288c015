/*
 * Paints cartoon faces pixel by pixel from a FaceLook. Civilian and Officer choose the colours and
 * features, Seed turns a text into the number Civilian needs, and Face draws the result. Each
 * feature is a signed distance, negative inside, that Over blends onto the colour so far, so the
 * order of the layers decides what covers what. Taking the max of two distances intersects the
 * shapes, and negating one cuts it away.
 */
#include "content/Portraits.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/ui/UiBuild.h"

namespace content {

using namespace engine;

namespace {

// The tables are indexed modulo their length, so adding, removing or reordering entries changes
// the faces that existing seeds and officer indices give.
constexpr std::array<Color, 6> kSkins{Color(0.96f, 0.8f, 0.65f), Color(0.85f, 0.65f, 0.45f),
                                      Color(0.6f, 0.42f, 0.28f),  Color(0.4f, 0.28f, 0.18f),
                                      Color(0.98f, 0.86f, 0.76f), Color(0.72f, 0.52f, 0.36f)};
constexpr std::array<Color, 5> kHair{Color(0.1f, 0.08f, 0.07f), Color(0.35f, 0.2f, 0.1f), Color(0.75f, 0.55f, 0.25f),
                                     Color(0.55f, 0.55f, 0.55f), Color(0.5f, 0.15f, 0.08f)};
constexpr std::array<Color, 5> kOutfits{Color(0.2f, 0.35f, 0.6f), Color(0.55f, 0.2f, 0.2f), Color(0.25f, 0.45f, 0.3f),
                                        Color(0.85f, 0.75f, 0.55f), Color(0.3f, 0.3f, 0.33f)};
const Color kInk(0.1f, 0.08f, 0.08f);
const Color kCap(0.1f, 0.14f, 0.3f);
const Color kBadge(0.95f, 0.75f, 0.2f);

// Signed distance to an ellipse centred at (cx, cy), roughly in units of
// the picture: negative inside.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry)
{
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    // Scaling by the smaller radius makes this exact for a circle and an estimate for other
    // ellipses, which is close enough near the edge, where the blend happens.
    return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
}

float Box(float x, float y, float x0, float y0, float x1, float y1)
{
    return std::max({x0 - x, x - x1, y0 - y, y - y1});
}

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// `paint` laid over `under` by a shape at signed distance `d` (straight
// alpha); one pixel of blend gives the edges their smoothness.
Color Over(Color under, Color paint, float d, float pixel)
{
    // Coverage is a half on the edge itself, full half a pixel inside and none half a pixel
    // outside.
    const float a = std::clamp(0.5f - d / pixel, 0.0f, 1.0f) * paint.a;
    const float out = a + under.a * (1.0f - a);
    // Nothing is visible here, and the division by out below would be by zero.
    if (out <= 0.0f) return Color::clear();
    const float keep = under.a * (1.0f - a) / out, put = a / out;
    return {paint.r * put + under.r * keep, paint.g * put + under.g * keep, paint.b * put + under.b * keep, out};
}

}  // namespace

SpriteRef Portraits::Face(const FaceLook& look, int size, const std::string& name)
{
    // The picture spans 2 units, so at size 128 a pixel is 0.015625 wide and the first pixel's
    // centre lies at about -0.992.
    const float pixel = 2.0f / static_cast<float>(size);
    return UiBuild::Picture(
        size, size,
        [look, pixel](int px, int py) {
            // x right and y up, -1 to 1 across the picture.
            const float x = (px + 0.5f) * pixel - 1.0f, y = (py + 0.5f) * pixel - 1.0f;
            const float badge = Ellipse(x, y, 0, 0, 0.98f, 0.98f);
            Color c = Over(Color::clear(), look.ground, badge, pixel);
            // The badge minus the same circle raised by 0.08 leaves a darker crescent along the
            // lower rim.
            c = Over(c, Shade(look.ground, 0.8f), std::max(badge, -Ellipse(x, y, 0, 0.08f, 0.98f, 0.98f)), pixel);
            // Everything below is cut to the badge.
            auto inside = [badge](float d) { return std::max(d, badge); };
            c = Over(c, look.outfit, inside(Ellipse(x, y, 0, -1.05f, 0.78f, 0.5f)), pixel);
            // A white collar, flat at the top. The neck is painted after it and covers its middle,
            // leaving white on both sides.
            c = Over(c, Color(0.95f, 0.95f, 0.95f), inside(std::max(Ellipse(x, y, 0, -0.62f, 0.2f, 0.14f), y + 0.56f)), pixel);
            c = Over(c, Shade(look.skin, 0.85f), inside(Box(x, y, -0.13f, -0.62f, 0.13f, -0.3f)), pixel);
            // The ears come before the face, which hides their inner halves.
            c = Over(c, Shade(look.skin, 0.9f), Ellipse(x, y, -0.43f, 0.1f, 0.08f, 0.13f), pixel);
            c = Over(c, Shade(look.skin, 0.9f), Ellipse(x, y, 0.43f, 0.1f, 0.08f, 0.13f), pixel);
            const float face = Ellipse(x, y, 0, 0.12f, 0.42f, 0.5f);
            c = Over(c, look.skin, face, pixel);
            // The face minus a raised ellipse leaves a band along the jaw, from -0.38 up to -0.22
            // at the chin, just below the mouth.
            if (look.beard)
                c = Over(c, look.hair, std::max(face, -(Ellipse(x, y, 0, 0.2f, 0.4f, 0.42f))), pixel);
            // Hair: the top of the head, down to the brow, with the ears free.
            const float hair = std::max(Ellipse(x, y, 0, 0.22f, 0.46f, 0.5f), 0.3f - y);
            if (!look.cap) c = Over(c, look.hair, hair, pixel);
            c = Over(c, Color::white(), Ellipse(x, y, -0.16f, 0.16f, 0.085f, 0.06f), pixel);
            c = Over(c, Color::white(), Ellipse(x, y, 0.16f, 0.16f, 0.085f, 0.06f), pixel);
            // Both pupils sit 0.01 to the right of the whites' centres, so the eyes look the same
            // way.
            c = Over(c, kInk, Ellipse(x, y, -0.15f, 0.155f, 0.04f, 0.045f), pixel);
            c = Over(c, kInk, Ellipse(x, y, 0.17f, 0.155f, 0.04f, 0.045f), pixel);
            c = Over(c, Shade(look.hair, 0.8f), Box(x, y, -0.26f, 0.25f, -0.07f, 0.285f), pixel);
            c = Over(c, Shade(look.hair, 0.8f), Box(x, y, 0.07f, 0.25f, 0.26f, 0.285f), pixel);
            c = Over(c, Shade(look.skin, 0.8f), Ellipse(x, y, 0, 0.02f, 0.045f, 0.06f), pixel);
            c = Over(c, Color(0.55f, 0.2f, 0.2f), std::max(Ellipse(x, y, 0, -0.14f, 0.15f, 0.07f), y + 0.14f), pixel);
            if (look.cap) {
                // The crown is cut off below 0.36, and the brim is painted over that cut. The
                // brim's lower edge, at 0.29, just clears the brows.
                c = Over(c, kCap, std::max(Ellipse(x, y, 0, 0.42f, 0.5f, 0.3f), 0.36f - y), pixel);
                c = Over(c, Shade(kCap, 0.6f), Ellipse(x, y, 0.05f, 0.36f, 0.52f, 0.07f), pixel);
                c = Over(c, kBadge, Ellipse(x, y, 0, 0.52f, 0.07f, 0.08f), pixel);
            }
            return c;
        },
        name);
}

// Dividing the seed differently for each feature keeps them from changing in step. Seed 1000 gives
// skin 4, hair 142 % 5 = 2, outfit 24 % 5 = 4, and a beard, since 1000 / 223 = 4 is a multiple of
// 4.
FaceLook Portraits::Civilian(std::uint32_t seed, Color ground)
{
    FaceLook look;
    look.skin = kSkins[seed % kSkins.size()];
    look.hair = kHair[(seed / 7) % kHair.size()];
    look.outfit = kOutfits[(seed / 41) % kOutfits.size()];
    look.ground = ground;
    look.beard = (seed / 223) % 4 == 0;
    return look;
}

// Negative indices count as 0. Six skins and five hairs share no factor, so 30 indices pass before
// a pair repeats; index 7 takes skin 1 and hair 2. Under the cap the hair colour shows only in the
// brows.
FaceLook Portraits::Officer(int index, Color ground)
{
    const auto i = static_cast<std::size_t>(std::max(0, index));
    return {.skin = kSkins[i % kSkins.size()],
            .hair = kHair[i % kHair.size()],
            .outfit = kCap,
            .ground = ground,
            .cap = true,
            .beard = false};
}

std::uint32_t Portraits::Seed(const std::string& text)
{
    // FNV-1a: stable across runs and platforms.
    std::uint32_t h = 2166136261u;
    // Reading bytes as unsigned keeps non-ASCII text independent of whether char is signed, and
    // the multiplication wraps modulo 2^32 by design.
    for (unsigned char ch : text) h = (h ^ ch) * 16777619u;
    return h;
}

}  // namespace content
