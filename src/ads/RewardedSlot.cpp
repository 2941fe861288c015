/*
 * Runs one rewarded ad from request to close. Send builds the ad, attaches handlers that reach
 * this slot through the controller, and starts the load; both load outcomes meet in Answered. The
 * handlers for loading, opening, earning, show failure and closing ignore an ad that is no longer
 * held. An earned reward only sets a shared flag, and closing asks the controller to queue its
 * reward decision. Unlike a failed load, a failed show or a close does not drop the ad here; the
 * next Send does.
 */
#include "ads/RewardedSlot.h"

#include "ads/AdCallbackBridge.h"
#include "ads/AdController.h"
#include "platform/core/Log.h"

using namespace engine;

void RewardedSlot::Send(AdController& controller, const std::string& unit)
{
    // The old ad goes first, so its late events no longer match held.ad.
    held.Drop();
    held.ad = RewardedAd::Create(unit);
    const AdCallbackBridge bridge(controller);
    // Weak, since the ad stores the handlers that capture it.
    const std::weak_ptr<RewardedAd> from = held.ad;
    RewardedAd& ad = *held.ad;
    ad.OnAdLoaded.Add(bridge.Relay<>([from](AdController& c) { c.rewarded_.OnLoaded(c, from); }));
    ad.OnAdFailedToLoad.Add(bridge.Relay<AdError>([from](AdController& c, const AdError&) { c.rewarded_.OnLoadFailed(c, from); }));
    ad.OnAdOpening.Add(bridge.Relay<>([from](AdController& c) { c.rewarded_.OnOpening(c, from); }));
    ad.OnAdFailedToShow.Add(bridge.Relay<AdError>([from](AdController& c, const AdError&) { c.rewarded_.OnShowFailed(c, from); }));
    ad.OnAdClosed.Add(bridge.Relay<>([from](AdController& c) { c.rewarded_.OnClosed(c, from); }));
    ad.OnUserEarnedReward.Add(bridge.Relay<Reward>([from](AdController& c, const Reward&) { c.rewarded_.OnEarned(c, from); }));
    if (controller.sendAdPaidEvents)
        ad.OnAdPaid.Add(bridge.Relay<AdValue>([from](AdController&, const AdValue& value) {
            AdController::ReportPaid(from, value, "REWARDED", "(------ PAID EVENT REWARDED AD ------");
        }));
    // Set before Load starts, so that it cannot overwrite the false an answer writes.
    held.requesting = true;
    ad.Load(AdRequest{});
}

void RewardedSlot::ShowHeld()
{
    // Must be called with an ad held, since held.ad is dereferenced below.
    held.requesting = false;
    AdConstants::IsAdWasShowing = true;
    held.ad->Show();
}

void RewardedSlot::OnLoaded(AdController& controller, const std::weak_ptr<RewardedAd>& from)
{
    if (!held.Holds(from)) return;
    Debug::Log("(------ REWARDED AD LOADED ------");
    Answered(controller, &AdController::RewardedAdLoaded);
}

void RewardedSlot::OnLoadFailed(AdController& controller, const std::weak_ptr<RewardedAd>& from)
{
    if (!held.Holds(from)) return;
    Debug::Log("(------ LOAD FAILED REWARDED AD ------");
    // Dropped before the event fires, so Ready is already false when the controller hears of the
    // failure.
    held.Drop();
    Answered(controller, &AdController::RewardedAdLoadFailed);
}

void RewardedSlot::Answered(AdController& controller, void (AdController::*event)())
{
    held.requesting = false;
    held.loaded = true;
    (controller.*event)();
    // Set after a failed load as well, and before AfterRewardedResult, so that step finds it true.
    controller.canShowAds = true;
    controller.AfterRewardedResult();
}

void RewardedSlot::OnOpening(AdController& controller, const std::weak_ptr<RewardedAd>& from)
{
    if (!held.Holds(from)) return;
    Debug::Log("(------ SHOWING REWARDED AD ------");
    AdController::ReportAd("REWARDED");
    // Without a rewarded-interstitial unit there is nothing to alternate with.
    if (!controller.UnitId(controller.ANDROID_Rewarded_Interstitial, controller.IOS_Rewarded_Interstitial).empty())
        AdConstants::previousRewardedAdShown = AdConstants::RewardedAdsShowState::Rewarded;
    controller.RewardedAdShowing();
    held.requesting = false;
}

void RewardedSlot::OnEarned(const AdController& controller, const std::weak_ptr<RewardedAd>& from)
{
    if (!held.Holds(from)) return;
    controller.Log("------ WATCHED REWARDED AD ------");
    AdConstants::sawRewarded = true;
}

void RewardedSlot::OnShowFailed(AdController& controller, const std::weak_ptr<RewardedAd>& from)
{
    if (!held.Holds(from)) return;
    Debug::Log("(------ SHOWING FAILED REWARDED AD ------");
    controller.NoRewardedAdAvailable();
    controller.RewardedAdShowingFailed();
    held.requesting = false;
}

void RewardedSlot::OnClosed(AdController& controller, const std::weak_ptr<RewardedAd>& from)
{
    if (!held.Holds(from)) return;
    Debug::Log("(------ CLOSED REWARDED AD ------");
    held.requesting = false;
    controller.QueueRewardDecision();
}
