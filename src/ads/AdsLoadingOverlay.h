#pragma once
// The loading overlay of the resource "AdsLoadingUI": covers the screen for a
// moment of real time, then tells the ad controller it has finished and goes.
#include "platform/core/Behaviour.h"

class AdsLoadingOverlay : public engine::Behaviour {
public:
    // Real seconds the overlay stays up.
    float seconds = 1.0f;

    void Start() override;

private:
    engine::Routine Finish();
};
