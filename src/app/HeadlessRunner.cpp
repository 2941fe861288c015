/*
 * Steps the engine by a fixed frame until a stop, a quit or a failed trace, with at least one
 * frame made.
 */
#include "app/HeadlessRunner.h"

namespace app {

std::unique_ptr<engine::Clock> HeadlessRunner::CreateClock() const { return std::make_unique<engine::SimulatedClock>(); }

int HeadlessRunner::Run(engine::Engine& engine, const StopCondition& stop)
{
    do {
        engine.Frame(frameStep_);
    } while (!stop.Reached(engine.time()) && !engine.quitRequested() && !engine.trace().failed());
    return 0;
}

}  // namespace app
