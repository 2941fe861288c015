#pragma once
// How the scene is lit and what lies behind it, read once per frame: the
// first active light (a scene without one gets a default sun from above and
// behind the default view, so its shapes still read), the ambient light, the
// fog and the sky gradient of the sky material.
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

namespace engine {

struct SceneLighting {
    Vector3 lightDirection{0.0f, -1.0f, 0.0f};  // where the light travels
    Color lightColor = Color::white();           // colour × intensity
    Color ambient{0.35f, 0.35f, 0.4f, 1.0f};
    bool fog = false;
    Color fogColor;
    float fogDensity = 0.0f;
    Color skyTop, skyHorizon, skyBottom;

    static constexpr Vector3 kDefaultSunEuler{50.0f, -30.0f, 0.0f};

    // From the running engine's scene.
    static SceneLighting Current();
};

}  // namespace engine
