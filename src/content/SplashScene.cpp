/*
 * Lays out the splash canvas in one pass: a background with the title, and over it two clear
 * panels that each carry their own message. Both panels are then handed to a single handler
 * component, which picks the screen to show.
 */
#include "content/SplashScene.h"

#include "ads/AppOpenSceneLoadingHandler.h"
#include "content/UiKit.h"

namespace content {

using namespace engine;

void SplashScene::Build()
{
    GameObject* canvas = UiKit::CanvasRoot("SplashCanvas", 0);
    Transform* root = canvas->transform();
    UiKit::Panel("Background", root, Color(0.12f, 0.18f, 0.28f, 1.0f));
    UiKit::Label("Title", root,
                 {.position = {0, 120}, .size = {1000, 110}, .text = "CHECKPOINT", .fontSize = 96, .bold = true})
        ->set_color(UiKit::kAccent);

    // Clear, like the panel after it, so the background and the title stay visible behind either
    // message.
    Image* appOpen = UiKit::Panel(kAppOpenLoading, root, Color::clear());
    UiKit::Label("Message", appOpen->transform(),
                 {.position = {0, -80}, .size = {900, 60}, .text = "Starting up...", .fontSize = 34});
    Image* normal = UiKit::Panel(kNormalLoading, root, Color::clear());
    UiKit::Label("Message", normal->transform(),
                 {.position = {0, -80}, .size = {900, 60}, .text = "Loading...", .fontSize = 34});
    // Decorative bar; the handler only swaps the two screens.
    UiKit::Box("Bar", normal->transform(), {.position = {0, -150}, .size = {600, 16}, .color = UiKit::kAccent})
        ->set_raycastTarget(false);

    // Added once both panels exist. It gets their game objects rather than their images, so
    // switching one takes its message along.
    auto* handler = canvas->AddComponent<AppOpenSceneLoadingHandler>();
    handler->AppOpenLoading = appOpen->gameObject();
    handler->NormalLoading = normal->gameObject();
}

}  // namespace content
