#pragma once
// Hands the player's current body to the camera target: the car while the
// driver sits in it, the driver on foot otherwise.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class CameraTarget;
class CarEntryController;

class PlayerTracker : public engine::Behaviour {
public:
    engine::Ref<CameraTarget> camTarget;
    engine::Ref<CarEntryController> playerController;

    void Update() override;
};
