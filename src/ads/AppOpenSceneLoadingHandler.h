#pragma once
// The "Splash" scene: a loading screen while a first-start app-open ad may
// come, then the ordinary loading screen and the main menu.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class AppOpenSceneLoadingHandler : public engine::Behaviour {
public:
    static constexpr float kAppOpenLoadingSeconds = 6.0f;
    static constexpr float kNormalLoadingSeconds = 4.0f;

    // Shown while an app-open ad may come.
    engine::Ref<engine::GameObject> AppOpenLoading;
    // The ordinary loading screen.
    engine::Ref<engine::GameObject> NormalLoading;

    void Start() override;

private:
    engine::Routine FirstStart();
    engine::Routine LoadMainMenu();
};
