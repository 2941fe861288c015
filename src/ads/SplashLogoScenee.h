#pragma once
// The logo scene: starts an internet check and moves on to "Splash" after 6 s
// of game time, giving the ad layer time to start.
#include "platform/core/Behaviour.h"

class SplashLogoScenee : public engine::Behaviour {
public:
    static constexpr float kLogoSeconds = 6.0f;

    void Start() override;
    // Loads the scene "Splash".
    void ChangeScene();
};
