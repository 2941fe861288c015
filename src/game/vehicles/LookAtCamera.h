#pragma once
// Faces a camera (the main camera unless set): every frame, or only once at
// start with `lookOnlyOnAwake`.
#include "platform/camera/Camera.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class LookAtCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> lookAtCamera;
    bool lookOnlyOnAwake = false;

    void Start() override;
    void Update() override;
    void LookCam();
};
