#pragma once
// An on-screen look pad: while a press that began inside the area moves, its
// movement in the frame times `sensitivity` (axis units per pixel) feeds the
// look axes, "Mouse X" and "Mouse Y" by default; at rest they read 0, so a
// pointer merely passing over the screen does not look around.
#include "platform/camera/TouchControl.h"

namespace engine {

class TouchLookPad final : public TouchControl {
public:
    TouchLookPad() : TouchControl(Rect{0.4f, 0.0f, 0.6f, 1.0f}, "Mouse X", "Mouse Y") {}

    float sensitivity = 0.1f;

protected:
    Vector2 Read(const ScreenContact* contact) const override;
};

}  // namespace engine
