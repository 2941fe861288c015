/*
 * Draws rain as two instanced batches of four-corner strips, streaks first and ground splashes
 * second, through one shader switched by uSplashes. The vertex shader hashes the instance number
 * into a place and phase, so a drop has no stored state and depends only on the time, wind and
 * camera. Draw sets the shared uniforms once, then the box, colour and mode before each batch. It
 * expects a scene whose solid surfaces have already written depth.
 */
#include "platform/render/RainPass.h"

#include <GL/glew.h>

#include <cmath>

#include "platform/render/SceneShading.h"

namespace engine {

namespace {

// Wrap keeps a drop fixed in the world while the camera moves: with a 26 m box, a point 14 m to
// one side of the centre reappears 12 m to the other. A splash at time 0.9 with h.z 0.25 has uTime
// / cycle + h.z = 2.25, so it is a quarter through round 2 with a radius of 0.0625 m. Streak width
// is a half width, since c.x runs from -1 to 1.
const char* const kRainVertex = R"(
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uBoxCentre;
uniform vec3 uBoxSize;
uniform float uTime;
uniform vec3 uFall;      // a drop's velocity
uniform int uSplashes;   // 1: splashes on the ground, 0: streaks
out vec3 vWorld;
out vec2 vCorner;
out float vFade;

vec3 Hash3(float n) {
    vec3 p = fract(vec3(n) * vec3(0.1031, 0.1030, 0.0973));
    p += dot(p, p.yxz + 33.33);
    return fract((p.xxy + p.yxx) * p.zyx);
}

// Wraps a world position into the box round the camera, whole boxes at a time.
vec3 Wrap(vec3 p) { return uBoxCentre + mod(p - uBoxCentre + uBoxSize * 0.5, uBoxSize) - uBoxSize * 0.5; }

void main() {
    // Four corners as a strip, from the vertex index: (-1,-1) (1,-1) (-1,1) (1,1).
    vec2 c = vec2((gl_VertexID & 1) == 1 ? 1.0 : -1.0, (gl_VertexID & 2) == 2 ? 1.0 : -1.0);
    vCorner = c;
    vec3 h = Hash3(float(gl_InstanceID) + 1.0);
    if (uSplashes == 1) {
        // Each splash spot rings once a cycle, at its own phase, somewhere new each cycle.
        float cycle = 0.45;
        float phase = fract(uTime / cycle + h.z);
        float round_ = floor(uTime / cycle + h.z);
        vec3 spot = Wrap(vec3(h.x, 0.0, h.y) * uBoxSize + Hash3(round_ * 7.0 + h.x * 97.0) * 3.0);
        spot.y = 0.035;
        float radius = mix(0.03, 0.16, phase);
        vFade = (1.0 - phase) * (1.0 - smoothstep(0.6, 1.0, length(spot.xz - uEye.xz) / (uBoxSize.x * 0.5)));
        vWorld = spot + vec3(c.x * radius, 0.0, c.y * radius);
    } else {
        vec3 start = h * uBoxSize;
        vec3 p = Wrap(start + uFall * (uTime + h.x * 10.0));
        vec3 axis = normalize(uFall);
        vec3 toEye = uEye - p;
        float dist = length(toEye);
        vec3 side = normalize(cross(axis, toEye));
        // About a pixel wide at every distance; a streak the length of its motion in a frame or two.
        float width = 0.004 + 0.0018 * dist;
        float length_ = 0.45;
        vWorld = p + side * c.x * width + axis * c.y * length_ * 0.5;
        vFade = smoothstep(0.3, 1.5, dist) * (1.0 - smoothstep(0.7, 1.0, dist / (uBoxSize.z * 0.5)));
    }
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// The ring is brightest at 0.85 of the quad's half size and gone at 1, so the quad's corners stay
// empty. Nearly invisible fragments are discarded before blending, and fog tints the colour but
// leaves the alpha alone.
const char* const kRainFragment = R"(
in vec3 vWorld;
in vec2 vCorner;
in float vFade;
uniform int uSplashes;
uniform vec4 uDropColor;
out vec4 outColor;
void main() {
    float a;
    if (uSplashes == 1) {
        // A thin ring.
        float r = length(vCorner);
        a = smoothstep(0.65, 0.85, r) * (1.0 - smoothstep(0.85, 1.0, r));
    } else {
        // Fades out at both ends and across.
        a = (1.0 - abs(vCorner.y)) * (1.0 - abs(vCorner.x) * 0.6);
    }
    a *= vFade * uDropColor.a;
    if (a <= 0.004) discard;
    outColor = vec4(SceneFog(uDropColor.rgb, vWorld), a);
}
)";

// The box of falling rain round the camera, metres.
constexpr float kBoxWidth = 26.0f;
constexpr float kBoxHeight = 14.0f;
// Metres per second; being above zero, it also keeps uFall from being a zero vector, which the
// shader could not normalize.
constexpr float kFallSpeed = 11.0f;

}  // namespace

std::unique_ptr<RainPass> RainPass::Create(std::string* error)
{
    // The fragment text calls SceneFog without defining it, so the shared source has to come
    // first.
    auto shader = Shader::Build("rain", kRainVertex, (SceneShading::Source(0) + kRainFragment).c_str(), error);
    if (!shader) return nullptr;
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<RainPass>(new RainPass(std::move(shader)));
}

void RainPass::Draw(const CameraView& view, const SceneLighting& lighting)
{
    // Dry weather leaves before any GL state is touched.
    if (lighting.rain <= 0.0f) return;
    Shader& s = *shader_;
    s.Use();
    SceneShading::Set(s, view, lighting, nullptr);
    s.SetMatrix("uViewProjection", view.viewProjection.data());
    s.Set("uEye", view.position.x, view.position.y, view.position.z);
    // Wrapping at an hour keeps the float fine enough for smooth motion; near 3600 its steps are
    // still about 0.00024 s. Drops jump once at the wrap.
    s.Set("uTime", static_cast<float>(std::fmod(lighting.time, 3600.0)));
    s.Set("uFall", lighting.wind.x, -kFallSpeed, lighting.wind.z);
    // Drops catch the sky's light: pale by day, dim at night, white in a flash.
    const Color sky = lighting.skyHorizon;
    // The glow runs from 0.35 without a flash to 0.85 at full flash.
    const float glow = 0.35f + 0.5f * lighting.flash;
    const Color drop{sky.r * 0.6f + glow, sky.g * 0.6f + glow, sky.b * 0.6f + glow + 0.05f, 1.0f};
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Solid surfaces still hide drops, but drops write no depth, so they cannot cut holes in each
    // other whatever order they are drawn in.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    empty_.Bind();

    // The streaks fill a box a little ahead of the eye, where the view is.
    Vector3 ahead = view.forward();
    // 7.8 m ahead. The shader fades streaks out between 9.1 m and 13 m from the eye, before the
    // box's far side shows.
    const Vector3 centre = view.position + ahead * (kBoxWidth * 0.3f);
    s.Set("uSplashes", 0);
    s.Set("uBoxCentre", centre.x, centre.y, centre.z);
    s.Set("uBoxSize", kBoxWidth, kBoxHeight, kBoxWidth);
    s.Set("uDropColor", drop.r, drop.g, drop.b, 0.42f);
    // Rain at 0.5 draws 1500 streaks. Instances count from 0, so heavier rain adds drops and
    // leaves the existing ones where they are.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(kStreaks * lighting.rain));

    s.Set("uSplashes", 1);
    s.Set("uBoxCentre", view.position.x, 0.0f, view.position.z);
    // The height of 1 only keeps the shader's mod away from a zero divisor; the splash's own
    // height is overwritten afterwards.
    s.Set("uBoxSize", kBoxWidth * 0.7f, 1.0f, kBoxWidth * 0.7f);
    s.Set("uDropColor", drop.r, drop.g, drop.b, 0.35f);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(kSplashes * lighting.rain));

    VertexArray::Unbind();
    // Blending and depth writes are put back; the depth test, its function and the disabled
    // culling stay as set above.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
