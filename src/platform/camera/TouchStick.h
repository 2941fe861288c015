#pragma once
// An on-screen stick: a press inside the area sets the stick's centre where
// it lands; dragging away deflects it, fully at `range` (a fraction of the
// screen height), clamped to the unit circle, so each axis reads -1..1.
// Feeds "Horizontal" and "Vertical" by default.
#include "platform/camera/TouchControl.h"

namespace engine {

class TouchStick final : public TouchControl {
public:
    TouchStick() : TouchControl(Rect{0.0f, 0.0f, 0.4f, 0.6f}, "Horizontal", "Vertical") {}

    float range = 0.1f;

protected:
    Vector2 Read(const ScreenContact* contact) const override;
};

}  // namespace engine
