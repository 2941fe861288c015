#pragma once
// The OpenGL 3.3 core context of a window, with its functions loaded. Works
// on Mesa's software renderer as well as on a GPU.
#include <memory>
#include <string>

namespace engine {

class Window;

class GlContext {
public:
    // vsync: wait for the display on each swap (a window a person plays in);
    // off for measuring and tests.
    static std::unique_ptr<GlContext> Create(Window& window, bool vsync, std::string* error);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    // Shows what was drawn since the last swap.
    void Swap();
    // "renderer name, GL version" as the driver reports them.
    const std::string& description() const { return description_; }

private:
    GlContext(Window& window, void* context) : window_(window), context_(context) {}
    Window& window_;
    void* context_;
    std::string description_;
};

}  // namespace engine
