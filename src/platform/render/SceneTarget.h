#pragma once
// Where the world is drawn before the UI goes over it: a multisampled colour
// and depth-stencil buffer the size of the window, resolved into the window's
// own framebuffer. Without multisampling it is the window's framebuffer itself.
#include <memory>

namespace engine {

class SceneTarget {
public:
    static constexpr int kSamples = 4;

    explicit SceneTarget(int samples = kSamples) : samples_(samples) {}
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Binds the buffer for a frame of width × height (made again when that changes).
    void Begin(int width, int height);
    // The framebuffer the world is being drawn into.
    unsigned framebuffer() const { return framebuffer_; }
    // Copies the frame into the window's framebuffer and binds that.
    void Resolve();
    // The samples per pixel in use (0: drawing straight into the window).
    int samples() const { return framebuffer_ ? samples_ : 0; }

private:
    void Release();
    int samples_;
    int width_ = 0;
    int height_ = 0;
    bool failed_ = false;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
};

}  // namespace engine
