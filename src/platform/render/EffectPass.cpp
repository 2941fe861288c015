#include "platform/render/EffectPass.h"

#include <GL/glew.h>

#include <cstddef>

#include "platform/render/FogShading.h"

namespace engine {

namespace {

const char* const kVertex = R"(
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

const char* const kFragment = R"(
in vec3 vWorld;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vec4(ApplyFog(vColor.rgb, vWorld), vColor.a); }
)";

}  // namespace

std::unique_ptr<EffectPass> EffectPass::Create(std::string* error)
{
    auto shader = Shader::Build("effect", kVertex, (std::string(FogShading::kSource) + kFragment).c_str(), error);
    if (!shader) return nullptr;
    return std::unique_ptr<EffectPass>(new EffectPass(std::move(shader)));
}

EffectPass::EffectPass(std::unique_ptr<Shader> shader) : shader_(std::move(shader))
{
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                          reinterpret_cast<void*>(offsetof(ColorVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                          reinterpret_cast<void*>(offsetof(ColorVertex, color)));
    glBindVertexArray(0);
}

EffectPass::~EffectPass()
{
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

void EffectPass::Draw(const std::vector<ColorVertex>& triangles, const CameraView& view, const SceneLighting& lighting)
{
    if (triangles.empty()) return;
    shader_->Use();
    shader_->SetMatrix("uViewProjection", view.viewProjection.data());
    FogShading::Set(*shader_, view, lighting);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Marks lie exactly on the ground: pull them towards the viewer in depth.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(ColorVertex)), triangles.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
