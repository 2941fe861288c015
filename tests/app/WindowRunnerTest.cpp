// The window runner in this process on a private X server: a window closed
// before the screenshot was taken is a failed screenshot run, not a success.
#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>

#include "TempDir.h"
#include "app/WindowRunner.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/XvfbServer.h"

namespace {

// Closes the window, as its close button would, a few frames in.
class WindowCloser final : public engine::Behaviour {
public:
    void Update() override
    {
        if (++frames_ != 3) return;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }

private:
    int frames_ = 0;
};

class WindowRunnerTest : public testing_support::EngineTest {
protected:
    void SetUp() override
    {
        std::string error;
        xvfb = testing_support::XvfbServer::Start(1280, 800, &error);
        if (!xvfb) GTEST_SKIP() << "windowed test skipped, Xvfb cannot start: " << error;
        LoadScene("Closing", [] { engine::GameObject::Create("closer")->AddComponent<WindowCloser>(); });
    }
    std::unique_ptr<testing_support::XvfbServer> xvfb;
    app_test::TempDir dir;
};

TEST_F(WindowRunnerTest, AWindowClosedBeforeTheScreenshotFails)
{
    app::WindowRunnerOptions options;
    options.screenshot = dir / "never.png";
    options.screenshotAt = 100.0;
    options.vsync = false;
    options.maxFps = 0.0;
    std::ostringstream err;
    app::WindowRunner runner(options, err);
    const int code = runner.Run(engine(), app::StopCondition(std::nullopt, std::nullopt, frameStep));
    EXPECT_EQ(code, app::WindowRunner::kExitFailed);
    EXPECT_NE(err.str().find("before the screenshot at 100"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(*options.screenshot));
}

}  // namespace
