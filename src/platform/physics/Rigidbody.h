#pragma once
// Puts its object (and the colliders on it and its children) under the
// physics step. A dynamic body is moved by the simulation and writes its pose
// back to the transform after every step; setting the transform (or position
// and rotation here) teleports it. A kinematic body follows its transform and
// pushes dynamic bodies without being pushed. Switching between the two keeps
// the body's contacts; a body that turns dynamic starts at rest.
//
// Forces and torques gather until the next physics step and apply for that
// step: Force and Acceleration over the step, Impulse and VelocityChange at
// once; Acceleration and VelocityChange ignore the mass.
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody final : public Component {
public:
    Rigidbody();

    float mass() const { return mass_; }
    void set_mass(float value) { mass_ = value < 1e-7f ? 1e-7f : value; }
    // Linear and angular damping per second: speed falls by 1 / (1 + drag * dt) each step.
    float drag() const { return drag_; }
    void set_drag(float value) { drag_ = value < 0.0f ? 0.0f : value; }
    float angularDrag() const { return angularDrag_; }
    void set_angularDrag(float value) { angularDrag_ = value < 0.0f ? 0.0f : value; }
    bool useGravity() const { return useGravity_; }
    void set_useGravity(bool value) { useGravity_ = value; }
    bool isKinematic() const { return isKinematic_; }
    void set_isKinematic(bool value) { isKinematic_ = value; }
    // In the object's space (rotation and position, not scale); the origin by default.
    Vector3 centerOfMass() const { return centerOfMass_; }
    void set_centerOfMass(Vector3 value) { centerOfMass_ = value; }
    Vector3 worldCenterOfMass() const;

    Vector3 velocity() const { return velocity_; }
    void set_velocity(Vector3 value);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void set_angularVelocity(Vector3 value);

    Vector3 position() const;
    void set_position(Vector3 value);
    Quaternion rotation() const;
    void set_rotation(Quaternion value);
    // Moves the body to the pose in the next step (a kinematic body sweeps there,
    // pushing what is in the way); the transform takes it after that step.
    void MovePosition(Vector3 position) { movePosition_ = position; }
    void MoveRotation(Quaternion rotation) { moveRotation_ = rotation.normalized(); }

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

private:
    friend class PhysicsWorld;
    static constexpr int kModes = 4;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Vector3 centerOfMass_;

    Vector3 velocity_;
    Vector3 angularVelocity_;
    bool velocitySet_ = false;
    bool angularVelocitySet_ = false;
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
    Vector3 force_[kModes];   // by ForceMode, gathered until the next step
    Vector3 torque_[kModes];
};

}  // namespace engine
