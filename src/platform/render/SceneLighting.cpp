#include "platform/render/SceneLighting.h"

#include "platform/core/Engine.h"
#include "platform/core/Light.h"
#include "platform/core/Material.h"
#include "platform/core/Quaternion.h"
#include "platform/core/RenderSettings.h"
#include "platform/core/Transform.h"

namespace engine {

SceneLighting SceneLighting::Current()
{
    SceneLighting l;
    if (const Light* light = FindObjectOfType<Light>()) {
        l.lightDirection = light->transform()->forward().normalized();
        l.lightColor = light->color * light->intensity;
    } else {
        l.lightDirection = (Quaternion::Euler(kDefaultSunEuler) * Vector3::forward()).normalized();
    }
    l.lightColor.a = 1.0f;
    const RenderSettingsSystem defaults;
    const RenderSettingsSystem* settings = Engine::current().FindSystem<RenderSettingsSystem>();
    if (!settings) settings = &defaults;
    l.ambient = settings->ambientLight;
    l.fog = settings->fog;
    l.fogColor = settings->fogColor;
    l.fogDensity = settings->fogDensity;
    const Material sky = settings->skybox ? *settings->skybox : Material{};
    l.skyTop = sky.skyTop;
    l.skyHorizon = sky.skyHorizon;
    l.skyBottom = sky.skyBottom;
    return l;
}

}  // namespace engine
