/*
 * Launches the car from the ground and steers its body in the air, choosing in each physics step
 * by what CarMotor last measured. FixedUpdate reads the input axes, then flies when wheelsUp is
 * set or pushes the car up when the motor's speed exceeds launchVelocity. Move is one flight
 * update, a chain of steps that hand results on through the fields: the angles feed the levelling,
 * the forward speed feeds drag, lift and torque, and the alignment of nose and velocity scales the
 * last two. The body comes from CarMotor in Start, and without it no force is applied.
 */
#include "game/vehicles/Aircraft.h"

#include <cmath>

#include "game/vehicles/CarMotor.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

using namespace engine;

void Aircraft::Start()
{
    lastPosition = transform()->position();
    carMotor = GetComponent<CarMotor>();
    if (carMotor) m_Rigidbody = carMotor->body;
    if (m_Rigidbody) {
        // Taken once, before any flight: CalculateDrag overwrites the body's drag in each update,
        // so reading it back later would pile one update's drag on the next.
        m_OriginalDrag = m_Rigidbody->drag();
        m_OriginalAngularDrag = m_Rigidbody->angularDrag();
    }
}

void Aircraft::FixedUpdate()
{
    RollInput = Input::GetAxis("Mouse X");
    PitchInput = Input::GetAxis("Mouse Y");
    AirBrakes = Input::GetKey(KeyCode::DownArrow);
    YawInput = Input::GetAxis("Horizontal");
    ThrottleInput = Input::GetAxis("Vertical");
    if (!carMotor || !m_Rigidbody) return;

    if (carMotor->wheelsUp) {
        Move(RollInput, PitchInput, YawInput, ThrottleInput, AirBrakes);
    } else if (carMotor->velocity > launchVelocity) {
        const Vector3 up = transform()->up();
        m_Rigidbody->AddForce(up * kLaunchForce * carMotor->velocity + up);
        m_Rigidbody->AddRelativeTorque({kLaunchPitchTorque, 0.0f, 0.0f});
    }
    // The parked flag makes CarMotor hold all the brakes from its next physics step, until a drive
    // key clears it.
    if (carMotor->velocity < kParkBelowMph) carMotor->parked = true;
    lastPosition = transform()->position();
}

void Aircraft::Move(float rollInput, float pitchInput, float yawInput, float throttleInput, bool airBrakes)
{
    RollInput = rollInput;
    PitchInput = pitchInput;
    YawInput = yawInput;
    ThrottleInput = throttleInput;
    AirBrakes = airBrakes;
    ClampInputs();
    if (!m_Rigidbody) return;

    // The order matters. AutoLevel needs the fresh angles, drag and lift need ForwardSpeed, and
    // both lift and torque need the m_AeroFactor that CalculateAerodynamicEffect sets.
    CalculateRollAndPitchAngles();
    AutoLevel();
    CalculateForwardSpeed();
    ControlThrottle();
    CalculateDrag();
    CalculateAerodynamicEffect();
    CalculateLinearForces();
    CalculateTorque();
    CalculateAltitude();
}

void Aircraft::ClampInputs()
{
    PitchInput = Mathf::Clamp(PitchInput, -1.0f, 1.0f);
    YawInput = Mathf::Clamp(YawInput, -1.0f, 1.0f);
    ThrottleInput = Mathf::Clamp(ThrottleInput, -1.0f, 1.0f);
}

void Aircraft::Immobilize() { m_Immobilized = true; }

void Aircraft::Reset() { m_Immobilized = false; }

void Aircraft::CalculateRollAndPitchAngles()
{
    Vector3 flatForward = transform()->forward();
    flatForward.y = 0.0f;
    flatForward.Normalize();
    // With the nose straight up or down (to within rounding) the attitude
    // cannot be told; keep the last angles.
    if (flatForward.sqrMagnitude() <= 0.0f) return;
    const Vector3 localFlatForward = transform()->InverseTransformDirection(flatForward);
    // The level direction is seen from the car's own axes, so a raised nose gives a negative
    // angle: 30 degrees up puts it at y -0.5, z 0.87, about -0.52 radians. The roll angle below is
    // positive when the right side is low.
    PitchAngle = std::atan2(localFlatForward.y, localFlatForward.z);
    const Vector3 flatRight = Vector3::Cross(Vector3::up(), flatForward);
    const Vector3 localFlatRight = transform()->InverseTransformDirection(flatRight);
    RollAngle = std::atan2(localFlatRight.y, localFlatRight.x);
}

void Aircraft::AutoLevel()
{
    m_BankedTurnAmount = std::sin(RollAngle);
    // Levelling acts on an axis only while its input is exactly zero. At a bank of 0.5 radians the
    // roll input becomes -0.1, and with a level nose the pitch input becomes about -0.115 (0.48
    // squared times 0.5), which lifts the nose through the turn.
    if (RollInput == 0.0f) RollInput = -RollAngle * m_AutoRollLevel;
    if (PitchInput == 0.0f) {
        PitchInput = -PitchAngle * m_AutoPitchLevel;
        PitchInput -= std::fabs(m_BankedTurnAmount * m_BankedTurnAmount * m_AutoTurnPitch);
    }
}

void Aircraft::CalculateForwardSpeed()
{
    const Vector3 localVelocity = transform()->InverseTransformDirection(m_Rigidbody->velocity());
    // Backward motion counts as zero; otherwise the squared speed in CalculateLinearForces would
    // give lift when sliding backwards.
    ForwardSpeed = std::fmax(0.0f, localVelocity.z);
}

void Aircraft::ControlThrottle()
{
    if (m_Immobilized) ThrottleInput = kImmobilizedThrottleInput;
    // The input changes the throttle rather than setting it: at 0.3 per second, full input takes
    // about 3.3 seconds from 0 to 1. The immobilised input of -0.5 takes about 6.7 seconds to
    // bring it back down.
    Throttle = Mathf::Clamp(Throttle + ThrottleInput * Time::deltaTime() * m_ThrottleChangeSpeed, 0.0f, 1.0f);
    EnginePower = Throttle * m_MaxEnginePower;
}

void Aircraft::CalculateDrag()
{
    float extraDrag = m_Rigidbody->velocity().magnitude() * m_DragIncreaseFactor;
    float drag = m_OriginalDrag + extraDrag;
    // Air brakes multiply the whole sum, so the body's original drag is tripled along with the
    // part that grows with speed.
    if (AirBrakes) drag *= m_AirBrakesEffect;
    m_Rigidbody->set_drag(drag);
    m_Rigidbody->set_angularDrag(m_OriginalAngularDrag * ForwardSpeed);
}

void Aircraft::CalculateAerodynamicEffect()
{
    const Vector3 velocity = m_Rigidbody->velocity();
    // A body at rest has no direction to compare with the nose; m_AeroFactor then keeps its last
    // value.
    if (velocity.magnitude() <= 0.0f) return;
    const Vector3 nose = transform()->forward();
    const float alignment = Vector3::Dot(nose, velocity.normalized());
    // Squaring makes the factor fall off quickly: 1 when flying along the nose, 0.25 at 60 degrees
    // off it, 0 when moving sideways.
    m_AeroFactor = alignment * alignment;
    // The share of the gap between velocity and nose closed in this step: at speed 50, full
    // alignment and a 0.02 s step it is 0.02. The clamp keeps the blend from passing the nose.
    const float k = Mathf::Clamp01(ForwardSpeed * m_AeroFactor * m_AerodynamicEffect * Time::deltaTime());
    const Vector3 newVelocity = velocity + (nose * ForwardSpeed - velocity) * k;
    m_Rigidbody->set_velocity(newVelocity);
    const Quaternion along = Quaternion::LookRotation(newVelocity, transform()->up());
    m_Rigidbody->set_rotation(
        Quaternion::Slerp(m_Rigidbody->rotation(), along, m_AerodynamicEffect * Time::deltaTime()));
}

void Aircraft::CalculateLinearForces()
{
    const Vector3 liftDirection = Vector3::Cross(m_Rigidbody->velocity(), transform()->right()).normalized();
    float zeroLiftFactor = 0.0f;
    // Lift fades in a straight line from full at standstill to none at m_ZeroLiftSpeed. At speed
    // 75 of 300 the factor is 0.75, so an aligned car gets 75 squared times 0.002 times 0.75,
    // about 8.4. A zero setting would divide by zero, so it gives no lift.
    if (m_ZeroLiftSpeed != 0.0f)
        zeroLiftFactor = Mathf::Clamp01((ForwardSpeed - m_ZeroLiftSpeed) / (0.0f - m_ZeroLiftSpeed));
    const float liftPower = ForwardSpeed * ForwardSpeed * m_Lift * zeroLiftFactor * m_AeroFactor;
    m_Rigidbody->AddForce(transform()->forward() * EnginePower + liftDirection * liftPower);
}

void Aircraft::CalculateTorque()
{
    const Vector3 torque = transform()->right() * (PitchInput * m_PitchEffect) +
                           transform()->up() * (YawInput * m_YawEffect) +
                           transform()->forward() * (-RollInput * m_RollEffect) +
                           transform()->up() * (m_BankedTurnAmount * m_BankedTurnEffect);
    // Without forward speed or alignment the inputs turn nothing. The banked term above yaws the
    // car toward its lower side.
    m_Rigidbody->AddTorque(torque * ForwardSpeed * m_AeroFactor);
}

void Aircraft::CalculateAltitude()
{
    RaycastHit hit;
    // The ray starts below the car, so the same depth is added back to the distance: a hit 25
    // under that start reads as 35.
    const Vector3 origin = transform()->position() + Vector3::down() * kAltitudeProbeDepth;
    if (Physics::Raycast(origin, Vector3::down(), hit))
        Altitude = hit.distance + kAltitudeProbeDepth;
    else
        Altitude = transform()->position().y;
}
