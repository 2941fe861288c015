#pragma once
// Where the world is drawn before the UI goes over it: a colour texture and
// a depth-stencil buffer the size of the window, copied into the window's
// own framebuffer through an edge-smoothing filter (fast approximate
// anti-aliasing: jagged edges, found by their contrast, are blended along
// their direction). It stands in for multisampling, which a software
// renderer pays for on every sample of every pixel. Where the offscreen
// buffer cannot be made, the world is drawn straight into the window.
#include <memory>
#include <string>

#include "platform/render/Shader.h"

namespace engine {

class SceneTarget {
public:
    // Null with the reason when the filter's shaders do not build.
    static std::unique_ptr<SceneTarget> Create(std::string* error);
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Binds the buffer for a frame of width × height (made again when that changes).
    void Begin(int width, int height);
    // The framebuffer the world is being drawn into.
    unsigned framebuffer() const { return framebuffer_; }
    // Filters the frame into the window's framebuffer and binds that.
    void Resolve();
    // Whether the world's edges are smoothed (false: drawn straight into the window).
    bool smoothed() const { return framebuffer_ != 0; }

private:
    SceneTarget(std::unique_ptr<Shader> find, std::unique_ptr<Shader> blend);
    void Release();
    // One pass of the filter: a triangle over the window.
    void Draw(Shader& shader, const float texel[2]);
    std::unique_ptr<Shader> find_;
    std::unique_ptr<Shader> blend_;
    int width_ = 0;
    int height_ = 0;
    bool failed_ = false;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
    unsigned vao_ = 0;
};

}  // namespace engine
