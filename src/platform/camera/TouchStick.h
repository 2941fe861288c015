#pragma once
// An on-screen stick: a press inside the area sets the stick's centre where
// it lands; dragging away deflects it, fully at `range` (a fraction of the
// screen height), clamped to the unit circle. Feeds "Horizontal" and
// "Vertical" by default.
#include <string>

#include "platform/camera/TouchControl.h"
#include "platform/core/Vector2.h"

namespace engine {

class TouchStick final : public TouchControl {
public:
    TouchStick() : TouchControl(Rect{0.0f, 0.0f, 0.4f, 0.6f}) {}

    float range = 0.1f;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";

    // The deflection of this frame, each axis in -1..1.
    Vector2 value() const { return value_; }

protected:
    void Feed(InputSystem& input, const ScreenContact* contact) override;
    void Reset() override { value_ = {}; }

private:
    Vector2 value_;
};

}  // namespace engine
