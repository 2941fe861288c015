#pragma once
// Keeps its camera at a fixed distance behind the follow target of a
// virtual free-look camera, along its own forward.
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

class FreelookCamRotation : public engine::Behaviour {
public:
    // The orbit fields are kept with the rig's setup; only the target and the distance are used.
    float _mouseSensitivity = 3.0f;
    float _rotationY = 0.0f;
    float _rotationX = 0.0f;
    engine::Ref<engine::Transform> _target;
    float _distanceFromTarget = 3.0f;
    engine::Vector3 _currentRotation;
    engine::Vector3 _smoothVelocity;
    float _smoothTime = 0.2f;
    engine::Vector2 _rotationXMinMax{-40.0f, 40.0f};
    engine::Ref<engine::VirtualCamera> freeLookCam;

    void Start() override;
    void Update() override;
};
