/*
 * Moves its own object, and the field of view of the Camera on it, to match the best virtual
 * camera. ManualUpdate does one step: Choose picks the camera, a change of choice records the
 * current pose and restarts the blend, and Apply writes either the target or a mix of both.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/camera/Camera.h"
#include "platform/camera/CameraSystem.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

namespace engine {

void CameraBrain::OnEnable() { Engine::current().GetSystem<CameraSystem>(); }

VirtualCamera* CameraBrain::Choose()
{
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : FindObjectsOfType<VirtualCamera>()) {
        // Higher priority wins, and among equals the one activated last.
        if (!best || v->Priority() > best->Priority() ||
            (v->Priority() == best->Priority() && v->activationOrder() > best->activationOrder()))
            best = v;
    }
    return best;
}

CameraBrain::Pose CameraBrain::Current() const
{
    // Without a Camera on the object, 60 fills the field of view, and Apply then writes only the
    // transform.
    const Camera* cam = GetComponent<Camera>();
    return {transform()->position(), transform()->rotation(), cam ? cam->fieldOfView() : 60.0f};
}

void CameraBrain::Apply(const Pose& pose)
{
    transform()->set_position(pose.position);
    transform()->set_rotation(pose.rotation);
    if (Camera* cam = GetComponent<Camera>()) cam->set_fieldOfView(pose.fieldOfView);
}

void CameraBrain::ManualUpdate()
{
    VirtualCamera* chosen = Choose();
    if (!chosen) {
        active_ = nullptr;
        showing_ = false;
        blendDuration_ = 0.0f;
        return;
    }
    // A switch in the middle of a blend starts from the mixed pose then on show, so the view does
    // not jump.
    if (!showing_ || chosen != active_.get()) {
        // From no virtual camera there is no view to blend from: the first one cuts in.
        blendFrom_ = Current();
        blendElapsed_ = 0.0f;
        blendDuration_ = showing_ ? defaultBlend : 0.0f;
        active_ = chosen;
        showing_ = true;
    }
    // Read anew on each update, so a blend follows a virtual camera that is itself moving.
    Pose target{chosen->transform()->position(), chosen->transform()->rotation(), chosen->fieldOfView()};
    if (!IsBlending()) {
        Apply(target);
        return;
    }
    blendElapsed_ += Time::deltaTime();
    float t = Mathf::SmoothStep(0.0f, 1.0f, blendElapsed_ / blendDuration_);
    Apply({Vector3::Lerp(blendFrom_.position, target.position, t),
           Quaternion::Slerp(blendFrom_.rotation, target.rotation, t),
           Mathf::Lerp(blendFrom_.fieldOfView, target.fieldOfView, t)});
}

}  // namespace engine
