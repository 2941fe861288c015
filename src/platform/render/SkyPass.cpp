#include "platform/render/SkyPass.h"

#include <GL/glew.h>

namespace engine {

namespace {

// One triangle that covers the screen, from the vertex index alone, at the
// far plane. The view direction is linear across the screen, so the vertex
// stage works it out and the fragments only normalise it.
const char* const kSkyVertex = R"(
uniform vec3 uRight;    // camera right × tan(half horizontal view)
uniform vec3 uUp;       // camera up × tan(half vertical view)
uniform vec3 uForward;
out vec3 vDirection;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vDirection = uForward + p.x * uRight + p.y * uUp;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 outColor;
void main() {
    float h = normalize(vDirection).y;
    vec3 rgb = h >= 0.0 ? mix(uHorizon, uTop, pow(h, 0.6)) : mix(uHorizon, uBottom, pow(-h, 0.4));
    outColor = vec4(rgb, 1.0);
}
)";

}  // namespace

std::unique_ptr<SkyPass> SkyPass::Create(std::string* error)
{
    auto shader = Shader::Build("sky", kSkyVertex, kSkyFragment, error);
    if (!shader) return nullptr;
    return std::unique_ptr<SkyPass>(new SkyPass(std::move(shader)));
}

SkyPass::SkyPass(std::unique_ptr<Shader> shader) : shader_(std::move(shader)) { glGenVertexArrays(1, &vao_); }

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &vao_); }

void SkyPass::Draw(const CameraView& view, const SceneLighting& lighting)
{
    // The projection's scale on x and y is 1 / tan(half view) for a perspective camera.
    float tx = view.orthographic ? 0.0f : 1.0f / view.projection.at(0, 0);
    float ty = view.orthographic ? 0.0f : 1.0f / view.projection.at(1, 1);
    Vector3 right = view.right() * tx, up = view.up() * ty, forward = view.forward();
    shader_->Use();
    shader_->Set("uRight", right.x, right.y, right.z);
    shader_->Set("uUp", up.x, up.y, up.z);
    shader_->Set("uForward", forward.x, forward.y, forward.z);
    shader_->Set("uTop", lighting.skyTop.r, lighting.skyTop.g, lighting.skyTop.b);
    shader_->Set("uHorizon", lighting.skyHorizon.r, lighting.skyHorizon.g, lighting.skyHorizon.b);
    shader_->Set("uBottom", lighting.skyBottom.r, lighting.skyBottom.g, lighting.skyBottom.b);
    // Drawn after the opaque shapes, at the far plane: only pixels nothing covers are shaded.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
