#pragma once
// The ad layer's screens, built from plain UI: the counter before a static or
// interstitial ad, the counter while a rewarded request loads, the reward
// confirmation panel, the no-internet and no-ad dialogs, and the loading
// overlay of the resource "AdsLoadingUI".
#include <string>

#include "platform/core/Prefab.h"

namespace engine {
class GameObject;
class ResourceRegistry;
class Transform;
}  // namespace engine

class AdController;

class AdPanels {
public:
    static constexpr const char* kLoadingOverlayResource = "AdsLoadingUI";
    // Real seconds of the two counters and the overlay.
    static constexpr float kAdCounterSeconds = 2.0f;
    static constexpr float kRewardCounterSeconds = 3.0f;
    static constexpr float kLoadingOverlaySeconds = 1.0f;

    // Builds the three panels under the controller's object (switched off)
    // and gives it the panels and the two dialogs.
    static void Attach(AdController& controller);
    // Registers the loading overlay under its resource path.
    static void RegisterResources(engine::ResourceRegistry& resources);

    // Each ends by calling the controller; they call nothing when it is gone.
    static engine::GameObject* BuildAdCounter(engine::Transform* parent);
    static engine::GameObject* BuildRewardCounter(engine::Transform* parent);
    static engine::GameObject* BuildConfirmationPanel(engine::Transform* parent);
    static engine::Prefab Dialog(const std::string& name, const std::string& message);
    static engine::Prefab LoadingOverlay();
};
