/*
 * Builds the menu's canvas and hands its working parts to the MainMenu component that runs them.
 * The background, stripes and titles come first; MainMenu is added next, so that the cash label,
 * the play button's listener and the loading screen can be tied to it as they are made.
 */
#include "content/MainMenuScene.h"

#include <string>

#include "content/PromoWidgets.h"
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
    // The stripes below start at -560 and step by 160, so the eighth is at 560 and the row is
    // centred. Odd ones take the stop colour, even ones the text colour.
    UiKit::Panel("Background", root, Color(0.12f, 0.18f, 0.28f, 1.0f));
    // The barrier's stripes across the top: the game's emblem.
    for (int i = 0; i < 8; ++i)
        UiKit::Box("Stripe", root,
                   {.anchor = UiKit::kTop,
                    .position = {-560.0f + 160.0f * i, -40.0f},
                    .size = {80, 24},
                    .color = i % 2 ? UiKit::kStop : UiKit::kText})
            ->set_raycastTarget(false);
    UiKit::Label("Title", root,
                 {.position = {0, 170}, .size = {1000, 110}, .text = "CHECKPOINT", .fontSize = 96, .bold = true})
        ->set_color(UiKit::kAccent);
    UiKit::Label("Subtitle", root,
                 {.position = {0, 90}, .size = {1000, 50}, .text = "Border officer on duty", .fontSize = 32});

    auto* menu = canvas->AddComponent<MainMenu>();
    Text* cash = UiKit::Label(kCashLabel, root,
                              {.anchor = UiKit::kTopRight,
                               .position = {-150, -90},
                               .size = {240, 50},
                               .text = std::to_string(PlayerPrefs::GetInt(ProgressKeys::Cash)),
                               .fontSize = 30,
                               .bold = true});
    // The amount is aligned left and its caption right, so the two keep facing each other however
    // many digits the amount has.
    cash->set_alignment(TextAnchor::MiddleLeft);
    menu->cashText = cash;
    Text* cashCaption = UiKit::Label(
        "CashCaption", root,
        {.anchor = UiKit::kTopRight, .position = {-342, -90}, .size = {120, 50}, .text = "CASH", .fontSize = 24});
    cashCaption->set_alignment(TextAnchor::MiddleRight);
    cashCaption->set_color(UiKit::kAccent);

    Button* play = UiKit::Button(
        kPlayButton, root,
        {.position = {0, -60}, .size = {320, 96}, .color = UiKit::kGo, .caption = "PLAY", .fontSize = 44});
    // The listener holds a Ref and tests it, so a press after the component is gone does nothing.
    Ref<MainMenu> self = menu;
    play->onClick.AddListener([self] {
        if (self) self->playLevel();
    });

    PromoWidgets::Image(root, UiKit::kBottomLeft, {170, 110});
    PromoWidgets::Video(root, UiKit::kBottomRight, {-170, 110});

    // MainMenu keeps the loading screen, whose slider maximum comes from the shared scene
    // settings.
    menu->LoadingScreen = UiKit::LoadingScreen(root, ProgressionSceneConfig::kMenuSliderMax, "Opening the checkpoint...");
}

}  // namespace content
