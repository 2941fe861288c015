#pragma once
// An orbit camera: the pointer axes of the touch-input layer turn it round
// `_target` at a fixed distance, with a smoothed turn and a limited tilt.
#include "game/vehicles/OrbitCamera.h"

class CamRotation : public OrbitCamera {
public:
    void LateUpdate() override;
    // Bound to the settings screen's sensitivity slider.
    void mousesensivitycontrol(float value);
};
