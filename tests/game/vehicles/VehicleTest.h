#pragma once
// Scenes for the vehicle tests: flat ground, ramps and a four-wheeled car
// (front wheels steer, rear wheels drive) with the motor and, if asked, the
// flight mode; stepping by whole physics steps and scripted keys.
#include <vector>

#include "game/vehicles/Aircraft.h"
#include "game/vehicles/CarMotor.h"
#include "game/vehicles/Skidmarks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "support/EngineTest.h"

namespace vehicles_test {

inline constexpr float kWheelRadius = 0.4f;
inline constexpr float kTravel = 0.3f;

struct CarOptions {
    engine::Vector3 position{0.0f, 0.3f, 0.0f};
    engine::Quaternion rotation = engine::Quaternion::identity();
    float mass = 12000.0f;  // the motor's pushes are sized for a heavy body
    bool useGravity = true;
    bool hasDriver = true;
    bool skidmarks = true;        // a "Skidmarks" object in the scene
    bool ground = true;
    bool aircraft = false;
    float forwardStiffness = 1.0f;  // tyre grip along the rolling direction
};

struct TestCar {
    engine::GameObject* object = nullptr;
    CarMotor* motor = nullptr;
    engine::Rigidbody* body = nullptr;
    Aircraft* aircraft = nullptr;
    std::vector<engine::WheelCollider*> colliders;  // front left, front right, rear left, rear right
    std::vector<engine::Transform*> models;
};

// The ground's top face is y = 0.
engine::GameObject* Ground();
// A ramp rising toward +z whose top face starts on the ground at `foot`.
engine::GameObject* Ramp(const char* name, engine::Vector3 foot, float degrees, float length);
// Builds into the scene being built; call from a scene builder.
TestCar BuildCar(const CarOptions& options);

class VehicleTest : public testing_support::EngineTest {
protected:
    // Loads a scene holding the car (and whatever `extra` adds to it and the
    // scene while it is built) and runs the first frame, where Start runs.
    TestCar LoadCar(const CarOptions& options, const std::function<void(TestCar&)>& extra = {});
    engine::ScriptedInput& input();
    // Held from the next frame until released.
    void Press(engine::KeyCode key) { input().Next().KeyDown(key); }
    void Release(engine::KeyCode key) { input().Next().KeyUp(key); }
    // Runs frames until exactly one more physics step has happened.
    void Step();
    void Steps(int n);
};

}  // namespace vehicles_test
