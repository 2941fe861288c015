/*
 * Free functions that read and write fields of the current engine's RenderSettingsSystem. The
 * system is looked up on each call, so no reference to it is kept when the current engine changes.
 */
#include "platform/core/RenderSettings.h"

#include "platform/core/Engine.h"

namespace engine::RenderSettings {

namespace {
RenderSettingsSystem& settings() { return Engine::current().GetSystem<RenderSettingsSystem>(); }
}  // namespace

MaterialRef skybox() { return settings().skybox; }
void set_skybox(MaterialRef sky) { settings().skybox = std::move(sky); }
bool fog() { return settings().fog; }
void set_fog(bool on) { settings().fog = on; }
Color fogColor() { return settings().fogColor; }
void set_fogColor(Color c) { settings().fogColor = c; }
float fogDensity() { return settings().fogDensity; }
void set_fogDensity(float d) { settings().fogDensity = d; }

}  // namespace engine::RenderSettings
