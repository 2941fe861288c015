/*
 * Applies a level's sky and sun intensity once, skipping whichever is unset.
 */
#include "content/LevelAtmosphere.h"

#include "platform/core/RenderSettings.h"

namespace content {

void LevelAtmosphere::Start()
{
    if (sky) engine::RenderSettings::set_skybox(sky);
    if (sun) sun->intensity = intensity;
}

}  // namespace content
