#pragma once
// How frames are driven: headless on a simulated clock here; a window runner
// with the machine's clock and real input plugs in the same way.
#include <memory>

#include "app/StopCondition.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"

namespace app {

class Runner {
public:
    virtual ~Runner() = default;
    // The engine's source of real time, handed over when the engine is made.
    virtual std::unique_ptr<engine::Clock> CreateClock() const = 0;
    virtual bool headless() const = 0;
    // Runs frames until `stop` is reached or the game quits; returns the exit code.
    virtual int Run(engine::Engine& engine, const StopCondition& stop) = 0;
};

}  // namespace app
