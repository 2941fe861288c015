#pragma once
// Runs the game without a window: frames of 1/fps s on a simulated clock, so
// the same command gives the same run.
#include "app/Runner.h"

namespace app {

class HeadlessRunner final : public Runner {
public:
    explicit HeadlessRunner(double fps) : frameStep_(1.0 / fps) {}

    std::unique_ptr<engine::Clock> CreateClock() const override;
    bool headless() const override { return true; }
    int Run(engine::Engine& engine, const StopCondition& stop) override;

private:
    double frameStep_;
};

}  // namespace app
