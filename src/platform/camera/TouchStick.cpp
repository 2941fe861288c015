/*
 * Divides the drag from the press point by the reach in pixels: range 0.1 on a screen 1080 high
 * makes 54 pixels read 0.5.
 */
#include "platform/camera/TouchStick.h"

#include "platform/camera/ScreenSize.h"

namespace engine {

Vector2 TouchStick::Read(const ScreenContact* contact) const
{
    float reach = range * CurrentScreenSize().y;
    if (!contact || contact->ended || reach <= 0.0f) return {};
    Vector2 deflection = (contact->position - pressStart()) / reach;
    return deflection.sqrMagnitude() > 1.0f ? deflection.normalized() : deflection;
}

}  // namespace engine
