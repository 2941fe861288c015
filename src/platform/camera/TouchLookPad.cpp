#include "platform/camera/TouchLookPad.h"

#include "platform/input/InputSystem.h"

namespace engine {

void TouchLookPad::Feed(InputSystem& input, const ScreenContact* contact)
{
    value_ = contact ? contact->delta * sensitivity : Vector2{};
    input.FeedAxis(horizontalAxis, value_.x);
    input.FeedAxis(verticalAxis, value_.y);
}

}  // namespace engine
