/*
 * Turns the look and move axes into the body's yaw, its camera pivot's pitch and a walking step,
 * then sets the body's height from a ray cast. Awake settles the pivot before Update needs it;
 * without one the body still turns and walks. Update turns before it walks, so the step follows
 * this frame's heading, and FollowGround comes last because it casts from the new position.
 */
#include "platform/camera/FirstPersonController.h"

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

void FirstPersonController::Awake()
{
    if (cameraPivot) return;
    for (Transform* child : transform()->children()) {
        if (Camera* cam = child->gameObject()->GetComponentInChildren<Camera>(true)) {
            cameraPivot = cam->transform();
            return;
        }
    }
}

float FirstPersonController::pitch() const
{
    Transform* pivot = cameraPivot.get();
    if (!pivot) return 0.0f;
    float x = pivot->localEulerAngles().x;
    // Maps the upper half of a turn to negative angles, so 350 becomes -10 and can be clamped
    // against minPitch.
    return x > 180.0f ? x - 360.0f : x;
}

void FirstPersonController::Update()
{
    Transform* body = transform();
    body->Rotate(Vector3::up(), Input::GetAxis(lookXAxis) * lookSensitivity, false);
    if (Transform* pivot = cameraPivot.get()) {
        // Pushing the look up raises the view, which is a negative turn about the right axis.
        float p = Mathf::Clamp(pitch() - Input::GetAxis(lookYAxis) * lookSensitivity, minPitch, maxPitch);
        pivot->set_localRotation(Quaternion::Euler(p, 0.0f, 0.0f));
    }

    Vector3 forward = Vector3::ProjectOnPlane(body->forward(), Vector3::up()).normalized();
    Vector3 right = Vector3::ProjectOnPlane(body->right(), Vector3::up()).normalized();
    // The clamp keeps diagonals from being faster: axes of 1 and 1 would give a length of 1.41,
    // while a half deflection keeps its 0.5.
    Vector3 move = Vector3::ClampMagnitude(right * Input::GetAxis(moveXAxis) + forward * Input::GetAxis(moveYAxis), 1.0f);
    body->set_position(body->position() + move * (walkSpeed * Time::deltaTime()));
    if (followGround) FollowGround();
}

void FirstPersonController::FollowGround()
{
    Transform* body = transform();
    Vector3 feet = body->position() - Vector3::up() * heightAboveGround;
    RaycastHit hit;
    grounded_ = Physics::Raycast(feet + Vector3::up() * stepHeight, Vector3::down(), hit, stepHeight + snapDistance,
                                 groundLayers, false);
    if (grounded_) body->set_position({feet.x, hit.point.y + heightAboveGround, feet.z});
}

}  // namespace engine
