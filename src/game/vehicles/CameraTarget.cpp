/*
 * Copies the target's position after Update; without a target it stays put.
 */
#include "game/vehicles/CameraTarget.h"

void CameraTarget::LateUpdate()
{
    if (target) transform()->set_position(target->position());
}
