#pragma once
// A short panel over a paused game: a loading text, then an OK text, and an
// OK button that resumes the game and closes the panel.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class IOSRateMenuSupportManager : public engine::Behaviour {
public:
    // How much faster than real time the loading timer runs down.
    static constexpr float kTimerRate = 1.2f;

    engine::Ref<engine::Text> txt_Loading;
    engine::Ref<engine::Text> txt_Ok;
    float timer = 1.0f;

    void Start() override;
    void Update() override;
    void okButtonCLicked();
};
