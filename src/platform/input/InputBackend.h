#pragma once
// Where input comes from: a window's event queue or a script. Once per frame
// the input system takes the events that arrived since the last poll, in the
// order they happened; positions are pixels with the origin bottom-left.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace engine {

struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = true;
};
struct PointerMoveEvent {
    Vector2 position;
};
struct PointerButtonEvent {
    int button = 0;
    bool down = true;
    std::optional<Vector2> position;  // where the pointer is when the button changes; unset: where it was
};
struct ScrollEvent {
    Vector2 delta;
};
// Began, Moved, Ended or Canceled; Stationary is accepted and changes nothing
// (a finger that does not move is stationary anyway).
struct TouchEvent {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    std::optional<Vector2> position;  // unset: where the finger was (required for Began)
};
struct TextEvent {
    std::string text;
};

using InputEvent = std::variant<KeyEvent, PointerMoveEvent, PointerButtonEvent, ScrollEvent, TouchEvent, TextEvent>;

class InputBackend {
public:
    virtual ~InputBackend() = default;
    // The events of the frame being started.
    virtual std::vector<InputEvent> Poll() = 0;
};

}  // namespace engine
