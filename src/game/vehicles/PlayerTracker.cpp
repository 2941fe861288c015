/*
 * Chooses every frame which transform the camera target follows; being inside a vehicle counts
 * only while targetCar is also set.
 */
#include "game/vehicles/PlayerTracker.h"

#include "game/vehicles/CameraTarget.h"
#include "game/vehicles/CarEntryController.h"
#include "game/vehicles/CarMotor.h"

void PlayerTracker::Update()
{
    if (!camTarget || !playerController) return;
    if (playerController->insideVehicle && playerController->targetCar)
        camTarget->target = playerController->targetCar->transform();
    else
        camTarget->target = playerController->transform();
}
