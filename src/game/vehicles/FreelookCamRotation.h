#pragma once
// Keeps its camera at a fixed distance behind the follow target of a
// virtual free-look camera, along its own forward.
#include "game/vehicles/OrbitCamera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Ref.h"

class FreelookCamRotation : public OrbitCamera {
public:
    // The orbit fields are kept with the rig's setup; only the target and the distance are used.
    engine::Ref<engine::VirtualCamera> freeLookCam;

    void Start() override;
    void Update() override;
};
