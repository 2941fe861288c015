#pragma once
// What the orbit cameras share: their setup round a target, and keeping the
// camera `_distanceFromTarget` behind it along the camera's own forward.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

class OrbitCamera : public engine::Behaviour {
public:
    float _mouseSensitivity = 3.0f;
    float _rotationY = 0.0f;
    float _rotationX = 0.0f;
    engine::Ref<engine::Transform> _target;
    float _distanceFromTarget = 3.0f;
    engine::Vector3 _currentRotation;
    engine::Vector3 _smoothVelocity;
    float _smoothTime = 0.2f;
    engine::Vector2 _rotationXMinMax{-40.0f, 40.0f};

protected:
    // Nothing moves while there is no target.
    void KeepBehindTarget();
};
