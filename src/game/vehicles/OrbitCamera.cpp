/*
 * Places the camera by stepping back from the target along its forward.
 */
#include "game/vehicles/OrbitCamera.h"

void OrbitCamera::KeepBehindTarget()
{
    if (_target) transform()->set_position(_target->position() - transform()->forward() * _distanceFromTarget);
}
