#include "game/vehicles/WheelRotation.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using namespace engine;

namespace {
const bool kRegistered = ResetRegistry::Add([] { WheelRotation::instance = {}; });
}  // namespace

void WheelRotation::Awake() { instance = this; }

void WheelRotation::Update()
{
    if (IsWheelrotate) transform()->Rotate(wheel * Time::deltaTime());
}
