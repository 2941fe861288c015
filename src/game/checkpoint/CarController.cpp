/*
 * Restarts or pauses the spin of all wheels together, skipping empty slots.
 */
#include "game/checkpoint/CarController.h"

using namespace engine;

void CarController::MoveCar()
{
    for (const auto& tyre : tyres)
        if (tyre) tyre->Restart();
}

void CarController::StopCar()
{
    for (const auto& tyre : tyres)
        if (tyre) tyre->Pause();
}
