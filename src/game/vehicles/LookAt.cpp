/*
 * Re-aims the object every frame, doing nothing without a target.
 */
#include "game/vehicles/LookAt.h"

void LookAt::Update()
{
    if (target) transform()->LookAt(target->position());
}
