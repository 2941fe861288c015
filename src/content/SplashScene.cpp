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
    UiKit::Label("Title", root, UiKit::kCenter, {0, 120}, {1000, 110}, "CHECKPOINT", 96, true)->set_color(UiKit::kAccent);

    Image* appOpen = UiKit::Panel(kAppOpenLoading, root, Color::clear());
    UiKit::Label("Message", appOpen->transform(), UiKit::kCenter, {0, -80}, {900, 60}, "Starting up...", 34);
    Image* normal = UiKit::Panel(kNormalLoading, root, Color::clear());
    UiKit::Label("Message", normal->transform(), UiKit::kCenter, {0, -80}, {900, 60}, "Loading...", 34);
    // Decorative bar; the handler only swaps the two screens.
    UiKit::Box("Bar", normal->transform(), UiKit::kCenter, {0, -150}, {600, 16}, UiKit::kAccent)->set_raycastTarget(false);

    auto* handler = canvas->AddComponent<AppOpenSceneLoadingHandler>();
    handler->AppOpenLoading = appOpen->gameObject();
    handler->NormalLoading = normal->gameObject();
}

}  // namespace content
