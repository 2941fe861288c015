#pragma once
// The light every pass that draws into the world shares: the fragment-stage
// code and its uniforms. Surfaces are lit in linear space by the sun (with
// its shadow map), the ambient light from the sky above and the ground below,
// and the nearest lamps; wet surfaces darken and catch the sky and the lamps;
// then the light is tone-mapped, turned into sRGB, and fogged.
//
// In GLSL (put Source(lamps) before the fragment stage's own code):
//   vec3 SceneLight(vec3 linearAlbedo, vec3 normal, vec3 world, vec3 shadow)
//                                                 the light leaving a surface of that colour
//                                                 (authored sRGB colours raised to the power 2.2
//                                                 first, once per vertex), in linear light;
//                                                 `normal` unit length, `shadow` the point in the
//                                                 shadow map (ShadowPosition, per vertex)
//   vec3 SceneFinish(vec3 linear, vec3 world)     tone-mapped, sRGB, fogged: the colour to write
//   vec3 SceneFog(vec3 display, vec3 world)       fog only, for what is not lit (particles, marks)
// Emission, linear too, adds to SceneLight's result.
#include <string>

#include "platform/render/CameraView.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/Shader.h"

namespace engine {

class ShadowMap;

namespace SceneShading {

// The texture unit the shadow map is bound to while a pass draws.
inline constexpr int kShadowUnit = 3;

// The fragment-stage code of a program that loops over `lamps` lamps (0 to
// SceneLighting::kMaxLocalLights): a fixed count, as a software renderer runs
// a loop's body at least once for every fragment, whatever its count.
std::string Source(int lamps);
// How many of `lighting`'s lamps the bits of `mask` select: the program to draw them with.
int LampCount(const SceneLighting& lighting, unsigned mask);
// For vertex stages: `vec4 LinearColour(vec4 c)`, an authored sRGB colour in
// linear light (alpha kept), so lighting converts once per vertex.
extern const char* const kLinearColour;
// For vertex stages: `vec3 ShadowPosition(vec3 world, vec3 normal)`, where a
// vertex lies in the shadow map, to hand on to SceneLight. Once per vertex:
// the map is a parallel projection, so it interpolates exactly across a face.
extern const char* const kShadowPosition;
// The same on the CPU, for colours converted once when they are uploaded.
Color LinearColour(Color c);
// Sets those uniforms on `shader`, which is in use, and binds the shadow map
// (none: nothing is in shadow). The lamps are those of `lighting` whose bit is
// set in `lamps`; the program loops over LampCount(lighting, lamps) of them.
void Set(Shader& shader, const CameraView& view, const SceneLighting& lighting, const ShadowMap* shadow,
         unsigned lamps = 0);

}  // namespace SceneShading
}  // namespace engine
