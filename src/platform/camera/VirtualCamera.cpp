/*
 * Takes a new activation number on each enabling, and when posed moves the object to its follow
 * target before turning it to its look target, since the facing is measured from the new position.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/camera/CameraSystem.h"
#include "platform/core/Engine.h"

namespace engine {

void VirtualCamera::OnEnable() { activationOrder_ = Engine::current().GetSystem<CameraSystem>().NextActivationOrder(); }

void VirtualCamera::UpdatePose()
{
    Transform* self = transform();
    if (Transform* f = follow_.get(); f && bindToFollow) {
        self->set_position(f->position() + f->rotation() * followOffset);
        self->set_rotation(f->rotation());
    }
    if (Transform* target = lookAt_.get()) {
        Vector3 towards = target->position() - self->position();
        // A target at the camera's own position gives no direction, so the rotation stays.
        if (towards.sqrMagnitude() > 1e-10f) self->set_rotation(Quaternion::LookRotation(towards));
    }
}

}  // namespace engine
