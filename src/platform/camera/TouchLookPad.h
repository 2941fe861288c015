#pragma once
// An on-screen look pad: while a press that began inside the area moves, its
// movement in the frame times `sensitivity` (axis units per pixel) feeds the
// look axes, "Mouse X" and "Mouse Y" by default; at rest they read 0, so a
// pointer merely passing over the screen does not look around.
#include <string>

#include "platform/camera/TouchControl.h"
#include "platform/core/Vector2.h"

namespace engine {

class TouchLookPad final : public TouchControl {
public:
    TouchLookPad() : TouchControl(Rect{0.4f, 0.0f, 0.6f, 1.0f}) {}

    float sensitivity = 0.1f;
    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";

    // The look values fed in this frame.
    Vector2 value() const { return value_; }

protected:
    void Feed(InputSystem& input, const ScreenContact* contact) override;
    void Reset() override { value_ = {}; }

private:
    Vector2 value_;
};

}  // namespace engine
