/*
 * Reads the follow target once at start, then repositions behind it every frame.
 */
#include "game/vehicles/FreelookCamRotation.h"

using namespace engine;

void FreelookCamRotation::Start()
{
    if (freeLookCam) _target = freeLookCam->Follow();
}

void FreelookCamRotation::Update() { KeepBehindTarget(); }
