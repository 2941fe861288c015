#pragma once
// Base of the on-screen controls of the touch-input layer: a screen area
// (viewport units, origin bottom-left) that takes the finger or pointer press
// beginning inside it and turns it into two named axes. Controls feed their axes
// right after each frame's input is sampled, so the whole frame reads them;
// a disabled control feeds nothing and the keys' axes show through.
// Areas of different controls should not overlap.
#include <string>
#include <utility>

#include "platform/input/ScreenContact.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

namespace engine {

class InputSystem;

class TouchControl : public Behaviour {
public:
    Rect area;
    std::string horizontalAxis;
    std::string verticalAxis;

    // The area in pixels on the current screen.
    Rect screenRect() const;
    bool pressed() const { return capture_.holding(); }
    // The axis values fed in this frame; 0 while nothing is held.
    Vector2 value() const { return value_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    TouchControl(Rect defaultArea, std::string defaultHorizontal, std::string defaultVertical)
        : area(defaultArea), horizontalAxis(std::move(defaultHorizontal)), verticalAxis(std::move(defaultVertical))
    {
    }
    // The axis values for the held contact of this frame (null when none).
    virtual Vector2 Read(const ScreenContact* contact) const = 0;
    Vector2 pressStart() const { return capture_.start(); }

private:
    void Sample(InputSystem& input);

    ContactCapture capture_;
    DelegateToken listener_;
    Vector2 value_;
};

}  // namespace engine
