/*
 * Builds the hub and its HUD as a small object tree and links them. The canvas and its group
 * belong to the same object, so blocking the controls shows in blocked().
 */
#include "StoryHud.h"

#include "platform/core/GameObject.h"

using namespace engine;

namespace story_test {

StoryHud StoryHud::Build()
{
    StoryHud hud;
    GameObject* root = GameObject::Create("GameManager");
    GameObject* canvas = GameObject::Create("HudCanvas", root->transform());
    hud.controls = canvas->AddComponent<CanvasGroup>();
    hud.ui = root->AddComponent<UIManager>();
    hud.ui->canvas = canvas;
    hud.ui->canvasGroup = hud.controls.get();
    hud.hub = root->AddComponent<GameManager>();
    hud.hub->uIManager = hud.ui.get();
    return hud;
}

}  // namespace story_test
