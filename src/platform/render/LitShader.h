#pragma once
// A program that lights what it draws (SceneShading), built once for each
// number of lamps a draw can have: each build's lamp loop has a fixed length,
// so a draw pays for the lamps that reach it and a draw no lamp reaches pays
// for none.
#include <array>
#include <memory>
#include <string>

#include "platform/render/CameraView.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/Shader.h"
#include "platform/render/ShadowMap.h"

namespace engine {

class LitShader {
public:
    // `fragment` is the stage's own code, after SceneShading's. Null with the reason when a build fails.
    static std::unique_ptr<LitShader> Build(const std::string& name, const std::string& vertex, const char* fragment,
                                            std::string* error);
    // The build for the lamps of `lighting` whose bits are set in `lamps`, in
    // use, the scene's light set on it (SceneShading::Set).
    Shader& Use(const CameraView& view, const SceneLighting& lighting, const ShadowMap* shadow, unsigned lamps);

private:
    LitShader() = default;
    std::array<std::unique_ptr<Shader>, SceneLighting::kMaxLocalLights + 1> builds_;
};

}  // namespace engine
