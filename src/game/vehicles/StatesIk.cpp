/*
 * Sets the IK effectors of both hands when enabled and clears them when disabled. Pinning gives an
 * effector its target at full weight, and the arm bends are then derived from those targets.
 */
#include "game/vehicles/StatesIk.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

using namespace engine;

namespace {

void Pin(IKEffector& effector, Transform* target)
{
    effector.target = target;
    effector.positionWeight = 1.0f;
    effector.rotationWeight = 1.0f;
}

void Release(IKEffector& effector)
{
    effector.target = nullptr;
    effector.positionWeight = 0.0f;
    effector.rotationWeight = 0.0f;
}

}  // namespace

void StatesIk::OnEnable()
{
    if (!ik) return;
    if (leftHand) {
        Pin(ik->effector(IKLimb::LeftHand), leftHand->transform());
        Debug::Log("Left hand pinned to " + leftHand->name);
    }
    if (rightHandBool) {
        Pin(ik->effector(IKLimb::RightHand), rightHand ? rightHand->transform() : nullptr);
        Debug::Log("Right hand pinned to " + (rightHand ? rightHand->name : std::string("nothing")));
    }
    // Must follow the pinning, since the bends are read from the effector targets just set.
    SetTheSolver();
}

// Only the effectors are released; the bend directions keep their last values.
void StatesIk::OnDisable()
{
    if (!ik) return;
    Release(ik->effector(IKLimb::LeftHand));
    Release(ik->effector(IKLimb::RightHand));
}

void StatesIk::SetTheSolver()
{
    if (!ik) return;
    if (leftHandBool) {
        // The target's own left in world space, computed once per call, so a later turn of the
        // target needs another call.
        if (Transform* target = ik->effector(IKLimb::LeftHand).target.get())
            ik->bend(IKLimb::LeftHand).direction = target->rotation() * Vector3::left();
        Debug::Log("Left arm bend set");
    }
    if (rightHandBool) {
        if (Transform* target = ik->effector(IKLimb::RightHand).target.get())
            ik->bend(IKLimb::RightHand).direction = target->rotation() * Vector3::right();
        Debug::Log("Right arm bend set");
    }
}
