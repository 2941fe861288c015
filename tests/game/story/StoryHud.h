#pragma once
// The part of the gameplay scene the story components talk to: the hub and
// its HUD, whose canvas group shows whether the controls are blocked.
#include "game/progression/GameManager.h"
#include "game/progression/UIManager.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace story_test {

struct StoryHud {
    engine::Ref<GameManager> hub;
    engine::Ref<UIManager> ui;
    engine::Ref<engine::CanvasGroup> controls;

    // Builds the hub and the HUD in the scene being built.
    static StoryHud Build();
    // The HUD's controls are blocked (OffControls(true) was the last call).
    bool blocked() const { return ui->fadeState && !controls->interactable() && !controls->blocksRaycasts(); }
};

}  // namespace story_test
