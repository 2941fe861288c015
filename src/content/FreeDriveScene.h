#pragma once
// The test track of the driveable car: a ground with a straight, a loop of
// road and three ramps, the "Skidmarks" object, the car (motor, flight mode,
// doors, colours, four wheels), the driver on foot with the help line, the
// chase camera for driving, the orbit camera for walking, and the button
// back to the level selection. The car wears the colour bought in the garage.
#include "content/DrivableCar.h"
#include "platform/core/SceneSystem.h"

namespace content {

class FreeDriveScene {
public:
    static constexpr const char* kName = "FreeDrive";
    // Object names tests and tools look up.
    static constexpr const char* kCar = "PlayerCar";
    static constexpr const char* kDriver = "Driver";
    static constexpr const char* kGround = "Ground";
    static constexpr const char* kChaseCamera = DrivableCar::kChaseCamera;
    static constexpr const char* kOrbitCamera = "OrbitCamera";
    static constexpr const char* kBackButton = "FreeDriveBack";

    static void Build();
    // Adds the scene to the build; returns its build index.
    static int Register(engine::SceneSystem& scenes);
};

}  // namespace content
