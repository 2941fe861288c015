#pragma once
// Sits on a conversation's virtual camera: while the camera is live the
// brain moves the player's eye and sets its lens, so the eye's pose and
// field of view are kept when the camera goes live and given back when it
// goes off, and the player looks where, and as wide as, they looked before.
#include "platform/camera/Camera.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace content {

class EyeReturn final : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> eye;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool kept_ = false;
    engine::Vector3 position_;
    engine::Quaternion rotation_;
    float fieldOfView_ = 0.0f;
};

}  // namespace content
