#pragma once
// The sun's shadow map: depth seen from the sun over a square of the ground
// around where the camera looks. The square stays put until the view has
// wandered a few metres from it, then moves in whole texels, so the shadows'
// edges keep still. The map has two layers (ShadowCasters): what has stood
// still is drawn once into a layer of its own and kept while the fit holds;
// each frame that has moving casters copies it and draws them over it; only
// where they stand now and stood before is copied again.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/CameraView.h"
#include "platform/render/Matrix4.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/ShadowCasters.h"
#include "platform/render/ShapeInstance.h"
#include "platform/render/TexelRects.h"

namespace engine {

enum class ShadowLayer { Still, Moving };
inline constexpr int kShadowLayers = 2;

class ShadowMap {
public:
    static constexpr int kDefaultSize = 1024;
    // Half the side of the square the map covers, metres.
    static constexpr float kRadius = 30.0f;
    // How far the view's square may drift from the map's before the map follows it, metres.
    static constexpr float kDrift = 3.0f;

    // Null with the reason when the driver has no depth textures to draw into.
    static std::unique_ptr<ShadowMap> Create(int size, std::string* error);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Fits the map to this frame's view and sun, and starts its list of casters.
    void Fit(const CameraView& view, const SceneLighting& lighting);
    // Lists a caster the map covers, after Fit (ShadowCasters::List), with the
    // sphere it lies within: the layer to draw it into.
    ShadowLayer List(std::uintptr_t kind, const void* data, std::size_t size, Vector3 centre, float reach);
    // Once every caster is listed: which layers need drawing this frame.
    ShadowCasters::Work Settle();
    // Starts drawing a layer's casters' depth; the moving layer starts as a copy of the still one.
    void Begin(ShadowLayer layer);
    // Back to drawing into `framebuffer` over width × height.
    void End(unsigned framebuffer, int width, int height);
    // Whether a shape of these instances can throw a shadow into the map.
    bool Covers(const ShapeInstance& instance) const;
    // Whether anything within `reach` of `centre` can throw a shadow into the map.
    bool Covers(Vector3 centre, float reach) const;

    // World to the sun's clip space, for drawing depth.
    const Matrix4& viewProjection() const { return viewProjection_; }
    // World to map coordinates (0..1) and depth (0..1), for reading it.
    const Matrix4& textureMatrix() const { return textureMatrix_; }
    bool active() const { return active_; }
    // The depth to read this frame.
    unsigned texture() const { return layers_[static_cast<int>(casters_.moving() ? ShadowLayer::Moving : ShadowLayer::Still)].texture; }
    int size() const { return size_; }

    // The square's centre the view asks for, in whole texels of the sun's view.
    static Vector3 Centre(const CameraView& view, Quaternion sun, int size);

private:
    struct Layer {
        unsigned framebuffer = 0;
        unsigned texture = 0;
    };
    // The texels a sphere's shadow can fall on.
    TexelRects::Rect Footprint(Vector3 centre, float reach) const;
    ShadowMap(int size) : size_(size) {}
    int size_;
    std::array<Layer, kShadowLayers> layers_;
    Matrix4 viewProjection_;
    Matrix4 textureMatrix_;
    Vector3 centre_;
    Vector3 sunDirection_;
    Quaternion sun_;
    bool active_ = false;
    ShadowCasters casters_;
    // Where this frame's moving casters fall; where the moving layer differs
    // from the still one; and whether the moving layer must be copied whole.
    TexelRects moving_, stale_;
    bool copyAll_ = true;
};

}  // namespace engine
