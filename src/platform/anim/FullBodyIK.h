#pragma once
// Inverse kinematics for a character's four limbs: per limb an effector
// (target and weights), a bend direction or goal, and the limb's bones;
// plus a look-at target. Game code sets the data; the window asks for the
// solved limb poses to draw arms and legs reaching for their targets.
#include <array>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace engine {

enum class IKLimb { LeftHand, RightHand, LeftFoot, RightFoot };

struct IKEffector {
    Ref<Transform> target;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
};

// Which way the middle joint (elbow, knee) points: toward `goal` when one is
// set, blended by `weight` with `direction` (world space).
struct IKBend {
    Vector3 direction;
    Ref<Transform> goal;
    float weight = 0.0f;
};

struct IKLookAt {
    Ref<Transform> target;
    float weight = 0.0f;
};

// The limb's bones: shoulder or hip, elbow or knee, hand or foot.
struct IKLimbBones {
    Ref<Transform> upper;
    Ref<Transform> middle;
    Ref<Transform> end;
};

struct IKLimbPose {
    Vector3 upper;
    Vector3 middle;
    Vector3 end;
    Quaternion endRotation;
};

class FullBodyIK : public Behaviour {
public:
    IKEffector& effector(IKLimb limb) { return limbs_[Index(limb)].effector; }
    const IKEffector& effector(IKLimb limb) const { return limbs_[Index(limb)].effector; }
    IKBend& bend(IKLimb limb) { return limbs_[Index(limb)].bend; }
    const IKBend& bend(IKLimb limb) const { return limbs_[Index(limb)].bend; }
    IKLimbBones& bones(IKLimb limb) { return limbs_[Index(limb)].bones; }
    IKLookAt& lookAt() { return lookAt_; }
    const IKLookAt& lookAt() const { return lookAt_; }

    // Master weight over every effector, 0 to 1.
    float weight() const { return weight_; }
    void set_weight(float w) { weight_ = w < 0.0f ? 0.0f : (w > 1.0f ? 1.0f : w); }

    // The limb with its end pulled toward the effector's target (as far as
    // the bones reach) and its middle joint bent toward the bend direction.
    // Empty while any of the limb's bones is missing.
    std::optional<IKLimbPose> SolveLimb(IKLimb limb) const;

private:
    struct Limb {
        IKEffector effector;
        IKBend bend;
        IKLimbBones bones;
    };
    static size_t Index(IKLimb limb) { return static_cast<size_t>(limb); }

    std::array<Limb, 4> limbs_{};
    IKLookAt lookAt_;
    float weight_ = 1.0f;
};

}  // namespace engine
