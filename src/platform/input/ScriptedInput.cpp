/*
 * Keeps a queue with one entry per coming frame and gives out the front one at each poll. The
 * gesture helpers are built on At, which grows the queue as needed, and on chained calls that
 * append events, so gestures that overlap in time mix in the same frames, in the order they were
 * queued.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <utility>

namespace engine {

ScriptedInput::FrameScript& ScriptedInput::FrameScript::KeyDown(KeyCode key)
{
    events_.emplace_back(KeyEvent{key, true});
    return *this;
}

ScriptedInput::FrameScript& ScriptedInput::FrameScript::KeyUp(KeyCode key)
{
    events_.emplace_back(KeyEvent{key, false});
    return *this;
}

ScriptedInput::FrameScript& ScriptedInput::FrameScript::PointerMove(Vector2 position)
{
    events_.emplace_back(PointerMoveEvent{position});
    return *this;
}

ScriptedInput::FrameScript& ScriptedInput::FrameScript::PointerDown(int button, std::optional<Vector2> position)
{
    events_.emplace_back(PointerButtonEvent{button, true, position});
    return *this;
}

ScriptedInput::FrameScript& ScriptedInput::FrameScript::PointerUp(int button, std::optional<Vector2> position)
{
    events_.emplace_back(PointerButtonEvent{button, false, position});
    return *this;
}

ScriptedInput::FrameScript& ScriptedInput::FrameScript::Scroll(Vector2 delta)
{
    events_.emplace_back(ScrollEvent{delta});
    return *this;
}

ScriptedInput::FrameScript& ScriptedInput::FrameScript::Touch(int fingerId, TouchPhase phase,
                                                              std::optional<Vector2> position)
{
    events_.emplace_back(TouchEvent{fingerId, phase, position});
    return *this;
}

ScriptedInput::FrameScript& ScriptedInput::FrameScript::Text(std::string text)
{
    events_.emplace_back(TextEvent{std::move(text)});
    return *this;
}

ScriptedInput::FrameScript& ScriptedInput::FrameScript::Add(InputEvent event)
{
    events_.push_back(std::move(event));
    return *this;
}

// A negative offset means the next frame. The reference stays valid while the queue grows, as a
// deque keeps its elements in place when adding at the end, but not once that frame is polled or
// the queue cleared.
ScriptedInput::FrameScript& ScriptedInput::At(int framesFromNow)
{
    size_t index = static_cast<size_t>(std::max(0, framesFromNow));
    while (frames_.size() <= index) frames_.emplace_back();
    return frames_[index];
}

void ScriptedInput::HoldKey(KeyCode key, int frames, int at)
{
    At(at).KeyDown(key);
    // HoldKey(key, 3, 2) presses in frame 2 and releases in frame 5, so the key is held in 2, 3
    // and 4; a count below 1 acts as 1.
    At(at + std::max(1, frames)).KeyUp(key);
}

void ScriptedInput::Click(Vector2 position, int at, int button)
{
    At(at).PointerMove(position).PointerDown(button, position);
    At(at + 1).PointerUp(button, position);
}

void ScriptedInput::PointerDrag(Vector2 from, Vector2 to, int frames, int at, int button)
{
    frames = std::max(1, frames);
    At(at).PointerMove(from).PointerDown(button, from);
    // With 4 frames from x = 0 to x = 8 the stops are 2, 4, 6 and 8. The cast keeps i / frames
    // from being whole-number division.
    for (int i = 1; i <= frames; ++i) At(at + i).PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / frames));
    At(at + frames + 1).PointerUp(button, to);
}

void ScriptedInput::TouchDrag(int fingerId, Vector2 from, Vector2 to, int frames, int at)
{
    frames = std::max(1, frames);
    At(at).Touch(fingerId, TouchPhase::Began, from);
    for (int i = 1; i <= frames; ++i)
        At(at + i).Touch(fingerId, TouchPhase::Moved, Vector2::Lerp(from, to, static_cast<float>(i) / frames));
    At(at + frames + 1).Touch(fingerId, TouchPhase::Ended, to);
}

std::vector<InputEvent> ScriptedInput::Poll()
{
    if (frames_.empty()) return {};
    std::vector<InputEvent> events = std::move(frames_.front().events_);
    // Empty frames are taken off too, which keeps the gaps between scripted events.
    frames_.pop_front();
    return events;
}

}  // namespace engine
