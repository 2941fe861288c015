/*
 * Builds a window, GL context, renderer and event pump on a private X server for each test, and
 * drives them frame by frame. A frame pumps window events, advances the engine, draws and swaps;
 * Render also captures the pixels of its last frame. The server must start first, because it sets
 * the DISPLAY the window opens on.
 */
#include "support/window/WindowTest.h"

#include <cmath>
#include <cstdlib>

#include "platform/camera/Camera.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/core/Transform.h"

namespace render_test {

void WindowTest::SetUp()
{
    std::string error;
    xvfb_ = testing_support::XvfbServer::Start(1280, 800, &error);
    if (!xvfb_) GTEST_SKIP() << "windowed test skipped, Xvfb cannot start: " << error;
    engine::WindowOptions options;
    options.width = width_;
    options.height = height_;
    options.resizable = false;
    window_ = engine::Window::Open(options, &error);
    ASSERT_TRUE(window_) << error;
    context_ = engine::GlContext::Create(*window_, false, &error);
    ASSERT_TRUE(context_) << error;
    renderer_ = engine::Renderer::Create(&error);
    ASSERT_TRUE(renderer_) << error;
    // The size actually obtained replaces the requested one, so drawing, capture and the engine's
    // screen size agree.
    window_->DrawableSize(&width_, &height_);
    engine().GetSystem<engine::DeviceSystem>().SetScreenSize(width_, height_);
    events_ = std::make_unique<engine::WindowEventPump>(*window_, engine());
    events_->Attach();
}

void WindowTest::TearDown()
{
    // Reverse order of creation, so each object goes before what it was built on; after a skipped
    // SetUp the pointers are null and the resets do nothing.
    events_.reset();
    renderer_.reset();
    context_.reset();
    window_.reset();
    xvfb_.reset();
}

void WindowTest::Step()
{
    events_->Pump();
    Frames(1);
    renderer_->Draw(width_, height_);
    context_->Swap();
}

engine::PixelImage WindowTest::Render(int frames)
{
    // Starts at 1 because the last frame is drawn below: 3 frames mean two Steps and one capture,
    // and 0 still gives one.
    for (int i = 1; i < frames; ++i) Step();
    events_->Pump();
    Frames(1);
    renderer_->Draw(width_, height_);
    // Taken before the swap, since a swap may leave the back buffer undefined.
    engine::PixelImage image = engine::ScreenshotWriter::Capture(width_, height_);
    context_->Swap();
    if (const char* dir = std::getenv("RENDER_TEST_PNG_DIR")) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests have '/' in their names, which would otherwise be taken as
        // directories.
        std::string name = std::string(info->test_suite_name()) + "." + info->name() + ".png";
        for (char& c : name)
            if (c == '/') c = '_';
        std::string error;
        engine::ScreenshotWriter::WritePng(image, std::filesystem::path(dir) / name, &error);
    }
    return image;
}

engine::GameObject* WindowTest::MakeCamera(engine::Vector3 position, engine::Vector3 target)
{
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->AddComponent<engine::Camera>();
    go->transform()->set_position(position);
    go->transform()->LookAt(target);
    return go;
}

engine::GameObject* WindowTest::MakeShape(const std::string& name, int shape, engine::Vector3 position,
                                          engine::Vector3 size, engine::Color color)
{
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* r = go->AddComponent<engine::ShapeRenderer>();
    r->shape = static_cast<engine::Shape>(shape);
    r->size = size;
    r->set_sharedMaterial(engine::MakeMaterial(name, color));
    go->transform()->set_position(position);
    return go;
}

bool Near(const std::uint8_t* p, engine::Color c, int tolerance)
{
    auto close = [tolerance](std::uint8_t v, float expected) {
        // 0.5 scales to 127.5 and rounds to 128, so a tolerance of 12 accepts 116 to 140.
        return std::abs(static_cast<int>(v) - static_cast<int>(std::lround(expected * 255.0f))) <= tolerance;
    };
    return close(p[0], c.r) && close(p[1], c.g) && close(p[2], c.b);
}

std::string Describe(const std::uint8_t* p)
{
    return "rgb(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) + ")";
}

}  // namespace render_test
