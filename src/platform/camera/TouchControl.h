#pragma once
// Base of the on-screen controls of the touch-input layer: a screen area
// (viewport units, origin bottom-left) that takes the finger or pointer press
// beginning inside it and turns it into named axes. Controls feed their axes
// right after each frame's input is sampled, so the whole frame reads them;
// a disabled control feeds nothing and the keys' axes show through.
// Areas of different controls should not overlap.
#include <optional>

#include "platform/camera/ScreenContact.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Rect.h"

namespace engine {

class InputSystem;

class TouchControl : public Behaviour {
public:
    Rect area;

    // The area in pixels on the current screen.
    Rect screenRect() const;
    bool pressed() const { return capture_.holding(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit TouchControl(Rect defaultArea) : area(defaultArea) {}
    // The held contact of this frame (null when none); feed the axes here.
    virtual void Feed(InputSystem& input, const ScreenContact* contact) = 0;
    // The control lets go: forget the press.
    virtual void Reset() {}
    Vector2 pressStart() const { return capture_.start(); }

private:
    void Sample(InputSystem& input);

    ContactCapture capture_;
    DelegateToken listener_;
};

}  // namespace engine
