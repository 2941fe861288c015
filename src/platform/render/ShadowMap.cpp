#include "platform/render/ShadowMap.h"

#include <GL/glew.h>

#include <cmath>

namespace engine {

namespace {

// The sun's view reaches this far either side of the square, along its rays.
constexpr float kDepth = 120.0f;

Quaternion SunRotation(Vector3 direction)
{
    const Vector3 up = std::fabs(direction.y) > 0.99f ? Vector3::forward() : Vector3::up();
    return Quaternion::LookRotation(direction, up);
}

}  // namespace

std::unique_ptr<ShadowMap> ShadowMap::Create(int size, std::string* error)
{
    std::unique_ptr<ShadowMap> map(new ShadowMap(size));
    glGenTextures(1, &map->texture_);
    glBindTexture(GL_TEXTURE_2D, map->texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Compared in the sampler, filtered across texels: soft edges for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &map->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, map->framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map->texture_, 0);
    // A depth-only target; glDrawBuffers is the form WebGL 2 has as well.
    const GLenum noColour = GL_NONE;
    glDrawBuffers(1, &noColour);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        if (error) *error = "shadow map: the depth framebuffer is not complete";
        return nullptr;
    }
    return map;
}

ShadowMap::~ShadowMap()
{
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

Vector3 ShadowMap::Centre(const CameraView& view, Quaternion sun, int size)
{
    // Most of the square lies ahead of the camera, where it looks.
    Vector3 ahead = view.forward();
    ahead.y = 0.0f;
    ahead = ahead.sqrMagnitude() > 1e-6f ? ahead.normalized() : Vector3::zero();
    const Vector3 centre = view.position + ahead * (kRadius * 0.6f);
    // In whole texels across the sun's view.
    const float texel = 2.0f * kRadius / static_cast<float>(size);
    Vector3 local = Quaternion::Inverse(sun) * centre;
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    return sun * local;
}

void ShadowMap::Fit(const CameraView& view, const SceneLighting& lighting)
{
    sun_ = SunRotation(lighting.lightDirection);
    centre_ = Centre(view, sun_, size_);
    const Matrix4 lightView = Matrix4::View(centre_ - lighting.lightDirection * kDepth, sun_);
    viewProjection_ = Matrix4::Orthographic(kRadius, 1.0f, 0.0f, 2.0f * kDepth) * lightView;
    // Clip space −1..1 to texture space 0..1.
    Matrix4 bias = Matrix4::TRS({0.5f, 0.5f, 0.5f}, Quaternion::identity(), {0.5f, 0.5f, 0.5f});
    textureMatrix_ = bias * viewProjection_;
    active_ = true;
    casters_.clear();
}

void ShadowMap::Append(std::vector<unsigned char>& casters, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    casters.insert(casters.end(), bytes, bytes + size);
}

bool ShadowMap::Begin()
{
    Append(casters_, viewProjection_.data(), sizeof(float) * viewProjection_.m.size());
    if (!drawnFor_.empty() && casters_ == drawnFor_) return false;
    drawnFor_.swap(casters_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // The back faces throw the shadow: the lit faces are then never behind their own depth.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    return true;
}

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
    const Vector3 local = Quaternion::Inverse(sun_) * (centre - centre_);
    const float limit = kRadius + reach;
    return std::fabs(local.x) < limit && std::fabs(local.y) < limit;
}

}  // namespace engine
