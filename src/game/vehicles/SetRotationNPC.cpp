/*
 * Rebuilds the object's rotation from one component of its current quaternion, on call.
 */
#include "game/vehicles/SetRotationNPC.h"

#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"

using namespace engine;

void SetRotationNPC::SetRotation()
{
    const Quaternion q = transform()->rotation();
    transform()->set_rotation(Quaternion::Euler(0.0f, q.y, 0.0f));
}
