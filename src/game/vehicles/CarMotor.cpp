/*
 * Drives the car in the physics step from the keyboard, and measures the speed and ground contact
 * that Aircraft reads. Each step first holds the brakes if parked, then, with a driver, reads the
 * steering, measures speed, updates the wheels and applies ramp help. The wheel pass settles
 * wheelsUp, which chooses between air and ground controls, so it has to come before them. The
 * state carried between steps is the last position and time, the motor torque, the skid strips and
 * the wheels' saved grip.
 */
#include "game/vehicles/CarMotor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "game/vehicles/Skidmarks.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

using namespace engine;

namespace {

// Matches the letters in any case and anywhere in the name, so BigRamp_02 counts.
bool NamesARamp(const std::string& name)
{
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("ramp") != std::string::npos;
}

}  // namespace

void CarMotor::Start()
{
    // Gravity belongs to the whole physics world, so this changes it for other bodies too, not
    // just the car.
    Physics::set_gravity({0.0f, kGravity, 0.0f});

    ramps.clear();
    // Collected once: ramps created after Start are not noticed, while ApproachRamps skips
    // references that have become empty.
    for (Transform* t : FindObjectsOfType<Transform>())
        if (NamesARamp(t->gameObject()->name)) ramps.emplace_back(t);

    lastTime = Time::fixedTime();
    lastPosition = transform()->position();
    if (body) body->set_centerOfMass(centerOfMass);

    Skidmarks* receiver = nullptr;
    if (GameObject* marks = GameObject::Find("Skidmarks")) receiver = marks->GetComponent<Skidmarks>();
    for (Wheel& wheel : wheels) {
        if (wheel.collider) wheel.lastPosition = wheel.collider->transform()->position();
        // -1 stands for no open skid strip, here and in TrackSkid.
        wheel.lastSkid = -1;
        if (receiver) wheel.skidmark = receiver;
    }

    if (rampWheel) {
        rampWheel->SetActive(true);
        rampWheel->SetActive(false);
    }
}

void CarMotor::FixedUpdate()
{
    // Comes before the driver test, so an empty parked car is still held.
    if (parked) SetAllBrakes(kParkedBrakeTorque);
    if (!hasDriver || !body) return;

    angularVelocity = body->angularVelocity();

    steerAngle = 0.0f;
    if (Input::GetKey(KeyCode::LeftArrow)) steerAngle = -kSteerDegrees;
    if (Input::GetKey(KeyCode::RightArrow)) steerAngle = kSteerDegrees;

    MeasureSpeed();

    // Airborne is assumed until TrackSkid finds a wheel touching the ground; one such wheel is
    // enough to clear it.
    wheelsUp = true;
    UpdateWheels();
    ApproachRamps();

    if (wheelsUp)
        AirborneControls();
    else
        GroundControls();
}

void CarMotor::MeasureSpeed()
{
    const float now = Time::fixedTime();
    const Vector3 position = transform()->position();
    const float dt = now - lastTime;
    // A step that took no time (the car started within this physics step)
    // says nothing about speed; dividing by it would poison the readings.
    if (dt > 0.0f) {
        // Speed comes from the distance covered: 0.5 m in 0.02 s is 25 m/s before the conversion
        // to mph. In the line below, dt and the 50 cancel out at a step of 0.02 s.
        velocity = (position - lastPosition).magnitude() / dt * kMetresPerSecondToMph;
        RBVelocity = body->velocity().magnitude() / dt / 50.0f * kMetresPerSecondToMph;
    }
    lastTime = now;
    lastPosition = position;
}

void CarMotor::UpdateWheels()
{
    for (Wheel& wheel : wheels) {
        WheelCollider* collider = wheel.collider.get();
        if (!collider) continue;
        // This torque was chosen by GroundControls in an earlier step, since that runs after the
        // wheels; the steering angle is from this step. In the air the torque keeps its last
        // value.
        if (wheel.drive) collider->set_motorTorque(currentTorque);
        if (wheel.steer) collider->set_steerAngle(steerAngle);
        if (!parked && wheel.wheelModel) {
            Vector3 position;
            Quaternion rotation;
            collider->GetWorldPose(position, rotation);
            wheel.wheelModel->set_position(position);
            wheel.wheelModel->set_rotation(rotation);
        }
        if (wheel.skidmark) TrackSkid(wheel);
    }
}

void CarMotor::TrackSkid(Wheel& wheel)
{
    WheelCollider& collider = *wheel.collider;
    WheelHit ground;
    if (!collider.GetGroundHit(ground)) {
        wheel.skidding = false;
        wheel.lastSkid = -1;
        return;
    }
    wheelsUp = false;
    wheel.hit = WheelContact{ground.point, ground.normal};
    const Vector3 position = collider.transform()->position();
    // A wheel standing still has no direction of travel, so it reads as sliding.
    const Vector3 travel = (wheel.lastPosition - position).normalized();
    // The travel vector points backwards, hence the absolute value: 1 is rolling straight, about
    // 0.71 is 45 degrees off and 0 is fully sideways. Below the limit the wheel counts as
    // skidding.
    if (std::fabs(Vector3::Dot(travel, collider.transform()->forward())) < kSkidAlignment) {
        wheel.skidding = true;
        // The returned value is passed back in on the next step, so the strip can continue;
        // rolling or losing the ground resets it to -1.
        wheel.lastSkid = wheel.skidmark->AddSkidMark(wheel.hit.point, wheel.hit.normal, kSkidIntensity, wheel.lastSkid);
    } else {
        wheel.skidding = false;
        wheel.lastSkid = -1;
    }
    wheel.lastPosition = position;
}

void CarMotor::ApproachRamps()
{
    const Vector3 position = transform()->position();
    for (const Ref<Transform>& ramp : ramps) {
        if (!ramp) continue;
        const float distance = Vector3::Distance(ramp->position(), position);
        // The helper wheel is shown by distance alone, whichever way the car is heading.
        if (rampWheel) rampWheel->SetActive(distance < kRampShowDistance);
        // The kick pushes the nose up: it acts ahead of the car, not at a fixed place in the world.
        if (distance < kRampKickDistance)
            body->AddForceAtPosition(transform()->up() * kRampKickForce,
                                     position + transform()->forward() * kRampKickLever);
    }
}

void CarMotor::AirborneControls()
{
    // Steering rolls the car in the air: the right key pushes its right side down, the left key
    // its left side.
    if (steerAngle > 1.0f) body->AddRelativeTorque({0.0f, 0.0f, -kAirRollTorque});
    if (steerAngle < -1.0f) body->AddRelativeTorque({0.0f, 0.0f, kAirRollTorque});
    // The hop lifts the car's right side, wherever in the world the car is.
    if (Input::GetKey(KeyCode::Space))
        body->AddForceAtPosition(transform()->up() * kHopForce,
                                 transform()->position() + transform()->right() * kHopLever);
    // A straight line from the last ground step, not the length of the path flown.
    jumpDistance = (transform()->position() - jumpStart).magnitude();
}

void CarMotor::SetHandbrakeGrip(bool on)
{
    // The rear wheels' own grip is kept while the handbrake is on and given back when it is let go.
    if (on) gripStiffness_.assign(wheels.size(), 0.0f);
    // gripStiffness_ runs parallel to wheels. The size test skips a wheel for which no grip was
    // saved, such as one added while the handbrake was on.
    for (size_t i = 0; i < wheels.size(); ++i) {
        Wheel& wheel = wheels[i];
        if (wheel.steer || !wheel.collider || i >= gripStiffness_.size()) continue;
        WheelFrictionCurve sideways = wheel.collider->sidewaysFriction();
        if (on) gripStiffness_[i] = sideways.stiffness;
        sideways.stiffness = on ? kHandbrakeStiffness : gripStiffness_[i];
        wheel.collider->set_sidewaysFriction(sideways);
    }
    handbrakeOn_ = on;
}

void CarMotor::GroundControls()
{
    const Vector3 forward = transform()->forward();
    const Vector3 right = transform()->right();
    const Vector3 up = transform()->up();

    // Cleared in each ground step, so letting go of the keys ends the drive. With both keys held
    // the two body forces cancel, but the reverse torque is set last and wins.
    currentTorque = 0.0f;
    if (Input::GetKey(KeyCode::UpArrow)) {
        body->AddForce(forward * kDriveForce);
        currentTorque = kDriveTorque;
        SetAllBrakes(0.0f);
        parked = false;
    }
    if (Input::GetKey(KeyCode::DownArrow)) {
        body->AddForce(forward * -kDriveForce);
        currentTorque = -kDriveTorque;
        SetAllBrakes(0.0f);
        parked = false;
    }
    const bool handbrake = Input::GetKey(KeyCode::B);
    // Called only on a change. Switching on twice would save the handbrake's own stiffness as the
    // wheels' normal grip, and the real value would be lost.
    if (handbrake != handbrakeOn_) SetHandbrakeGrip(handbrake);
    // Must follow the drive keys, which release every brake; this way the unsteered wheels stay
    // braked even under power.
    if (handbrake) {
        for (Wheel& wheel : wheels)
            if (!wheel.steer && wheel.collider) wheel.collider->set_brakeTorque(kHandbrakeTorque);
    }

    // The added 1 keeps some assistance at standstill: kSteerAssist itself at 0 mph, 31 times that
    // at 30.
    const float assist = kSteerAssist * (velocity + 1.0f);
    if (steerAngle > 1.0f) {
        body->AddRelativeTorque({0.0f, 0.0f, -assist});
        body->AddForce(right * assist);
    } else if (steerAngle < -1.0f) {
        body->AddRelativeTorque({0.0f, 0.0f, assist});
        body->AddForce(right * -assist);
    }

    // Reached only with some wheel on the ground: each wheel that hangs free gets an upward push
    // at its own corner, which tilts the body.
    for (Wheel& wheel : wheels)
        if (wheel.collider && !wheel.collider->isGrounded())
            body->AddForceAtPosition(up * kWheelLiftForce, wheel.collider->transform()->position());

    // Renewed in each ground step, so once the car leaves the ground it holds the take-off point
    // for AirborneControls.
    jumpStart = transform()->position();
}

// Covers the steered wheels too, unlike the handbrake.
void CarMotor::SetAllBrakes(float torque)
{
    for (Wheel& wheel : wheels)
        if (wheel.collider) wheel.collider->set_brakeTorque(torque);
}
