/*
 * Carries one interstitial-format ad from request to close, with the same code for both kinds; the
 * Kind table supplies the log texts and the controller members to call. Send creates the ad,
 * attaches its handlers and starts the load; the answer goes through Answered, and a show leads to
 * OnOpening, OnShowFailed or OnClosed. Each of these handlers first checks that its sender is
 * still the held ad, so late events of a replaced ad change nothing. Closing calls the kind's
 * request again, which starts the next round.
 */
#include "ads/FullScreenSlot.h"

#include "ads/AdCallbackBridge.h"
#include "ads/AdController.h"
#include "platform/core/Log.h"

using namespace engine;

// The values are positional, so their order must match the fields of Kind; two swapped log texts
// would still compile.
const FullScreenSlot::Kind FullScreenSlot::kStatic{
    "------ REQUESTING STATIC AD -------",
    "------ STATIC AD LOADED -------",
    "(------  LOAD FAILED STATIC AD ------",
    "(------ SHOWING STATIC AD ------",
    "(------ SHOWING FAILED STATIC AD ------",
    "(------ CLOSED STATIC AD ------",
    "(------ PAID EVENT STATIC AD ------",
    "STATIC",
    &AdController::StaticAdLoaded,
    &AdController::StaticAdLoadFailed,
    &AdController::StaticAdShowing,
    &AdController::StaticAdShowingFailed,
    &AdController::StaticAdClosed,
    &AdController::RequestAndLoadStaticlAd,
    true,
};

const FullScreenSlot::Kind FullScreenSlot::kInterstitial{
    "------ REQUESTING INTERSITIAL AD -------",
    "(------ INTERSTITIAL AD LOADED ------",
    "(------ LOAD FAILED INTERSTITIAL AD ------",
    "(------ SHOWING INTERSTITIAL AD ------",
    "(------ SHOWING FAILED INTERSTITIAL AD ------",
    "(------ CLOSED INTERSTITIAL AD ------",
    "(------ PAID EVENT INTERSTITIAL AD ------",
    "INTERSTITIAL",
    &AdController::VideoAdLoaded,
    &AdController::VideoAdLoadFailed,
    &AdController::VideoAdShowing,
    &AdController::VideoAdShowingFailed,
    &AdController::VideoAdClosed,
    &AdController::RequestAndLoadInterstitialAd,
    false,
};

void FullScreenSlot::Send(AdController& controller, const std::string& unit)
{
    Destroy();
    held.ad = InterstitialAd::Create(unit);
    // Handlers go on before Load, so no answer can arrive unheard.
    Attach(controller);
    held.requesting = true;
    held.ad->Load(AdRequest{});
}

void FullScreenSlot::Destroy()
{
    held.Drop();
    held.requesting = false;
}

void FullScreenSlot::ShowHeld()
{
    if (!held) return;
    held.requesting = false;
    AdConstants::IsAdWasShowing = true;
    held.ad->Show();
}

void FullScreenSlot::Attach(AdController& controller)
{
    const AdCallbackBridge bridge(controller);
    // Weak, because the ad stores these handlers: an owning pointer in them would keep the ad
    // alive through itself.
    const std::weak_ptr<InterstitialAd> from = held.ad;
    // A member pointer instead of this: the handler reaches the slot through the controller it is
    // given when it runs.
    const auto self = self_;
    InterstitialAd& ad = *held.ad;
    ad.OnAdLoaded.Add(bridge.Relay<>([self, from](AdController& c) { (c.*self).OnLoaded(c, from); }));
    ad.OnAdFailedToLoad.Add(
        bridge.Relay<AdError>([self, from](AdController& c, const AdError&) { (c.*self).OnLoadFailed(c, from); }));
    ad.OnAdOpening.Add(bridge.Relay<>([self, from](AdController& c) { (c.*self).OnOpening(c, from); }));
    ad.OnAdFailedToShow.Add(
        bridge.Relay<AdError>([self, from](AdController& c, const AdError&) { (c.*self).OnShowFailed(c, from); }));
    ad.OnAdClosed.Add(bridge.Relay<>([self, from](AdController& c) { (c.*self).OnClosed(c, from); }));
    if (controller.sendAdPaidEvents) {
        // Bound to the Kind object itself, so the paid handler does not depend on this slot.
        const Kind& kind = kind_;
        ad.OnAdPaid.Add(bridge.Relay<AdValue>([&kind, from](AdController&, const AdValue& value) {
            AdController::ReportPaid(from, value, kind.analytics, kind.paid);
        }));
    }
}

void FullScreenSlot::OnLoaded(AdController& controller, const std::weak_ptr<InterstitialAd>& from)
{
    if (!held.Holds(from)) return;
    Debug::Log(kind_.loaded);
    Answered(controller, kind_.loadedEvent);
}

void FullScreenSlot::OnLoadFailed(AdController& controller, const std::weak_ptr<InterstitialAd>& from)
{
    if (!held.Holds(from)) return;
    Debug::Log(kind_.loadFailed);
    // Lets the failed ad go before the event fires, so code reached from the event finds no held
    // ad to show.
    Destroy();
    Answered(controller, kind_.loadFailedEvent);
}

void FullScreenSlot::Answered(AdController& controller, Step event)
{
    // Set after a failed load too: it marks an answer, not a usable ad, which is what Ready tells.
    held.loaded = true;
    held.requesting = false;
    (controller.*event)();
    controller.AfterFullScreenResult(*this);
}

void FullScreenSlot::OnOpening(AdController& controller, const std::weak_ptr<InterstitialAd>& from)
{
    if (!held.Holds(from)) return;
    Debug::Log(kind_.showing);
    AdController::ReportAd(kind_.analytics);
    held.requesting = false;
    (controller.*kind_.showingEvent)();
}

void FullScreenSlot::OnShowFailed(AdController& controller, const std::weak_ptr<InterstitialAd>& from)
{
    if (!held.Holds(from)) return;
    Debug::Log(kind_.showFailed);
    held.requesting = false;
    (controller.*kind_.showFailedEvent)();
}

void FullScreenSlot::OnClosed(AdController& controller, const std::weak_ptr<InterstitialAd>& from)
{
    if (!held.Holds(from)) return;
    Debug::Log(kind_.closed);
    AdConstants::IsAdWasShowing = true;
    held.requesting = false;
    if (kind_.requestBeforeClosedEvent) (controller.*kind_.request)();
    (controller.*kind_.closedEvent)();
    if (!kind_.requestBeforeClosedEvent) (controller.*kind_.request)();
}
