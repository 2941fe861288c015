#pragma once
// The scene's exponential-squared fog as the passes that draw into the world
// share it: the fragment-stage code and the uniforms it reads.
#include "platform/render/CameraView.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/Shader.h"

namespace engine {

namespace FogShading {

// GLSL to put before a fragment stage: its uniforms and `vec3 ApplyFog(vec3 rgb, vec3 world)`.
extern const char* const kSource;
// Sets those uniforms on `shader`, which is in use.
void Set(Shader& shader, const CameraView& view, const SceneLighting& lighting);

}  // namespace FogShading
}  // namespace engine
