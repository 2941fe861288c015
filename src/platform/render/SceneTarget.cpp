#include "platform/render/SceneTarget.h"

#include <GL/glew.h>

namespace engine {

namespace {

// One triangle over the screen, from the vertex index alone.
const char* const kTargetVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The pixel's and its corners' brightness say whether it lies on an edge;
// an edge pixel takes the average of two reads along the edge. Two reads,
// not the four of a wider blend, and only where an edge is: a software
// renderer runs every branch for every pixel, so the test and the blend are
// two passes, and the depth the first leaves lets the second shade only the
// blocks that hold an edge. Each filtered read costs as much as three of the
// whole-texel ones.
const char* const kCornersFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
out vec4 outColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
// The corners read whole (no filtering), the cheap way: north-west, north-east, south-west, south-east.
vec4 Corners(ivec2 at) {
    return vec4(Luma(texelFetchOffset(uScene, at, 0, ivec2(-1, -1)).rgb),
                Luma(texelFetchOffset(uScene, at, 0, ivec2(1, -1)).rgb),
                Luma(texelFetchOffset(uScene, at, 0, ivec2(-1, 1)).rgb),
                Luma(texelFetchOffset(uScene, at, 0, ivec2(1, 1)).rgb));
}
)";

const char* const kFindFragment = R"(
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec3 m = texelFetch(uScene, at, 0).rgb;
    float lm = Luma(m);
    vec4 c = Corners(at);
    float lo = min(lm, min(min(c.x, c.y), min(c.z, c.w)));
    float hi = max(lm, max(max(c.x, c.y), max(c.z, c.w)));
    outColor = vec4(m, 1.0);
    // An edge pixel is left nearer than the blend's triangle, everything else behind it.
    gl_FragDepth = hi - lo < max(0.05, hi * 0.125) ? 1.0 : 0.0;
}
)";

const char* const kBlendFragment = R"(
void main() {
    vec4 c = Corners(ivec2(gl_FragCoord.xy));
    float nw = c.x, ne = c.y, sw = c.z, se = c.w;
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -8.0, 8.0) * uTexel;
    outColor = vec4(0.5 * (texture(uScene, vUv - dir / 6.0).rgb + texture(uScene, vUv + dir / 6.0).rgb), 1.0);
}
)";

}  // namespace

std::unique_ptr<SceneTarget> SceneTarget::Create(std::string* error)
{
    const std::string corners = kCornersFragment;
    auto find = Shader::Build("edge search", kTargetVertex, (corners + kFindFragment).c_str(), error);
    if (!find) return nullptr;
    auto blend = Shader::Build("edge blend", kTargetVertex, (corners + kBlendFragment).c_str(), error);
    if (!blend) return nullptr;
    return std::unique_ptr<SceneTarget>(new SceneTarget(std::move(find), std::move(blend)));
}

SceneTarget::SceneTarget(std::unique_ptr<Shader> find, std::unique_ptr<Shader> blend)
    : find_(std::move(find)), blend_(std::move(blend))
{
    glGenVertexArrays(1, &vao_);
}

SceneTarget::~SceneTarget()
{
    Release();
    glDeleteVertexArrays(1, &vao_);
}

void SceneTarget::Release()
{
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteTextures(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
}

void SceneTarget::Begin(int width, int height)
{
    if (!failed_ && (width != width_ || height != height_ || !framebuffer_)) {
        Release();
        width_ = width;
        height_ = height;
        glGenTextures(1, &colour_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Linear, so the filter's reads between pixels blend them.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            Release();
            failed_ = true;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void SceneTarget::Resolve()
{
    if (!framebuffer_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glBindVertexArray(vao_);
    const float texel[2] = {1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_)};
    // Every pixel takes its own colour and a depth that says whether it is on an edge.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    Draw(*find_, texel);
    // The blend's triangle lies between the two depths: only the edge pixels pass.
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    Draw(*blend_, texel);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

void SceneTarget::Draw(Shader& shader, const float texel[2])
{
    shader.Use();
    shader.Set("uScene", 0);
    shader.Set("uTexel", texel[0], texel[1]);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
