/*
 * Copies the sky's horizon colour into the fog every frame, but searches the scene for lamps only
 * when the object version or the time of day differs from the last settled pass.
 */
#include "content/SceneAtmosphere.h"

#include "content/Lamps.h"
#include "platform/core/Engine.h"
#include "platform/core/RenderSettings.h"

namespace content {

using namespace engine;

// Without a sun this is false, so lamps are switched off; an intensity of exactly 0.5 still counts
// as day.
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
    Engine& engine = Engine::current();
    const std::uint64_t objects = engine.objectsVersion();
    if (settledAt_ == objects && settledDark_ == dark) return;
    bool switched = false;
    for (NightLamp* lamp : engine.FindObjectsOfType<NightLamp>()) {
        if (lamp->light && lamp->light->enabled() != dark) {
            lamp->light->set_enabled(dark);
            switched = true;
        }
    }
    // A switched light may have set off more changes: look again next frame.
    settledAt_ = switched ? 0 : objects;
    settledDark_ = dark;
}

}  // namespace content
