/*
 * Puts the ad layer's components on one object, then draws the logo canvas and gives it the splash
 * component. Build calls BuildAdController first, so the controller is in place before
 * SplashLogoScenee is added. BuildAdController does not look for an existing object, so a caller
 * that wants a single one must call it only once.
 */
#include "content/LogoScene.h"

#include "ads/AdController.h"
#include "ads/AdPanels.h"
#include "ads/SplashLogoScenee.h"
#include "content/UiKit.h"
#include "services/analytics/TrelixAnalysisManager.h"
#include "services/analytics/TrelixSessionTimeManager.h"
#include "services/device/BannerBgManager.h"
#include "services/device/GDPRScript.h"
#include "services/device/GarbageMemoryManager.h"
#include "services/promotion/CrossPromoManager.h"
#include "services/promotion/InappReviewManager.h"
#include "services/promotion/PluginCallbacksTest.h"

namespace content {

using namespace engine;

void LogoScene::BuildAdController()
{
    GameObject* go = GameObject::Create(kAdController);
    // Kept in a local because the controller, added last, takes this same component as its
    // analytics handler.
    auto* analytics = go->AddComponent<TrelixAnalysisManager>();
    go->AddComponent<TrelixSessionTimeManager>();
    go->AddComponent<CrossPromoManager>()->FetchCrossPromos();
    go->AddComponent<BannerBgManager>();
    go->AddComponent<InappReviewManager>();
    go->AddComponent<PluginCallbacksTest>();
    go->AddComponent<GDPRScript>();
    go->AddComponent<GarbageMemoryManager>();
    // Its per-installation values come from the settings' "ads" group.
    auto* controller = go->AddComponent<AdController>();
    // Set before AdPanels::Attach gets the controller, so the panels are attached to one that
    // already has its analytics.
    controller->analyticsHandler = analytics;
    // The counter before a full-screen ad, the reward panels and dialogs.
    AdPanels::Attach(*controller);
}

void LogoScene::Build()
{
    BuildAdController();

    GameObject* canvas = UiKit::CanvasRoot("LogoCanvas", 0);
    Transform* root = canvas->transform();
    UiKit::Panel("Background", root, Color(0.04f, 0.05f, 0.08f, 1.0f));
    Image* badge = UiKit::Box("Logo", root, {.position = {0, 60}, .size = {220, 220}, .color = UiKit::kAccent});
    UiKit::SetBadge(badge, UiKit::kAccent, UiKit::kStop, "Logo");
    UiKit::Label("Studio", root,
                 {.position = {0, -110}, .size = {900, 70}, .text = "CHECKPOINT GAMES", .fontSize = 48, .bold = true});
    // Added last, when the background, badge and studio name are already on the canvas.
    canvas->AddComponent<SplashLogoScenee>();
}

}  // namespace content
