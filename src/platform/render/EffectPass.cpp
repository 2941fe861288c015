/*
 * Draws a list of coloured triangles in one call, blended over what the depth buffer already
 * holds. Create builds the shader from the shared scene code and the stages below, and Draw
 * uploads the list afresh each time. The triangles are not sorted, so their order in the list
 * decides how they blend. The shapes must be drawn earlier, or they could not hide the effects
 * behind them.
 */
#include "platform/render/EffectPass.h"

#include <GL/glew.h>

#include <cstddef>

#include "platform/render/SceneShading.h"

namespace engine {

namespace {

const char* const kEffectVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// SceneFog is not defined here: Create puts the scene shading source in front of this text. Fog
// changes the colour only, so alpha still fades as given.
const char* const kEffectFragment = R"(
in vec3 vWorld;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vec4(SceneFog(vColor.rgb, vWorld), vColor.a); }
)";

}  // namespace

std::unique_ptr<EffectPass> EffectPass::Create(std::string* error)
{
    auto shader = Shader::Build("effect", kEffectVertex, (SceneShading::Source(0) + kEffectFragment).c_str(), error);
    if (!shader) return nullptr;
    return std::unique_ptr<EffectPass>(new EffectPass(std::move(shader)));
}

EffectPass::EffectPass(std::unique_ptr<Shader> shader) : shader_(std::move(shader))
{
    buffer_ = array_.AddBuffer(sizeof(ColorVertex), {{0, 3, offsetof(ColorVertex, position)},
                                                     {1, 4, offsetof(ColorVertex, color)}});
}

void EffectPass::Draw(const std::vector<ColorVertex>& triangles, const CameraView& view, const SceneLighting& lighting)
{
    if (triangles.empty()) return;
    shader_->Use();
    shader_->SetMatrix("uViewProjection", view.viewProjection.data());
    SceneShading::Set(*shader_, view, lighting, nullptr);
    glEnable(GL_DEPTH_TEST);
    // Without depth writes, overlapping see-through quads do not cut holes in each other.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Marks lie exactly on the ground: pull them towards the viewer in depth.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values bring the depth nearer, the first in proportion to the surface's slope and
    // the second by a constant step.
    glPolygonOffset(-1.0f, -2.0f);
    array_.Bind();
    array_.Fill(buffer_, triangles.data(), triangles.size() * sizeof(ColorVertex));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    VertexArray::Unbind();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    // Has to be on again before the next depth clear, which obeys this mask too.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
