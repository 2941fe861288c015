#pragma once
// A window at the game's reference size with the game's scenes and assets
// registered, for tests that play the real game through real X events.
#include "content/Content.h"
#include "support/window/WindowTest.h"

namespace app_test {

class GameWindowTest : public render_test::WindowTest {
protected:
    GameWindowTest()
    {
        width_ = 1280;
        height_ = 720;
    }
    void SetUp() override
    {
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        content::RegisterScenes(engine().scenes());
        content::RegisterAssets(engine());
    }
};

}  // namespace app_test
