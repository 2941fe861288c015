#pragma once
// The active scene's sky, fog and ambient light. Reset to defaults when the
// loaded scenes are replaced, as each scene sets its own.
#include "platform/core/Color.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Material.h"

namespace engine {

class Light;

class RenderSettingsSystem final : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::RenderSettings;
    MaterialRef skybox;
    bool fog = false;
    Color fogColor{0.6f, 0.65f, 0.7f, 1.0f};
    float fogDensity = 0.01f;
    Color ambientLight{0.35f, 0.35f, 0.4f, 1.0f};

    void SceneUnloading() override { *this = RenderSettingsSystem(); }
};

namespace RenderSettings {
MaterialRef skybox();
void set_skybox(MaterialRef sky);
bool fog();
void set_fog(bool on);
Color fogColor();
void set_fogColor(Color c);
float fogDensity();
void set_fogDensity(float d);
}  // namespace RenderSettings

}  // namespace engine
