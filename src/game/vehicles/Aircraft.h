#pragma once
// Turns the car into a glider-plane while it is in the air. On the ground it
// only launches the car once the motor measures enough speed; while the
// motor reports every wheel off the ground it flies the car's body: thrust
// along the nose, lift growing with the square of the forward speed, drag
// growing with speed, torques from roll, pitch and yaw input, levelling when
// an input is released and a pull of the velocity toward the nose. Inputs
// are the pointer axes (roll, pitch), the keyboard axes (yaw, throttle) and
// the down arrow (air brakes). Runs in the physics step, beside the motor.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Rigidbody.h"

class CarMotor;

class Aircraft : public engine::Behaviour {
public:
    static constexpr float kLaunchForce = 4000.0f;    // per mph above the launch speed
    static constexpr float kLaunchPitchTorque = -10000.0f;
    static constexpr float kParkBelowMph = 0.01f;
    static constexpr float kImmobilizedThrottleInput = -0.5f;
    static constexpr float kAltitudeProbeDepth = 10.0f;

    float m_MaxEnginePower = 40.0f;
    float m_Lift = 0.002f;
    float m_ZeroLiftSpeed = 300.0f;
    float m_RollEffect = 1.0f;
    float m_PitchEffect = 1.0f;
    float m_YawEffect = 0.2f;
    float m_BankedTurnEffect = 0.5f;
    float m_AerodynamicEffect = 0.02f;
    float m_AutoTurnPitch = 0.5f;
    float m_AutoRollLevel = 0.2f;
    float m_AutoPitchLevel = 0.2f;
    float m_AirBrakesEffect = 3.0f;
    float m_ThrottleChangeSpeed = 0.3f;
    float m_DragIncreaseFactor = 0.001f;
    float Altitude = 0.0f;
    float Throttle = 0.0f;
    bool AirBrakes = false;
    float ForwardSpeed = 0.0f;
    float EnginePower = 0.0f;
    float RollAngle = 0.0f;   // radians
    float PitchAngle = 0.0f;  // radians
    float RollInput = 0.0f;
    float PitchInput = 0.0f;
    float YawInput = 0.0f;
    float ThrottleInput = 0.0f;
    float m_OriginalDrag = 0.0f;
    float m_OriginalAngularDrag = 0.0f;
    float m_AeroFactor = 0.0f;
    bool m_Immobilized = false;
    float m_BankedTurnAmount = 0.0f;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    engine::Ref<CarMotor> carMotor;
    float launchVelocity = 10.0f;  // mph, as the motor measures it
    engine::Vector3 lastPosition;

    float MaxEnginePower() const { return m_MaxEnginePower; }

    void Start() override;
    void FixedUpdate() override;

    // One flight update of the body.
    void Move(float rollInput, float pitchInput, float yawInput, float throttleInput, bool airBrakes);
    // Pitch, yaw and throttle input into -1..1; roll input is left as it is.
    void ClampInputs();
    // Bound to scene events: the throttle winds down while immobilised.
    void Immobilize();
    void Reset();

private:
    void CalculateRollAndPitchAngles();
    void AutoLevel();
    void CalculateForwardSpeed();
    void ControlThrottle();
    void CalculateDrag();
    void CalculateAerodynamicEffect();
    void CalculateLinearForces();
    void CalculateTorque();
    void CalculateAltitude();
};
