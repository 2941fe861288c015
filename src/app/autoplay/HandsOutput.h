#pragma once
// Where the built-in player's hands send what they do. The game only ever
// sees input events: scripted ones in a headless run, or real ones from a
// window's own devices.
#include "platform/input/InputBackend.h"

namespace app::autoplay {

class HandsOutput {
public:
    virtual ~HandsOutput() = default;

    // Makes ready to send: called once before the first event.
    virtual void Attach() {}
    // `event` is to reach the game `framesFromNow` frames ahead (0: the next frame sampled).
    virtual void Send(const engine::InputEvent& event, int framesFromNow) = 0;
};

}  // namespace app::autoplay
