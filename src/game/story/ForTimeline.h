#pragma once
// Hides the player and its HUD while its object (part of a cut-scene) is active.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"

class ForTimeline : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::CanvasGroup> PlayerCanvas;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPlayer(bool show);
};
