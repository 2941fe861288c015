/*
 * Holds the fog formula as shader text and fills in the uniforms it reads.
 */
#include "platform/render/FogShading.h"

namespace engine::FogShading {

// With density 0.02 at distance 50, d is 1 and exp(-1) is about 0.37, so 37% of the surface's own
// colour remains.
const char* const kSource = R"(
uniform vec3 uCamera;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
vec3 ApplyFog(vec3 rgb, vec3 world) {
    if (uFog == 0) return rgb;
    float d = distance(world, uCamera) * uFogDensity;
    return mix(uFogColor, rgb, exp(-d * d));
}
)";

void Set(Shader& shader, const CameraView& view, const SceneLighting& lighting)
{
    shader.Set("uCamera", view.position.x, view.position.y, view.position.z);
    shader.Set("uFog", lighting.fog ? 1 : 0);
    shader.Set("uFogColor", lighting.fogColor.r, lighting.fogColor.g, lighting.fogColor.b);
    shader.Set("uFogDensity", lighting.fogDensity);
}

}  // namespace engine::FogShading
