/*
 * Scales the held contact's movement of this frame; no contact gives zero.
 */
#include "platform/camera/TouchLookPad.h"

namespace engine {

Vector2 TouchLookPad::Read(const ScreenContact* contact) const
{
    return contact ? contact->delta * sensitivity : Vector2{};
}

}  // namespace engine
