#include "platform/physics/WheelCollider.h"

#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

float WheelFrictionCurve::Grip(float slip) const
{
    float s = slip < 0.0f ? -slip : slip;
    float value = asymptoteValue;
    if (s <= extremumSlip)
        value = extremumValue;
    else if (s < asymptoteSlip)
        value = Mathf::LerpUnclamped(extremumValue, asymptoteValue, (s - extremumSlip) / (asymptoteSlip - extremumSlip));
    return value * stiffness;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const
{
    // Without ground the caller's hit is left untouched.
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

float WheelCollider::rpm() const { return spinSpeed_ * 60.0f / (2.0f * Mathf::PI); }

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const
{
    const Transform* t = transform();
    // Before the first step the length is negative, and the wheel is shown hanging at full
    // suspension travel.
    float length = suspensionLength_ < 0.0f ? suspensionDistance_ : suspensionLength_;
    position = t->TransformPoint(center_) - t->up() * length;
    // Read from right to left: the wheel spins about its axle, is then steered, and finally takes
    // the object's rotation.
    rotation = t->rotation() * Quaternion::AngleAxis(steerAngle_, Vector3::up()) *
               Quaternion::AngleAxis(spinAngle_, Vector3::right());
}

Rigidbody* WheelCollider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void WheelCollider::OnEnable() { Engine::current().GetSystem<PhysicsWorld>().SetWheelActive(*this, true); }

void WheelCollider::OnDisable()
{
    grounded_ = false;
    Engine::current().GetSystem<PhysicsWorld>().SetWheelActive(*this, false);
}

}  // namespace engine
