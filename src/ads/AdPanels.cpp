/*
 * Builds in code the full-screen panels, dialogs and loading overlay that the ad controller uses.
 * Attach creates the two counters and the confirmation panel once, hidden, under the controller,
 * and stores them in its fields; the controller later activates them. When a count ends, the panel
 * calls back into the controller, which then shows or chooses an ad. Dialogs and the overlay are
 * prefabs instead: only a recipe is stored, and each instantiation builds a new object. The
 * overlay is not given to the controller but registered by name through RegisterResources,
 * separately from Attach.
 */
#include "ads/AdPanels.h"

#include "ads/AdController.h"
#include "ads/AdsCounter.h"
#include "ads/AdsLoadingOverlay.h"
#include "ads/RewardConfirmation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuild.h"

using namespace engine;

namespace {

// Above the game's own canvases.
constexpr int kSortingOrder = 100;
const Color kShade{0.0f, 0.0f, 0.0f, 0.75f};
const Color kButtonColor{0.2f, 0.45f, 0.85f, 1.0f};

// A full-screen canvas with a shaded background.
GameObject* FullScreenPanel(const std::string& name, Transform* parent)
{
    GameObject* go = UiBuild::Stretch(name, parent)->gameObject();
    go->AddComponent<Canvas>()->set_sortingOrder(kSortingOrder);
    go->AddComponent<Image>()->set_color(kShade);
    return go;
}

Text* Label(const std::string& name, Transform* parent, const std::string& text, Vector2 position, int size)
{
    return UiBuild::Label(name, parent, UiBuild::kCenter, position, {600.0f, 80.0f}, text, size);
}

Button* ButtonWithLabel(const std::string& name, Transform* parent, const std::string& text, Vector2 position)
{
    Button* button = UiBuild::Button(name, parent, UiBuild::kCenter, position, {220.0f, 70.0f}, kButtonColor);
    Label("Label", button->transform(), text, {0.0f, 0.0f}, 24);
    return button;
}

GameObject* Counter(const std::string& name, Transform* parent, float seconds, const std::string& caption)
{
    GameObject* go = FullScreenPanel(name, parent);
    // Hidden before the counter component is added and filled in, so the count cannot begin with
    // its duration, caption or label still unset.
    go->SetActive(false);
    auto* counter = go->AddComponent<AdsCounter>();
    counter->seconds = seconds;
    counter->caption = caption;
    // The label starts with the bare caption, and the counter component gets a pointer to it so
    // that it can update the text.
    counter->counterText = Label("Count", go->transform(), caption, {0.0f, 0.0f}, 36);
    return go;
}

}  // namespace

GameObject* AdPanels::BuildAdCounter(Transform* parent)
{
    GameObject* go = Counter("AdsCounterPanel", parent, kAdCounterSeconds, "Ad in ");
    go->GetComponent<AdsCounter>()->onCountEnd.AddListener([] {
        // The controller is looked up when the count ends rather than captured, so a controller
        // that has gone by then is simply skipped.
        if (AdController* ads = AdController::instance.get()) ads->ShowAdAfterTheCounter();
    });
    return go;
}

GameObject* AdPanels::BuildRewardCounter(Transform* parent)
{
    GameObject* go = Counter("RewardAdsCounter", parent, kRewardCounterSeconds, "Loading your reward ");
    go->GetComponent<AdsCounter>()->onCountEnd.AddListener([] {
        // Second half of a rewarded request: ShowRewardedAd or ShowRewardedInterstitialAdFunc
        // sends the request and opens this panel, and the end of the count picks from whatever has
        // loaded.
        if (AdController* ads = AdController::instance.get()) ads->CheckWhichAdToShow();
    });
    return go;
}

GameObject* AdPanels::BuildConfirmationPanel(Transform* parent)
{
    GameObject* go = FullScreenPanel("RewardConfirmationPanel", parent);
    go->SetActive(false);
    auto* confirmation = go->AddComponent<RewardConfirmation>();
    Label("Question", go->transform(), "Watch a short ad for your reward?", {0.0f, 80.0f}, 30);
    // The buttons are 220 wide and placed 130 to either side of the centre, so they span -240 to
    // -20 and 20 to 240 with a gap of 40. A width above 260 would make them overlap. The captured
    // component sits on the panel that also holds the buttons.
    ButtonWithLabel("Watch", go->transform(), "Watch", {-130.0f, -40.0f})->onClick.AddListener([confirmation] {
        confirmation->Confirm();
    });
    ButtonWithLabel("NoThanks", go->transform(), "No thanks", {130.0f, -40.0f})->onClick.AddListener([confirmation] {
        confirmation->Decline();
    });
    return go;
}

Prefab AdPanels::Dialog(const std::string& name, const std::string& message)
{
    // Name and message are captured by value because the recipe runs long after this call has
    // returned. Unlike the panels, the object is built active and without a parent, so it is
    // visible at once; ShowDialogue destroys it again.
    return Prefab{name, [name, message] {
                      GameObject* go = FullScreenPanel(name, nullptr);
                      Label("Message", go->transform(), message, {0.0f, 0.0f}, 32);
                      return go;
                  }};
}

Prefab AdPanels::LoadingOverlay()
{
    return Prefab{kLoadingOverlayResource, [] {
                      GameObject* go = FullScreenPanel(kLoadingOverlayResource, nullptr);
                      Label("Message", go->transform(), "Loading...", {0.0f, 0.0f}, 32);
                      // The lifetime is handed to the overlay's own component, whereas a dialog is
                      // timed by the controller's coroutine.
                      go->AddComponent<AdsLoadingOverlay>()->seconds = kLoadingOverlaySeconds;
                      return go;
                  }};
}

// Until this has run the panel fields may be null. The controller tests them before use, so a
// rewarded request would still load but no counter would lead on to CheckWhichAdToShow.
void AdPanels::Attach(AdController& controller)
{
    Transform* parent = controller.transform();
    controller.AdsCounterPanel = BuildAdCounter(parent);
    controller.RewardAdsCounter = BuildRewardCounter(parent);
    controller.RewardConfirmationPanel = BuildConfirmationPanel(parent);
    controller.internetNotAvailable = Dialog("InternetNotAvailable", "No internet connection");
    controller.rewardedAdNotAvailable = Dialog("RewardedAdNotAvailable", "No ad available right now. Try again later.");
}

void AdPanels::RegisterResources(ResourceRegistry& resources)
{
    // The same constant is the registry key, the prefab name and the object name, so code that
    // loads the overlay must use it too.
    resources.RegisterPrefab(kLoadingOverlayResource, LoadingOverlay());
}
