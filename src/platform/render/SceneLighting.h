#pragma once
// How the scene is lit and what lies behind it, read once per frame: the
// sun (the first active directional light; a scene without one gets a
// default sun from above and behind the default view, so its shapes still
// read), the ambient light from the sky and from the ground, the lamps
// nearest the view, the fog, the sky gradient of the sky material, and the
// weather (rain darkens the sky and the light and wets the ground; a storm
// flashes).
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

namespace engine {

struct LocalLight {
    Vector3 position;
    Vector3 direction;     // spot: along the cone's axis
    Color color;           // colour × intensity
    float range = 10.0f;
    float cosOuter = -2.0f;  // spot: cosine of the cone's half angle; below -1 for a point light
    float cosInner = -2.0f;  // spot: where the edge's fade starts

    // Whether any light of this lamp can fall inside the ball at `centre`:
    // within its range and, for a spot, its cone.
    bool Reaches(Vector3 centre, float radius) const;
};

struct SceneLighting {
    // The shader arrays hold this many lamps; the nearest to the view are kept.
    static constexpr int kMaxLocalLights = 8;

    Vector3 lightDirection{0.0f, -1.0f, 0.0f};  // where the light travels
    Color lightColor = Color::white();           // colour × intensity
    Color ambient{0.35f, 0.35f, 0.4f, 1.0f};     // from above
    Color groundAmbient{0.2f, 0.2f, 0.2f, 1.0f}; // from below
    std::vector<LocalLight> lights;
    bool fog = false;
    Color fogColor;
    float fogDensity = 0.0f;
    Color skyTop, skyHorizon, skyBottom;
    // Weather: how hard it rains (0 dry), how wet the ground is, and a
    // lightning flash's brightness this frame (0 none).
    float rain = 0.0f;
    float wetness = 0.0f;
    float flash = 0.0f;
    Vector3 wind{};
    double time = 0.0;  // game time, for what moves by itself (rain)

    static constexpr Vector3 kDefaultSunEuler{50.0f, -30.0f, 0.0f};

    // From the running engine's scene, seen from `viewPosition`.
    static SceneLighting Current(Vector3 viewPosition);
    // Bit i set: lights[i] reaches the ball at `centre`.
    unsigned LightsReaching(Vector3 centre, float radius) const;
    // The brightness of a storm's lightning at `time` (0 dark, up to 1):
    // short double flashes about every `interval` seconds, the same for the
    // same time.
    static float LightningAt(double time, float interval);
};

}  // namespace engine
