#include "game/vehicles/FreelookCamRotation.h"

using namespace engine;

void FreelookCamRotation::Start()
{
    if (freeLookCam) _target = freeLookCam->Follow();
}

void FreelookCamRotation::Update()
{
    if (_target) transform()->set_position(_target->position() - transform()->forward() * _distanceFromTarget);
}
