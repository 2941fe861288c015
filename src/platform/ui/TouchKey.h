#pragma once
// An on-screen button that holds a key: a finger or pointer press that begins
// inside the object's rectangle holds `key` until it lifts, even when it
// slides off, so code that reads the keyboard works by touch unchanged.
// Several keys may be held at once, one finger each. While the object's
// canvas groups make it not interactable, a press begun there does nothing.
#include "platform/input/ScreenContact.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/input/KeyCode.h"

namespace engine {

class InputSystem;

class TouchKey final : public Behaviour {
public:
    KeyCode key = KeyCode::None;

    // Held in this frame.
    bool pressed() const { return pressed_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Sample(InputSystem& input);

    ContactCapture capture_;
    DelegateToken listener_;
    bool pressed_ = false;
};

}  // namespace engine
