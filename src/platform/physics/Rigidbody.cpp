/*
 * Velocities, forces and torques are only recorded here, for the physics step to take up, while
 * position and rotation go straight to the transform and have no copy in the body. The relative
 * and at-position variants convert their input to world space and end in AddForce and AddTorque,
 * which sum per mode.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() { Engine::current().GetSystem<PhysicsWorld>().AddBody(*this); }

Vector3 Rigidbody::worldCenterOfMass() const { return transform()->position() + transform()->rotation() * centerOfMass_; }

void Rigidbody::set_velocity(Vector3 value)
{
    velocity_ = value;
    // Marks the value as assigned from outside, even when it equals the old one; the angular
    // velocity has its own flag, so setting one leaves the other alone.
    velocitySet_ = true;
}

void Rigidbody::set_angularVelocity(Vector3 value)
{
    angularVelocity_ = value;
    angularVelocitySet_ = true;
}

Vector3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::set_position(Vector3 value) { transform()->set_position(value); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::set_rotation(Quaternion value) { transform()->set_rotation(value); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) { force_[static_cast<int>(mode)] += force; }

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode)
{
    // The turning part is a true torque (or torque impulse) of the force the mode stands for.
    bool instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    // Mass is multiplied in here because the torque needs a real force: with mass 2, a
    // VelocityChange of 3 becomes an Impulse of 6, and the lever arm from the centre of mass is
    // crossed with that 6.
    bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    Vector3 actual = massless ? force * mass_ : force;
    ForceMode as = instant ? ForceMode::Impulse : ForceMode::Force;
    AddForce(actual, as);
    AddTorque(Vector3::Cross(position - worldCenterOfMass(), actual), as);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) { torque_[static_cast<int>(mode)] += torque; }

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

}  // namespace engine
