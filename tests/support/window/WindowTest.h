#pragma once
// A clean engine drawn into a real window on a private X server, with the
// renderer the program uses. Skipped with a message where Xvfb cannot start.
#include <memory>
#include <string>

#include "support/XvfbServer.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/render/GlContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenshotWriter.h"
#include "platform/render/Window.h"
#include "platform/render/WindowEventPump.h"
#include "support/EngineTest.h"

namespace render_test {

class WindowTest : public testing_support::EngineTest {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    void SetUp() override;
    void TearDown() override;

    // Runs `frames` engine frames, drawing and showing each; returns the last one as drawn.
    engine::PixelImage Render(int frames = 1);
    // One engine frame with the window's input, drawn and shown, without reading it back.
    void Step();
    engine::Renderer& renderer() { return *renderer_; }
    // The private X server's display name.
    std::string display() const { return xvfb_->display(); }
    engine::Window& window() { return *window_; }
    engine::WindowEventPump& events() { return *events_; }

    // A camera tagged "MainCamera" at `position` looking at `target`.
    static engine::GameObject* MakeCamera(engine::Vector3 position, engine::Vector3 target);
    static engine::GameObject* MakeShape(const std::string& name, int shape, engine::Vector3 position,
                                         engine::Vector3 size, engine::Color color);

    int width_ = kWidth;
    int height_ = kHeight;

private:
    std::unique_ptr<testing_support::XvfbServer> xvfb_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::GlContext> context_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::WindowEventPump> events_;
};

// Whether a pixel is within `tolerance` (0..255 per channel) of a colour.
bool Near(const std::uint8_t* pixel, engine::Color expected, int tolerance = 12);
std::string Describe(const std::uint8_t* pixel);

}  // namespace render_test
