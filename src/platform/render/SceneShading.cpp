/*
 * Supplies the GLSL text for lighting, tone-mapping and fog, and uploads the uniforms that text
 * reads. A program is built for a fixed number of lamps: LampCount gives the number, Source writes
 * it into the text, and Set later fills that many array entries through SetLamps. LampCount and
 * SetLamps must therefore cap and select lights in the same way, and Set must get the mask the
 * program was chosen with. Uniform names are plain strings, so renaming one in the GLSL means
 * renaming it in the setters too.
 */
#include "platform/render/SceneShading.h"

#include <GL/glew.h>

#include <algorithm>
#include <array>
#include <string>
#include <cmath>

#include "platform/render/ShadowMap.h"

namespace engine::SceneShading {

// The clamp to zero comes first because GLSL leaves pow undefined for a negative base.
const char* const kLinearColour = R"(
vec4 LinearColour(vec4 c) { return vec4(pow(max(c.rgb, vec3(0.0)), vec3(2.2)), c.a); }
)";

// The normal need not be unit length but must not be zero, as normalize would then divide by zero.
// The result is taken without dividing by w, which holds for a parallel projection and would not
// for a perspective one.
const char* const kShadowPosition = R"(
uniform mat4 uShadowMatrix;
// Pushed out along the normal, so a surface does not shadow itself.
vec3 ShadowPosition(vec3 world, vec3 normal) { return (uShadowMatrix * vec4(world + normalize(normal) * 0.04, 1.0)).xyz; }
)";

namespace {

// SCENE_LIGHTS comes from Source; SCENE_MAX_LIGHTS must be no smaller than
// SceneLighting::kMaxLocalLights, the most SetLamps can send. A lamp fades to nothing at its
// range: with range 10 and distance 5, fade is 1 - 25/100 = 0.75 and reach is 0.5625 / (1 + 25 *
// 0.08) = 0.1875. Range must not be zero, and a spot's inner cosine must exceed its outer one for
// smoothstep to be defined. Points outside the shadow map count as lit. Fog is mixed in after the
// conversion to display colour, so SceneFog takes display colours, not linear ones.
const char* const kBody = R"(
#define SCENE_MAX_LIGHTS 8
uniform vec3 uCamera;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec4 uLightPosition[SCENE_MAX_LIGHTS];  // w: range
uniform vec4 uLightColor[SCENE_MAX_LIGHTS];     // w: spot cone's inner cosine
uniform vec4 uLightAxis[SCENE_MAX_LIGHTS];      // w: spot cone's outer cosine, below -1 for a point light
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform float uWetness;
uniform vec3 uWetSky;
uniform float uExposure;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;

float SceneShadow(vec3 c) {
    if (uShadows == 0) return 1.0;
    vec2 edge = min(c.xy, 1.0 - c.xy);
    if (min(edge.x, edge.y) < 0.0 || c.z > 1.0) return 1.0;
    // One read: the map's linear filter compares the four nearest texels, which softens the edge enough.
    float lit = texture(uShadowMap, c);
    // The map ends softly instead of at a line.
    return mix(1.0, lit, smoothstep(0.0, 0.08, min(edge.x, edge.y)));
}

vec3 SceneLight(vec3 linearAlbedo, vec3 n, vec3 world, vec3 shadow) {
    vec3 a = linearAlbedo;
    vec3 v = normalize(uCamera - world);
    // Water lies on what faces up: darker, and a mirror at grazing angles.
    float wet = uWetness * smoothstep(0.6, 0.95, n.y);
    a *= 1.0 - 0.5 * wet;
    float shininess = mix(16.0, 90.0, wet);
    float specular = mix(0.04, 0.45, wet);
    float ndl = dot(n, -uSunDirection);
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 shine = vec3(0.0);
    if (ndl > 0.0) {
        vec3 sun = uSunColor * SceneShadow(shadow);
        light += sun * ndl;
        vec3 h = normalize(v - uSunDirection);
        shine += sun * specular * pow(max(dot(n, h), 0.0), shininess);
    }
    // A fixed count and no early way out (a software renderer runs every
    // branch for every fragment anyway): the loop unrolls into straight code,
    // and a program without lamps has none of it.
    for (int i = 0; i < SCENE_LIGHTS; ++i) {
        vec3 toLight = uLightPosition[i].xyz - world;
        float dist2 = max(dot(toLight, toLight), 1e-6);
        float range = uLightPosition[i].w;
        vec3 l = toLight * inversesqrt(dist2);
        float fade = max(1.0 - dist2 / (range * range), 0.0);
        float reach = fade * fade / (1.0 + dist2 * 0.08);
        float outer = uLightAxis[i].w;
        if (outer > -1.5) reach *= smoothstep(outer, uLightColor[i].w, dot(-l, uLightAxis[i].xyz));
        vec3 c = uLightColor[i].rgb * reach;
        light += c * max(dot(n, l), 0.0);
        vec3 h = normalize(v + l);
        shine += c * specular * pow(max(dot(n, h), 0.0), shininess);
    }
    float f = 1.0 - max(dot(n, v), 0.0);
    float fresnel = f * f * f * f * f;
    return a * light + shine + uWetSky * (0.35 * wet * fresnel);
}

vec3 SceneFog(vec3 display, vec3 world) {
    if (uFog == 0) return display;
    // Fog fades into the sky's own (display) colour.
    float d = distance(world, uCamera) * uFogDensity;
    return mix(uFogColor, display, exp(-d * d));
}

vec3 SceneFinish(vec3 rgb, vec3 world) {
    vec3 x = rgb * uExposure;
    // A filmic curve: the darks keep their colour, bright light rolls off instead of clipping.
    vec3 mapped = clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
    // To display light: mapped^(1 / 2.2) within 0.7 of a step of 255, a square root and a cubic in place of a power.
    vec3 s = sqrt(mapped);
    vec3 display = s * (1.3127825 + s * (-0.8952797 + s * (0.9983229 - 0.4157983 * s)));
    return SceneFog(display, world);
}
)";

// Where a surface of authored colour 1 under the full sun comes out near white.
constexpr float kExposure = 1.25f;

// For authored colours bound for a vec3 uniform, so alpha is dropped. Components must not be
// negative: std::pow gives NaN for a negative base with this exponent.
void SetLinear(Shader& shader, const char* name, Color c)
{
    shader.Set(name, std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f));
}

// Packs the selected lamps without gaps, since the shader's loop runs from 0 and knows nothing of
// the mask.
void SetLamps(Shader& s, const SceneLighting& lighting, unsigned mask)
{
    std::array<float, 4 * SceneLighting::kMaxLocalLights> position{}, colour{}, axis{};
    int count = 0;
    const std::size_t kept = std::min<std::size_t>(lighting.lights.size(), SceneLighting::kMaxLocalLights);
    for (std::size_t i = 0; i < kept; ++i) {
        // Bit i stands for the light's index in the list, not its slot in the arrays. With mask
        // 0b101, lights 0 and 2 land in slots 0 and 1, at float offsets 0 and 4.
        if ((mask & (1u << i)) == 0) continue;
        const LocalLight& l = lighting.lights[i];
        const std::size_t at = 4 * static_cast<std::size_t>(count++);
        // The fourth component of each vector carries a scalar (range, inner cosine, outer cosine)
        // and must match where SceneLight unpacks it.
        position[at] = l.position.x, position[at + 1] = l.position.y, position[at + 2] = l.position.z, position[at + 3] = l.range;
        colour[at] = l.color.r, colour[at + 1] = l.color.g, colour[at + 2] = l.color.b, colour[at + 3] = l.cosInner;
        axis[at] = l.direction.x, axis[at + 1] = l.direction.y, axis[at + 2] = l.direction.z, axis[at + 3] = l.cosOuter;
    }
    // A program built for no lamps never reads these arrays, so there is nothing to upload.
    if (count == 0) return;
    // The location of element 0 is enough: glUniform4fv fills `count` consecutive elements from
    // there, in the program in use. Later elements keep old values, which the loop does not reach.
    glUniform4fv(s.Uniform("uLightPosition[0]"), count, position.data());
    glUniform4fv(s.Uniform("uLightColor[0]"), count, colour.data());
    glUniform4fv(s.Uniform("uLightAxis[0]"), count, axis.data());
}

}  // namespace

// Negative components become 0 and values above 1 are not capped: 0.5 gives about 0.218. Keep the
// exponent equal to the one in the GLSL function, or colours converted at upload and in the shader
// will differ.
Color LinearColour(Color c)
{
    const auto linear = [](float v) { return std::pow(std::max(v, 0.0f), 2.2f); };
    return {linear(c.r), linear(c.g), linear(c.b), c.a};
}

// The define has to stand before kBody, whose loop uses it. `lamps` must not exceed
// SCENE_MAX_LIGHTS, or the loop would index past the uniform arrays.
std::string Source(int lamps) { return "#define SCENE_LIGHTS " + std::to_string(lamps) + "\n" + kBody; }

// Bits beyond the list or the cap count for nothing: with three lights, mask 0b1101 gives 2, as
// bit 3 has no light.
int LampCount(const SceneLighting& lighting, unsigned mask)
{
    const std::size_t kept = std::min<std::size_t>(lighting.lights.size(), SceneLighting::kMaxLocalLights);
    int count = 0;
    for (std::size_t i = 0; i < kept; ++i)
        if (mask & (1u << i)) ++count;
    return count;
}

void Set(Shader& s, const CameraView& view, const SceneLighting& lighting, const ShadowMap* shadow, unsigned lamps)
{
    s.Set("uCamera", view.position.x, view.position.y, view.position.z);
    s.Set("uSunDirection", lighting.lightDirection.x, lighting.lightDirection.y, lighting.lightDirection.z);
    // The sun's colour × intensity is light already: linear as it stands.
    s.Set("uSunColor", lighting.lightColor.r, lighting.lightColor.g, lighting.lightColor.b);
    SetLinear(s, "uSkyAmbient", lighting.ambient);
    SetLinear(s, "uGroundAmbient", lighting.groundAmbient);
    SetLamps(s, lighting, lamps);
    // A null map and an inactive one are treated alike: SceneShadow returns 1 before it samples
    // anything.
    const bool shadows = shadow && shadow->active();
    s.Set("uShadows", shadows ? 1 : 0);
    // Set even without shadows. Samplers start out at unit 0, and OpenGL refuses to draw when
    // samplers of different types in one program share a unit.
    s.Set("uShadowMap", kShadowUnit);
    if (shadows) {
        s.SetMatrix("uShadowMatrix", shadow->textureMatrix().data());
        glActiveTexture(GL_TEXTURE0 + kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, shadow->texture());
        // Back to unit 0, so texture binds that follow do not replace the shadow map.
        glActiveTexture(GL_TEXTURE0);
    }
    s.Set("uWetness", lighting.wetness);
    // Made linear because SceneLight adds it to linear light, unlike the fog colour below, which
    // is mixed in after tone-mapping.
    SetLinear(s, "uWetSky", lighting.skyHorizon);
    s.Set("uExposure", kExposure);
    s.Set("uFog", lighting.fog ? 1 : 0);
    s.Set("uFogColor", lighting.fogColor.r, lighting.fogColor.g, lighting.fogColor.b);
    s.Set("uFogDensity", lighting.fogDensity);
}

}  // namespace engine::SceneShading
