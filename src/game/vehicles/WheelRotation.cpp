/*
 * Turns the object by rate times frame time, so its speed is independent of frame rate.
 */
#include "game/vehicles/WheelRotation.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using namespace engine;

void WheelRotation::Awake() { instance = this; }

void WheelRotation::Update()
{
    if (IsWheelrotate) transform()->Rotate(wheel * Time::deltaTime());
}
