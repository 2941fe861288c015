/*
 * Compiles one shader per lamp count and picks among them at draw time by how many lamps the mask
 * selects.
 */
#include "platform/render/LitShader.h"

#include "platform/render/SceneShading.h"

namespace engine {

std::unique_ptr<LitShader> LitShader::Build(const std::string& name, const std::string& vertex, const char* fragment,
                                            std::string* error)
{
    std::unique_ptr<LitShader> lit(new LitShader());
    // The bound is inclusive, as zero lamps has its own build; the index in builds_ is the lamp
    // count.
    for (int lamps = 0; lamps <= SceneLighting::kMaxLocalLights; ++lamps) {
        const std::string source = SceneShading::Source(lamps) + fragment;
        auto& build = lit->builds_[static_cast<std::size_t>(lamps)];
        // One failed build drops the whole set, so Use can dereference its entry without a test.
        if (!(build = Shader::Build(name + " with " + std::to_string(lamps) + " lamps", vertex.c_str(), source.c_str(), error)))
            return nullptr;
    }
    return lit;
}

Shader& LitShader::Use(const CameraView& view, const SceneLighting& lighting, const ShadowMap* shadow, unsigned lamps)
{
    Shader& s = *builds_[static_cast<std::size_t>(SceneShading::LampCount(lighting, lamps))];
    s.Use();
    SceneShading::Set(s, view, lighting, shadow, lamps);
    return s;
}

}  // namespace engine
