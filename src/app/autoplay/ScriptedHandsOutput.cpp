/*
 * Queues the hands' events on the scripted input backend, which is put in place on first need, by
 * Attach or by Send, if the input system has none.
 */
#include "app/autoplay/ScriptedHandsOutput.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace app::autoplay {

using namespace engine;

ScriptedInput& ScriptedHandsOutput::input()
{
    InputSystem& system = engine_.GetSystem<InputSystem>();
    if (ScriptedInput* scripted = system.scripted()) return *scripted;
    system.SetBackend(std::make_unique<ScriptedInput>());
    return *system.scripted();
}

void ScriptedHandsOutput::Send(const InputEvent& event, int framesFromNow) { input().At(framesFromNow).Add(event); }

}  // namespace app::autoplay
