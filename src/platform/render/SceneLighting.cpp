/*
 * Gathers a frame's lighting from the scene into one SceneLighting value. Current reads the sun,
 * fog, sky and ambient light first, then Weather alters those values in place for rain and
 * lightning, and Lamps adds the local lights that matter most to the view. Passes can then ask
 * LightsReaching which of those lamps touch a given ball. Lightning is worked out from the time
 * alone, so no storm state is kept between frames.
 */
#include "platform/render/SceneLighting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/anim/Precipitation.h"
#include "platform/core/Engine.h"
#include "platform/core/Light.h"
#include "platform/core/Mathf.h"
#include "platform/core/Material.h"
#include "platform/core/Quaternion.h"
#include "platform/core/RenderSettings.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

// The ambient light is the settings' level tinted by the sky it comes from.
constexpr float kSkyAmbientGain = 2.2f;
constexpr float kGroundAmbientGain = 3.0f;
// How far a downpour takes the sky to grey, the sun down and the fog in.
constexpr float kOvercast = 0.8f;
// Full rain leaves the sun 0.35 of its colour, and half rain 0.675.
constexpr float kRainSunLoss = 0.65f;
constexpr float kRainFogDensity = 0.014f;

// The result's alpha is always 1, whatever the input had; Tinted and Grey do the same.
Color Scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s, 1.0f}; }
Color Tinted(Color c, Color tint, float s) { return {c.r * tint.r * s, c.g * tint.g * s, c.b * tint.b * s, 1.0f}; }
Color Mixed(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Weighs the channels by how bright they look to the eye, then adds 5% to blue for a slightly cold
// grey.
Color Grey(Color c, float level)
{
    const float luma = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {luma * level, luma * level, luma * level * 1.05f, 1.0f};
}

// Mixes the bits so that neighbouring slot numbers give unrelated values, yet the same input gives
// the same output.
std::uint32_t Hash(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// From 0 up to but not including 1: 24 bits fit a float exactly, so rounding cannot reach 1.
float Unit(std::uint32_t x) { return static_cast<float>(Hash(x) & 0xFFFFFF) / static_cast<float>(0x1000000); }

// Keeps the lamps whose lit range comes nearest the view, not those whose centres do. A lamp 30 m
// away with range 25 has reach 5 and goes before one 12 m away with range 4 and reach 8; a
// negative reach means the view is inside the range.
void Lamps(SceneLighting& l, Vector3 viewPosition)
{
    struct Found {
        LocalLight light;
        float reach;  // how near the view comes to what it lights
    };
    std::vector<Found> found;
    for (Light* light : FindObjectsOfType<Light>()) {
        if (!light->isActiveAndEnabled() || light->type == LightType::Directional || light->intensity <= 0.0f ||
            light->range <= 0.0f)
            continue;
        const Transform* t = light->transform();
        LocalLight lamp;
        lamp.position = t->position();
        lamp.direction = t->forward().normalized();
        lamp.color = Scaled(light->color, light->intensity);
        lamp.range = light->range;
        if (light->type == LightType::Spot) {
            // spotAngle is the full cone. At 60° the half is 30°, so cosOuter is about 0.866, and
            // the fade starts at 21° with cosInner about 0.934. Point lights keep the -2 defaults.
            const float half = Mathf::Clamp(light->spotAngle, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad;
            lamp.cosOuter = std::cos(half);
            lamp.cosInner = std::cos(half * 0.7f);
        }
        found.push_back({lamp, Vector3::Distance(viewPosition, lamp.position) - lamp.range});
    }
    const auto keep = std::min<std::size_t>(found.size(), SceneLighting::kMaxLocalLights);
    // Sorts only the part that is kept, which also works for an empty list.
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(keep), found.end(),
                      [](const Found& a, const Found& b) { return a.reach < b.reach; });
    for (std::size_t i = 0; i < keep; ++i) l.lights.push_back(found[i].light);
}

// Needs the time, sun, sky, ambient and fog already filled in. Only the strongest active
// precipitation counts; several do not add up.
void Weather(SceneLighting& l)
{
    const Precipitation* strongest = nullptr;
    for (Precipitation* p : FindObjectsOfType<Precipitation>())
        if (p->isActiveAndEnabled() && (!strongest || p->intensity > strongest->intensity)) strongest = p;
    // Dry weather leaves the settings' fog, sky and light as they were.
    if (!strongest || strongest->intensity <= 0.0f) return;
    const float r = Mathf::Clamp01(strongest->intensity);
    l.rain = r;
    l.wetness = r;
    l.wind = {strongest->windX, 0.0f, strongest->windZ};
    const float grey = kOvercast * r;
    // Full rain goes 80% of the way to grey and half rain 40%, so some of the sky's own colour
    // remains.
    l.skyTop = Mixed(l.skyTop, Grey(l.skyTop, 0.75f), grey);
    l.skyHorizon = Mixed(l.skyHorizon, Grey(l.skyHorizon, 0.7f), grey);
    l.skyBottom = Mixed(l.skyBottom, Grey(l.skyBottom, 0.7f), grey);
    l.lightColor = Scaled(l.lightColor, 1.0f - kRainSunLoss * r);
    l.ambient = Mixed(l.ambient, Grey(l.ambient, 1.0f), grey);
    if (strongest->lightning) l.flash = SceneLighting::LightningAt(l.time, strongest->lightningInterval);
    // The flash comes after the greying, so it lights up the overcast sky instead of being dulled
    // with it.
    if (l.flash > 0.0f) {
        const Color white{0.85f, 0.88f, 1.0f, 1.0f};
        l.skyTop = Mixed(l.skyTop, white, 0.6f * l.flash);
        l.skyHorizon = Mixed(l.skyHorizon, white, 0.5f * l.flash);
        l.ambient = Mixed(l.ambient, white, 0.5f * l.flash);
        l.groundAmbient = Mixed(l.groundAmbient, white, 0.2f * l.flash);
    }
    // The rain hides the distance in the colour of the horizon.
    l.fogDensity = l.fog ? std::max(l.fogDensity, kRainFogDensity * r) : kRainFogDensity * r;
    l.fog = true;
    // Taken last, so the fog follows the horizon through both the greying and the flash.
    l.fogColor = l.skyHorizon;
}

}  // namespace

// Relies on direction having unit length.
bool LocalLight::Reaches(Vector3 centre, float radius) const
{
    const Vector3 toCentre = centre - position;
    const float distance = toCentre.magnitude();
    if (distance >= range + radius) return false;
    // A point light has no cone to test. A ball that holds the lamp is always reached, and leaving
    // here also keeps the division and asin below within their ranges.
    if (cosOuter < -1.0f || distance <= radius) return true;
    // The ball is seen from the lamp within asin(radius / distance) of its centre's direction.
    const float cosToCentre = Mathf::Clamp(Vector3::Dot(toCentre, direction) / distance, -1.0f, 1.0f);
    const float offAxis = std::acos(cosToCentre) - std::asin(radius / distance);
    // With a 30° half cone, a ball of radius 1 at distance 2 spans 30° either side: centred 50°
    // off the axis it is reached (20 < 30), at 65° it is not (35).
    return offAxis < std::acos(Mathf::Clamp(cosOuter, -1.0f, 1.0f));
}

unsigned SceneLighting::LightsReaching(Vector3 centre, float radius) const
{
    unsigned mask = 0;
    // Bits follow the order of lights, so a mask is only good for this SceneLighting. Current
    // keeps at most 8 lamps, well within an unsigned.
    for (std::size_t i = 0; i < lights.size(); ++i)
        if (lights[i].Reaches(centre, radius)) mask |= 1u << i;
    return mask;
}

float SceneLighting::LightningAt(double time, float interval)
{
    if (interval <= 0.0f || time < 0.0) return 0.0f;
    // With an interval of 10, time 23 falls in slot 2, whose strike begins between 20 and 29 s.
    const auto slot = static_cast<std::uint32_t>(time / interval);
    // Each slot of `interval` seconds has one strike somewhere in its first part.
    const double strike = slot * static_cast<double>(interval) + Unit(slot) * std::max(0.0f, interval - 1.0f);
    const auto since = static_cast<float>(time - strike);
    // Both pulses are over by 0.58 s, and the strike leaves the slot's last second free, so from
    // an interval of 1 s up the next slot cannot cut a flash short.
    if (since < 0.0f || since > 0.6f) return 0.0f;
    // A bright first flash and a weaker second one.
    const auto pulse = [since](float at, float length, float peak) {
        // Each pulse starts at its peak and falls off as a square: halfway through, a quarter is
        // left. It is dark between 0.18 and 0.28 s.
        const float x = (since - at) / length;
        return x < 0.0f || x > 1.0f ? 0.0f : peak * (1.0f - x) * (1.0f - x);
    };
    return std::max(pulse(0.0f, 0.18f, 1.0f), pulse(0.28f, 0.3f, 0.7f));
}

SceneLighting SceneLighting::Current(Vector3 viewPosition)
{
    SceneLighting l;
    l.time = Engine::current().time().time;
    const Light* sun = nullptr;
    // Takes the first active directional light found; others are ignored.
    for (Light* light : FindObjectsOfType<Light>())
        if (light->isActiveAndEnabled() && light->type == LightType::Directional) {
            sun = light;
            break;
        }
    if (sun) {
        l.lightDirection = sun->transform()->forward().normalized();
        l.lightColor = Scaled(sun->color, sun->intensity);
    } else {
        // Only the direction is set here, so the default sun keeps the struct's white.
        l.lightDirection = (Quaternion::Euler(kDefaultSunEuler) * Vector3::forward()).normalized();
    }
    l.lightColor.a = 1.0f;
    // Stands in when the engine has no render settings, and must outlive every use of the settings
    // pointer below.
    const RenderSettingsSystem defaults;
    const RenderSettingsSystem* settings = Engine::current().FindSystem<RenderSettingsSystem>();
    if (!settings) settings = &defaults;
    l.fog = settings->fog;
    l.fogColor = settings->fogColor;
    l.fogDensity = settings->fogDensity;
    const Material sky = settings->skybox ? *settings->skybox : Material{};
    l.skyTop = sky.skyTop;
    l.skyHorizon = sky.skyHorizon;
    l.skyBottom = sky.skyBottom;
    // The light from above takes its tint halfway between the horizon and the top of the sky; an
    // ambient level of 0.2 under a sky value of 0.5 gives 0.22.
    l.ambient = Tinted(settings->ambientLight, Mixed(sky.skyHorizon, sky.skyTop, 0.5f), kSkyAmbientGain);
    l.groundAmbient = Tinted(settings->ambientLight, sky.skyBottom, kGroundAmbientGain);
    // Runs after everything it alters has been set; the lamps added next are not dimmed by rain.
    Weather(l);
    Lamps(l, viewPosition);
    return l;
}

}  // namespace engine
