#include "platform/render/SkyPass.h"

#include <GL/glew.h>

namespace engine {

namespace {

// One triangle that covers the screen, from the vertex index alone.
const char* const kVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 outColor;
void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float h = dir.y;
    vec3 rgb = h >= 0.0 ? mix(uHorizon, uTop, pow(h, 0.6)) : mix(uHorizon, uBottom, pow(-h, 0.4));
    outColor = vec4(rgb, 1.0);
}
)";

}  // namespace

std::unique_ptr<SkyPass> SkyPass::Create(std::string* error)
{
    auto shader = Shader::Build("sky", kVertex, kFragment, error);
    if (!shader) return nullptr;
    return std::unique_ptr<SkyPass>(new SkyPass(std::move(shader)));
}

SkyPass::SkyPass(std::unique_ptr<Shader> shader) : shader_(std::move(shader)) { glGenVertexArrays(1, &vao_); }

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &vao_); }

void SkyPass::Draw(const CameraView& view, const SceneLighting& lighting)
{
    shader_->Use();
    shader_->SetMatrix("uInverseViewProjection", view.viewProjection.Inverse().data());
    shader_->Set("uTop", lighting.skyTop.r, lighting.skyTop.g, lighting.skyTop.b);
    shader_->Set("uHorizon", lighting.skyHorizon.r, lighting.skyHorizon.g, lighting.skyHorizon.b);
    shader_->Set("uBottom", lighting.skyBottom.r, lighting.skyBottom.g, lighting.skyBottom.b);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
