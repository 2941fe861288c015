#pragma once
// Runs the game in a window: frames on the machine's clock (or a fixed step),
// input from the window, the renderer drawing each frame, sound to the
// speakers when there are any. Optionally saves a PNG of the frame at a game
// time and stops.
#include <filesystem>
#include <optional>
#include <ostream>

#include "app/Runner.h"

namespace app {

struct WindowRunnerOptions {
    std::optional<std::filesystem::path> screenshot;
    double screenshotAt = 0.0;  // game time, seconds
    // Above 0, every frame advances a simulated clock by this many seconds, as a headless run does, so what
    // happens by a game time does not depend on how fast the machine draws. 0: the machine's clock.
    double fixedStep = 0.0;
    bool vsync = true;
    // Frames never come faster than this, so a display without vsync (a virtual one) does not spin; a
    // screenshot run on a fixed step has no one watching and runs as fast as it can draw.
    double maxFps = 60.0;
};

class WindowRunner final : public Runner {
public:
    static constexpr int kExitFailed = 1;

    WindowRunner(WindowRunnerOptions options, std::ostream& err) : options_(std::move(options)), err_(err) {}

    std::unique_ptr<engine::Clock> CreateClock() const override;
    bool headless() const override { return false; }
    int Run(engine::Engine& engine, const StopCondition& stop) override;

private:
    int Fail(const std::string& message);

    WindowRunnerOptions options_;
    std::ostream& err_;
};

}  // namespace app
