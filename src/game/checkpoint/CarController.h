#pragma once
// Spins a vehicle's wheels while it drives and holds them while it waits.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/motion/TweenAnimation.h"

class CarController : public engine::Behaviour {
public:
    // One spinning tween per wheel.
    std::vector<engine::Ref<engine::TweenAnimation>> tyres;

    void MoveCar();
    void StopCar();
};
