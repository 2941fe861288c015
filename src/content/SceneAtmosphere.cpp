#include "content/SceneAtmosphere.h"

#include "content/Lamps.h"
#include "platform/core/Engine.h"
#include "platform/core/RenderSettings.h"

namespace content {

using namespace engine;

bool SceneAtmosphere::night() const { return sun && sun->intensity < kNightBelow; }

void SceneAtmosphere::Start()
{
    RenderSettings::set_fog(true);
    RenderSettings::set_fogDensity(kFogDensity);
    LateUpdate();
}

void SceneAtmosphere::LateUpdate()
{
    if (MaterialRef sky = RenderSettings::skybox()) RenderSettings::set_fogColor(sky->skyHorizon);
    const bool dark = night();
    for (NightLamp* lamp : FindObjectsOfType<NightLamp>())
        if (lamp->light && lamp->light->enabled() != dark) lamp->light->set_enabled(dark);
}

}  // namespace content
