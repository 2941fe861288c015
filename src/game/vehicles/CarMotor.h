#pragma once
// Drives the player car: a rigid body on wheel colliders, steered and
// powered with the arrow keys, with a handbrake (B, lowering the rear grip
// while held), skid marks, ramps that
// kick the car, and airborne controls (roll with the arrows, hop with space)
// while no wheel touches the ground. The car stays parked, brakes fully on,
// until the driver first accelerates. Everything happens in the physics step.
#include <vector>

#include "game/vehicles/Wheel.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Rigidbody.h"

class CarMotor : public engine::Behaviour {
public:
    static constexpr float kGravity = -20.81f;
    static constexpr float kParkedBrakeTorque = 350000.0f;
    static constexpr float kSteerDegrees = 20.0f;
    static constexpr float kMetresPerSecondToMph = 2.2369363f;
    static constexpr float kDriveForce = 200000.0f;
    static constexpr float kDriveTorque = 20000.0f;
    static constexpr float kHandbrakeStiffness = 0.5f;
    static constexpr float kHandbrakeTorque = 35000.0f;
    static constexpr float kSteerAssist = 2000.0f;     // times (speed + 1): roll torque and side push
    static constexpr float kAirRollTorque = 20000.0f;
    static constexpr float kHopForce = 20000.0f;
    static constexpr float kHopLever = 4.0f;
    static constexpr float kWheelLiftForce = 2000.0f;  // on each wheel off the ground
    static constexpr float kRampShowDistance = 20.0f;
    static constexpr float kRampKickDistance = 2.0f;
    static constexpr float kRampKickForce = 100.0f;
    static constexpr float kRampKickLever = 4.0f;
    static constexpr float kSkidIntensity = 0.8f;
    static constexpr float kSkidAlignment = 0.98f;  // |travel · forward| below this is a skid

    engine::Vector3 angularVelocity;
    engine::Vector3 centerOfMass;  // body-local, given to the body at start
    float velocity = 0.0f;         // mph, from the body's displacement over the last step
    float RBVelocity = 0.0f;       // the body's speed scaled as mph at a step of 1/50 s
    float jumpDistance = 0.0f;
    engine::Vector3 jumpStart;
    bool wheelsUp = false;
    std::vector<Wheel> wheels;
    engine::Ref<engine::Rigidbody> body;
    float steerAngle = 0.0f;
    float currentTorque = 0.0f;
    engine::Ref<engine::GameObject> rampWheel;
    std::vector<engine::Ref<engine::Transform>> ramps;
    engine::Vector3 lastPosition;
    float lastTime = 0.0f;
    bool parked = true;
    bool hasDriver = false;

    void Start() override;
    void FixedUpdate() override;

private:
    void MeasureSpeed();
    void UpdateWheels();
    void TrackSkid(Wheel& wheel);
    void ApproachRamps();
    void AirborneControls();
    void GroundControls();
    void SetAllBrakes(float torque);
    // Lowers the rear wheels' sideways grip for the handbrake, or gives it back.
    void SetHandbrakeGrip(bool on);

    bool handbrakeOn_ = false;
    // Each wheel's sideways stiffness from before the handbrake, by wheel index.
    std::vector<float> gripStiffness_;
};
