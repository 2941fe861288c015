#include "content/MainMenuScene.h"

#include <string>

#include "content/UiKit.h"
#include "core/ProgressKeys.h"
#include "game/progression/MainMenu.h"
#include "game/progression/ProgressionSceneConfig.h"
#include "platform/prefs/PlayerPrefs.h"

namespace content {

using namespace engine;

void MainMenuScene::Build()
{
    GameObject* canvas = UiKit::CanvasRoot("MainMenuCanvas", 0);
    Transform* root = canvas->transform();
    UiKit::Panel("Background", root, Color(0.12f, 0.18f, 0.28f, 1.0f));
    // The barrier's stripes across the top: the game's emblem.
    for (int i = 0; i < 8; ++i)
        UiKit::Box("Stripe", root, UiKit::kTop, {-560.0f + 160.0f * i, -40.0f}, {80, 24},
                   i % 2 ? UiKit::kStop : UiKit::kText)
            ->set_raycastTarget(false);
    UiKit::Label("Title", root, UiKit::kCenter, {0, 170}, {1000, 110}, "CHECKPOINT", 96, true)->set_color(UiKit::kAccent);
    UiKit::Label("Subtitle", root, UiKit::kCenter, {0, 90}, {1000, 50}, "Border officer on duty", 32);

    auto* menu = canvas->AddComponent<MainMenu>();
    Text* cash = UiKit::Label(kCashLabel, root, UiKit::kTopRight, {-150, -90}, {240, 50},
                              std::to_string(PlayerPrefs::GetInt(ProgressKeys::Cash)), 30, true);
    cash->set_alignment(TextAnchor::MiddleLeft);
    menu->cashText = cash;
    Text* cashCaption = UiKit::Label("CashCaption", root, UiKit::kTopRight, {-342, -90}, {120, 50}, "CASH", 24);
    cashCaption->set_alignment(TextAnchor::MiddleRight);
    cashCaption->set_color(UiKit::kAccent);

    Button* play = UiKit::Button(kPlayButton, root, UiKit::kCenter, {0, -60}, {320, 96}, UiKit::kGo, "PLAY", 44);
    Ref<MainMenu> self = menu;
    play->onClick.AddListener([self] {
        if (self) self->playLevel();
    });

    menu->LoadingScreen = UiKit::LoadingScreen(root, ProgressionSceneConfig::kMenuSliderMax, "Opening the checkpoint...");
}

}  // namespace content
