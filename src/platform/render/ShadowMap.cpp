/*
 * Keeps two depth textures of the scene as the sun sees it and places them around the camera's
 * view. Each frame goes Fit, List for each covered caster, Settle, then Begin and End around each
 * layer that Settle asks for, the still one first because the moving one copies from it. The
 * matrices from Fit serve drawing, reading and the texel footprints alike. Those footprints limit
 * how much depth is copied back on later frames.
 */
#include "platform/render/ShadowMap.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The sun's view reaches this far either side of the square, along its rays.
constexpr float kDepth = 120.0f;

Quaternion SunRotation(Vector3 direction)
{
    // Looking almost straight along the up axis leaves no usable sideways direction, so a steep
    // sun is oriented by the forward axis instead.
    const Vector3 up = std::fabs(direction.y) > 0.99f ? Vector3::forward() : Vector3::up();
    return Quaternion::LookRotation(direction, up);
}

}  // namespace

std::unique_ptr<ShadowMap> ShadowMap::Create(int size, std::string* error)
{
    std::unique_ptr<ShadowMap> map(new ShadowMap(size));
    for (Layer& layer : map->layers_) {
        glGenTextures(1, &layer.texture);
        glBindTexture(GL_TEXTURE_2D, layer.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        // Compared in the sampler, filtered across texels: soft edges for free.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Makes a texture read return the result of the depth comparison, as a shadow sampler
        // expects, instead of the depth itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &layer.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, layer.texture, 0);
        // A depth-only target; glDrawBuffers is the form WebGL 2 has as well.
        const GLenum noColour = GL_NONE;
        glDrawBuffers(1, &noColour);
        glReadBuffer(GL_NONE);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            if (error) *error = "shadow map: the depth framebuffer is not complete";
            // The map's destructor frees what was made so far; names still 0 in a layer not
            // reached are ignored by GL.
            return nullptr;
        }
    }
    return map;
}

ShadowMap::~ShadowMap()
{
    for (Layer& layer : layers_) {
        glDeleteFramebuffers(1, &layer.framebuffer);
        glDeleteTextures(1, &layer.texture);
    }
}

Vector3 ShadowMap::Centre(const CameraView& view, Quaternion sun, int size)
{
    // Most of the square lies ahead of the camera, where it looks.
    Vector3 ahead = view.forward();
    ahead.y = 0.0f;
    // A camera looking straight up or down has no level direction, so the square is then centred
    // on the camera itself. Otherwise its centre lies 18 metres ahead.
    ahead = ahead.sqrMagnitude() > 1e-6f ? ahead.normalized() : Vector3::zero();
    const Vector3 centre = view.position + ahead * (kRadius * 0.6f);
    // In whole texels across the sun's view.
    const float texel = 2.0f * kRadius / static_cast<float>(size);
    // Rounding happens in the sun's own axes because the texels run along them. With 1024 texels
    // over 60 metres one is about 0.0586, so a local x of 10 becomes 170 texels, about 9.96. Depth
    // along z needs no rounding.
    Vector3 local = Quaternion::Inverse(sun) * centre;
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    return sun * local;
}

void ShadowMap::Fit(const CameraView& view, const SceneLighting& lighting)
{
    const Vector3 direction = lighting.lightDirection;
    // On the first call active_ is still false, so the rotation and matrices are built whatever
    // the sun's direction.
    const bool sameSun = active_ && direction.x == sunDirection_.x && direction.y == sunDirection_.y &&
                         direction.z == sunDirection_.z;
    if (!sameSun) {
        sunDirection_ = direction;
        sun_ = SunRotation(direction);
    }
    const Vector3 wanted = Centre(view, sun_, size_);
    const Vector3 drift = Quaternion::Inverse(sun_) * (wanted - centre_);
    // While the drift stays within the limit the matrices keep their very bytes, which lets
    // casters_ see an unchanged fit and keep the still layer.
    if (!sameSun || std::fabs(drift.x) > kDrift || std::fabs(drift.y) > kDrift) {
        centre_ = wanted;
        // The eye stands kDepth back along the rays and the range is twice that, so the centre
        // sits halfway in depth, with 120 metres on either side.
        const Matrix4 lightView = Matrix4::View(centre_ - direction * kDepth, sun_);
        viewProjection_ = Matrix4::Orthographic(kRadius, 1.0f, 0.0f, 2.0f * kDepth) * lightView;
        // Clip space −1..1 to texture space 0..1.
        Matrix4 bias = Matrix4::TRS({0.5f, 0.5f, 0.5f}, Quaternion::identity(), {0.5f, 0.5f, 0.5f});
        textureMatrix_ = bias * viewProjection_;
    }
    active_ = true;
    moving_.Clear();
    casters_.Begin(viewProjection_.data(), sizeof(float) * viewProjection_.m.size());
}

ShadowLayer ShadowMap::List(std::uintptr_t kind, const void* data, std::size_t size, Vector3 centre, float reach)
{
    if (casters_.List(kind, data, size)) return ShadowLayer::Still;
    // Only moving casters leave a footprint, since only their texels must be restored later.
    moving_.Add(Footprint(centre, reach));
    return ShadowLayer::Moving;
}

ShadowCasters::Work ShadowMap::Settle()
{
    const ShadowCasters::Work work = casters_.End();
    // The flag stays up until the moving layer is next begun, which may be frames later if nothing
    // moves meanwhile.
    if (work.still) copyAll_ = true;
    return work;
}

// A sphere of reach 1.5 in the middle of a 1024 map spans 25.6 + 1 texels each way, giving 485 to
// 539 after rounding outwards. Clamping keeps the blit within the texture, and a sphere wholly
// outside shrinks to an empty rectangle.
TexelRects::Rect ShadowMap::Footprint(Vector3 centre, float reach) const
{
    const Vector3 at = textureMatrix_.MultiplyPoint(centre);
    const float size = static_cast<float>(size_);
    // A texel beyond the sphere on each side, for the texels its edge half covers.
    const float r = reach / (2.0f * kRadius) * size + 1.0f;
    const auto texel = [&](float v) { return static_cast<int>(std::clamp(v, 0.0f, size)); };
    return {texel(std::floor(at.x * size - r)), texel(std::floor(at.y * size - r)), texel(std::ceil(at.x * size + r)),
            texel(std::ceil(at.y * size + r))};
}

void ShadowMap::Begin(ShadowLayer layer)
{
    const Layer& target = layers_[static_cast<int>(layer)];
    if (layer == ShadowLayer::Moving) {
        // Where the moving casters stood when the layer was last drawn, the still layer's depth comes back.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, layers_[static_cast<int>(ShadowLayer::Still)].framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
        const auto copy = [](const TexelRects::Rect& r) {
            // Depth can only be blitted with GL_NEAREST.
            glBlitFramebuffer(r.x0, r.y0, r.x1, r.y1, r.x0, r.y0, r.x1, r.y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        };
        if (copyAll_) {
            copy({0, 0, size_, size_});
        } else {
            for (const TexelRects::Rect& r : stale_.rects()) copy(r);
        }
        // These are the places this drawing is about to cover, so they are what the next copy must
        // undo.
        stale_ = moving_;
        copyAll_ = false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, size_, size_);
    // Must precede the clear, which writes no depth while the mask is off.
    glDepthMask(GL_TRUE);
    // Clearing the moving layer would wipe out the depth just copied into it.
    if (layer == ShadowLayer::Still) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // The back faces throw the shadow: the lit faces are then never behind their own depth.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the sun, more on steep slopes, so surfaces do not
    // shadow themselves in specks.
    glPolygonOffset(1.5f, 2.0f);
}

// Undoes the offset and the culling; depth testing stays on and blending off, as Begin set them.
void ShadowMap::End(unsigned framebuffer, int width, int height)
{
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

bool ShadowMap::Covers(const ShapeInstance& instance) const { return Covers(instance.centre(), instance.reach()); }

bool ShadowMap::Covers(Vector3 centre, float reach) const
{
    // Distance along the rays is left out, since a caster far up towards the sun can still shade
    // the square. With a reach of 2 a centre up to 32 metres off to the side counts.
    const Vector3 local = Quaternion::Inverse(sun_) * (centre - centre_);
    const float limit = kRadius + reach;
    return std::fabs(local.x) < limit && std::fabs(local.y) < limit;
}

}  // namespace engine
