#pragma once
// The point the cameras follow: it stands wherever its `target` is, so a
// rig can switch between bodies (the driver on foot, the car) by changing
// one reference.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class CameraTarget : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;

    // After the bodies moved (physics, animation), before the rigs place themselves:
    // the scene creates the camera target ahead of its cameras.
    void LateUpdate() override;
};
