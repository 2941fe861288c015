#pragma once
// A wheel of a vehicle: a ray-cast suspension and a tyre acting on the rigid
// body it is attached to (the nearest body on its object or a parent). Each
// physics step the wheel looks along its object's down axis from `center` for
// ground within suspensionDistance + radius; on ground the spring pushes the
// body up and the tyre drives (motorTorque / radius), brakes (up to
// brakeTorque / radius, holding the body still when that suffices) and
// resists sliding sideways, all limited by the friction curves times the load.
// The state read here (grounded, hit, rpm, pose) is that of the last step.
#include "platform/core/Behaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;

// Grip of a tyre against how fast its contact slides (metres per second): the
// full extremumValue up to extremumSlip, falling to asymptoteValue at
// asymptoteSlip and beyond; the value is a friction coefficient, scaled by stiffness.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    float Grip(float slip) const;
};

struct JointSpring {
    float spring = 35000.0f;  // newtons per metre of compression
    float damper = 4500.0f;   // newtons per metre per second
};

struct WheelHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;   // the tyre's rolling direction on the ground
    Vector3 sidewaysDir;
    float force = 0.0f;   // suspension load, newtons
    // Contact speed the tyre could not grip, m/s (0 while it grips): along
    // forwardDir (positive when spinning, negative when locked) and sideways.
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
};

class WheelCollider final : public Behaviour {
public:
    Vector3 center() const { return center_; }
    void set_center(Vector3 value) { center_ = value; }
    float radius() const { return radius_; }
    void set_radius(float value) { radius_ = value > 0.001f ? value : 0.001f; }
    float suspensionDistance() const { return suspensionDistance_; }
    void set_suspensionDistance(float value) { suspensionDistance_ = value > 0.0f ? value : 0.0f; }
    JointSpring suspensionSpring() const { return suspensionSpring_; }
    void set_suspensionSpring(JointSpring value) { suspensionSpring_ = value; }
    // Mass of the wheel, kilograms: how fast it spins up in the air.
    float mass() const { return mass_; }
    void set_mass(float value) { mass_ = value > 0.001f ? value : 0.001f; }
    WheelFrictionCurve forwardFriction() const { return forwardFriction_; }
    void set_forwardFriction(WheelFrictionCurve value) { forwardFriction_ = value; }
    WheelFrictionCurve sidewaysFriction() const { return sidewaysFriction_; }
    void set_sidewaysFriction(WheelFrictionCurve value) { sidewaysFriction_ = value; }

    float motorTorque() const { return motorTorque_; }
    void set_motorTorque(float value) { motorTorque_ = value; }
    float brakeTorque() const { return brakeTorque_; }
    void set_brakeTorque(float value) { brakeTorque_ = value < 0.0f ? 0.0f : value; }
    // Degrees about the object's up axis; positive turns right.
    float steerAngle() const { return steerAngle_; }
    void set_steerAngle(float value) { steerAngle_ = value; }

    bool isGrounded() const { return grounded_; }
    bool GetGroundHit(WheelHit& hit) const;
    // Revolutions per minute; positive rolls forwards.
    float rpm() const;
    // Where the wheel sits on its suspension and how it is turned (steer and spin).
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    Rigidbody* attachedRigidbody() const;

private:
    friend class PhysicsWorld;
    friend class WheelSolver;
    void OnEnable() final;
    void OnDisable() final;

    Vector3 center_;
    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    JointSpring suspensionSpring_;
    float mass_ = 20.0f;
    WheelFrictionCurve forwardFriction_{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;

    // State of the last step.
    bool grounded_ = false;
    WheelHit hit_;
    float suspensionLength_ = -1.0f;  // centre below the mount; negative until the first step
    float spinSpeed_ = 0.0f;          // radians per second
    float spinAngle_ = 0.0f;          // degrees
    bool registered_ = false;
};

}  // namespace engine
