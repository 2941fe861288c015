#pragma once
// The hands' events queued on the engine's scripted input backend, which
// hands each frame exactly its own events.
#include "app/autoplay/HandsOutput.h"
#include "platform/input/ScriptedInput.h"

namespace engine {
class Engine;
}

namespace app::autoplay {

class ScriptedHandsOutput final : public HandsOutput {
public:
    explicit ScriptedHandsOutput(engine::Engine& engine) : engine_(engine) {}

    // Installs a scripted backend when another one is in place (a window's).
    void Attach() override { input(); }
    void Send(const engine::InputEvent& event, int framesFromNow) override;

private:
    engine::ScriptedInput& input();

    engine::Engine& engine_;
};

}  // namespace app::autoplay
