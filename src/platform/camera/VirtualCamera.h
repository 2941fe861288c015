#pragma once
// A camera pose that competes for the main camera: the brain on the main
// camera shows the live virtual camera of highest Priority (on a tie, the one
// activated last). Live means enabled on an active object.
//
// Pose each frame, after LateUpdate: with a Follow target and bindToFollow,
// the target's position plus followOffset in the target's frame, and the
// target's rotation; otherwise the object's own transform (other components
// may move it). With a LookAt target the rotation then faces that target.
#include "platform/core/Behaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace engine {

class VirtualCamera final : public Behaviour {
public:
    int Priority() const { return priority_; }
    void set_Priority(int value) { priority_ = value; }
    Transform* Follow() const { return follow_.get(); }
    void set_Follow(Transform* target) { follow_ = target; }
    Transform* LookAt() const { return lookAt_.get(); }
    void set_LookAt(Transform* target) { lookAt_ = target; }
    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void set_fieldOfView(float degrees) { fieldOfView_ = degrees; }

    Vector3 followOffset{};
    bool bindToFollow = true;

    bool isLive() const { return isActiveAndEnabled(); }
    // Order of the last activation, for ties of priority.
    long long activationOrder() const { return activationOrder_; }

    // Places the object at this frame's pose (the camera module calls it after LateUpdate).
    void UpdatePose();

    void OnEnable() override;

private:
    int priority_ = 10;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    float fieldOfView_ = 60.0f;
    long long activationOrder_ = 0;
};

}  // namespace engine
