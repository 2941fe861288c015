#pragma once
// An orbit camera: the pointer axes of the touch-input layer turn it round
// `_target` at a fixed distance, with a smoothed turn and a limited tilt.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

class CamRotation : public engine::Behaviour {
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

    void LateUpdate() override;
    // Bound to the settings screen's sensitivity slider.
    void mousesensivitycontrol(float value);
};
