#include "platform/camera/TouchStick.h"

#include "platform/camera/ScreenSize.h"
#include "platform/input/InputSystem.h"

namespace engine {

void TouchStick::Feed(InputSystem& input, const ScreenContact* contact)
{
    value_ = {};
    float reach = range * CurrentScreenSize().y;
    if (contact && !contact->ended && reach > 0.0f) {
        value_ = (contact->position - pressStart()) / reach;
        if (value_.sqrMagnitude() > 1.0f) value_ = value_.normalized();
    }
    input.FeedAxis(horizontalAxis, value_.x);
    input.FeedAxis(verticalAxis, value_.y);
}

}  // namespace engine
