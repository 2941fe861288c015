#pragma once
// An input backend that replays events queued for coming frames: each poll
// hands over exactly one frame's events. Headless runs, tests and the
// built-in player drive the game through it.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputBackend.h"

namespace engine {

class ScriptedInput final : public InputBackend {
public:
    // The events of one coming frame, in the order they are added.
    class FrameScript {
    public:
        FrameScript& KeyDown(KeyCode key);
        FrameScript& KeyUp(KeyCode key);
        FrameScript& PointerMove(Vector2 position);
        FrameScript& PointerDown(int button, std::optional<Vector2> position = std::nullopt);
        FrameScript& PointerUp(int button, std::optional<Vector2> position = std::nullopt);
        FrameScript& Scroll(Vector2 delta);
        FrameScript& Touch(int fingerId, TouchPhase phase, std::optional<Vector2> position = std::nullopt);
        FrameScript& Text(std::string text);
        FrameScript& Add(InputEvent event);
        const std::vector<InputEvent>& events() const { return events_; }

    private:
        friend class ScriptedInput;
        std::vector<InputEvent> events_;
    };

    // The script of the frame `framesFromNow` frames ahead; 0 is the next frame sampled.
    FrameScript& At(int framesFromNow);
    FrameScript& Next() { return At(0); }

    // Multi-frame gestures starting `at` frames from now.
    // Key held for `frames` frames (down in the first, up in the one after the last).
    void HoldKey(KeyCode key, int frames, int at = 0);
    // Press and release on the next frame, at one position.
    void Click(Vector2 position, int at = 0, int button = 0);
    // Press at `from`, move in equal steps over `frames` frames to `to`, release in the frame after.
    void PointerDrag(Vector2 from, Vector2 to, int frames, int at = 0, int button = 0);
    void TouchDrag(int fingerId, Vector2 from, Vector2 to, int frames, int at = 0);

    // Frames with queued events still ahead (the last scripted frame counts, empty ones before it too).
    int queuedFrames() const { return static_cast<int>(frames_.size()); }
    void Clear() { frames_.clear(); }

    std::vector<InputEvent> Poll() override;

private:
    std::deque<FrameScript> frames_;
};

}  // namespace engine
