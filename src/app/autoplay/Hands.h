#pragma once
// The built-in player's hands: everything it does reaches the game as input
// events, as a person's keys, mouse and finger would. Each frame the player
// states what it wants held and where; Hands turns the change since the last
// frame into the input events of the next frame and sends them to its output.
#include <optional>
#include <set>
#include <string>

#include "app/autoplay/HandsOutput.h"
#include "platform/core/Vector2.h"
#include "platform/input/KeyCode.h"

namespace engine {
class Engine;
}

namespace app::autoplay {

class Hands {
public:
    // A click is a press and a release on the next frame; the pointer is free again after that.
    static constexpr long long kClickFrames = 2;

    Hands(engine::Engine& engine, HandsOutput& output) : engine_(engine), output_(&output) {}

    // Where the hands' events go from now on.
    void set_output(HandsOutput& output) { output_ = &output; }
    // Makes the output ready; before the first move.
    void Attach() { output_->Attach(); }

    // Keys held down from the next frame on; every other key is let go.
    void Hold(std::set<engine::KeyCode> keys);
    // A press and release of a pointer button (0 primary, 1 secondary) at a screen point.
    void Click(engine::Vector2 at, int button = 0);
    // The primary button held at `at` (pressed there if it was up), or let go (nullopt).
    void Drag(std::optional<engine::Vector2> at);
    // One finger on the screen at `at`, or lifted (nullopt).
    void Touch(std::optional<engine::Vector2> at);
    void Type(const std::string& text);
    // Lets go of everything.
    void Release();

    bool dragging() const { return pointerDown_; }
    engine::Vector2 pointer() const { return pointer_; }
    // A click is still going in.
    bool busy() const;

private:
    void Send(const engine::InputEvent& event, int framesFromNow = 0) { output_->Send(event, framesFromNow); }

    engine::Engine& engine_;
    HandsOutput* output_;
    std::set<engine::KeyCode> held_;
    bool pointerDown_ = false;
    engine::Vector2 pointer_{};
    bool fingerDown_ = false;
    engine::Vector2 finger_{};
    long long clickFrame_ = -10;
};

}  // namespace app::autoplay
