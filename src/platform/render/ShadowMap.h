#pragma once
// The sun's shadow map: depth seen from the sun over a square of the ground
// around where the camera looks, fitted again each frame and moved in whole
// texels so the shadows' edges keep still while the camera moves. A frame
// whose fit and casters are those of the map as drawn keeps it: a still or
// slowly moving scene costs no shadow drawing.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/CameraView.h"
#include "platform/render/Matrix4.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/ShapeInstance.h"

namespace engine {

class ShadowMap {
public:
    static constexpr int kDefaultSize = 1024;
    // Half the side of the square the map covers, metres.
    static constexpr float kRadius = 30.0f;

    // Null with the reason when the driver has no depth textures to draw into.
    static std::unique_ptr<ShadowMap> Create(int size, std::string* error);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Fits the map to this frame's view and sun, and empties its list of casters.
    void Fit(const CameraView& view, const SceneLighting& lighting);
    // This frame's list of casters: the bytes of everything that will be drawn
    // into the map, as the passes list them after Fit.
    std::vector<unsigned char>& casters() { return casters_; }
    // Starts drawing depth into the map for the listed casters, unless the map
    // already holds them at this fit: then false, and the map is kept.
    bool Begin();
    // Adds `size` bytes at `data` to a list of casters.
    static void Append(std::vector<unsigned char>& casters, const void* data, std::size_t size);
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
    unsigned texture() const { return texture_; }
    int size() const { return size_; }

    // The fitted square's centre and the sun's rotation, as Begin computes them.
    static Vector3 Centre(const CameraView& view, Quaternion sun, int size);

private:
    ShadowMap(int size) : size_(size) {}
    int size_;
    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    Matrix4 viewProjection_;
    Matrix4 textureMatrix_;
    Vector3 centre_;
    Quaternion sun_;
    bool active_ = false;
    // The fit and casters the map was last drawn for; empty before the first.
    std::vector<unsigned char> drawnFor_;
    // The two lists trade places when the map is drawn, so neither is allocated anew each frame.
    std::vector<unsigned char> casters_;
};

}  // namespace engine
