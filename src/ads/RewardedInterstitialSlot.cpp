/*
 * Takes a rewarded interstitial from request through load answer and show to dismissal. The load
 * is a static call that hands over the ad only with its answer, so Send numbers the requests and
 * OnLoad accepts the latest number alone. Once an ad is held, its later handlers compare a weak
 * pointer with the held ad instead. An earned reward is noted in AdConstants, and dismissal has
 * the controller queue its reward decision. After a dismissal or a failed presentation the slot
 * lets its ad go and stays empty until another load succeeds.
 */
#include "ads/RewardedInterstitialSlot.h"

#include "ads/AdCallbackBridge.h"
#include "ads/AdController.h"
#include "platform/core/Log.h"

using namespace engine;

void RewardedInterstitialSlot::Send(AdController& controller, const std::string& unit)
{
    held.requesting = true;
    held.Drop();
    // Copied into the handler as the request's identity. If requests 1 and 2 are both pending,
    // request_ is 2, so answer 1 is turned away in OnLoad whichever comes first.
    const std::uint64_t request = ++request_;
    RewardedInterstitialAd::Load(
        unit, AdRequest{},
        AdCallbackBridge(controller).Relay<std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>>(
            [request](AdController& c, const std::shared_ptr<RewardedInterstitialAd>& ad, const std::optional<AdError>& error) {
                c.rewardedInterstitial_.OnLoad(c, request, ad, error);
            }));
}

void RewardedInterstitialSlot::ShowHeld(AdController& controller)
{
    // Must be called with an ad held, since held.ad is dereferenced below.
    held.requesting = false;
    AdConstants::IsAdWasShowing = true;
    const std::weak_ptr<RewardedInterstitialAd> from = held.ad;
    held.ad->Show(AdCallbackBridge(controller).Relay<Reward>(
        [from](AdController& c, const Reward&) { c.rewardedInterstitial_.OnEarned(c, from); }));
}

void RewardedInterstitialSlot::OnLoad(AdController& controller, std::uint64_t request, std::shared_ptr<RewardedInterstitialAd> ad,
                                      const std::optional<AdError>& error)
{
    if (request != request_) {
        // An answer to a request that a later one replaced.
        if (ad) ad->Destroy();
        // The flags stay as they are, since the later request may still be in flight.
        return;
    }
    // An answer with neither an error nor an ad counts as a failure too.
    if (error || !ad) {
        Debug::Log("(------ LOAD FAILED REWARDED INTERSTITIAL AD ------");
        held.Drop();
        Answered(controller, &AdController::RewardedInterstitialAdLoadFailed);
        return;
    }
    held.ad = ad;
    Debug::Log("(------ REWARDED INTERSTITIAL AD LOADED ------");
    Answered(controller, &AdController::RewardedInterstitialAdLoaded);
    // Uses the local pointer, which keeps the ad alive even if the event or the controller's
    // follow-up above has changed held.ad.
    Attach(controller, ad);
}

void RewardedInterstitialSlot::Answered(AdController& controller, void (AdController::*event)())
{
    held.loaded = true;
    held.requesting = false;
    (controller.*event)();
    controller.AfterRewardedInterstitialResult();
}

void RewardedInterstitialSlot::Attach(AdController& controller, const std::shared_ptr<RewardedInterstitialAd>& ad)
{
    const AdCallbackBridge bridge(controller);
    // Weak, so the ad's own handlers do not keep it alive.
    const std::weak_ptr<RewardedInterstitialAd> from = ad;
    ad->OnAdPresented.Add(bridge.Relay<>([from](AdController& c) { c.rewardedInterstitial_.OnPresented(c, from); }));
    ad->OnAdFailedToPresent.Add(
        bridge.Relay<AdError>([from](AdController& c, const AdError&) { c.rewardedInterstitial_.OnFailedToPresent(c, from); }));
    ad->OnAdDismissed.Add(bridge.Relay<>([from](AdController& c) { c.rewardedInterstitial_.OnDismissed(c, from); }));
    if (controller.sendAdPaidEvents)
        ad->OnAdPaid.Add(bridge.Relay<AdValue>([from](AdController&, const AdValue& value) {
            AdController::ReportPaid(from, value, "REWARDED_INTERSTITIAL", "(------ PAID EVENT REWARDED INTERSTITIAL AD ------");
        }));
}

void RewardedInterstitialSlot::OnPresented(AdController& controller, const std::weak_ptr<RewardedInterstitialAd>& from)
{
    if (!held.Holds(from)) return;
    Debug::Log("(------ SHOWING REWARDED INTERSTITIAL AD ------");
    AdController::ReportAd("REWARDED_INTERSTITIAL");
    AdConstants::previousRewardedAdShown = AdConstants::RewardedAdsShowState::RewardedInterstitial;
    controller.RewardedInterstitialAdShowing();
    held.requesting = false;
}

void RewardedInterstitialSlot::OnEarned(const AdController& controller, const std::weak_ptr<RewardedInterstitialAd>& from)
{
    if (!held.Holds(from)) return;
    controller.Log("------ WATCHED REWARDED INTERSTITIAL AD ------");
    // Only notes the reward; the decision is queued when the ad is dismissed.
    AdConstants::sawRewarded = true;
}

void RewardedInterstitialSlot::OnFailedToPresent(AdController& controller, const std::weak_ptr<RewardedInterstitialAd>& from)
{
    if (!held.Holds(from)) return;
    Debug::Log("(------ SHOWING FAILED REWARDED INTERSTITIAL AD ------");
    controller.NoRewardedAdAvailable();
    controller.RewardedInterstitialAdShowingFailed();
    // Only releases this pointer, without calling Destroy as Drop does; from here on Holds rejects
    // further events of this ad.
    held.ad.reset();
    held.requesting = false;
}

void RewardedInterstitialSlot::OnDismissed(AdController& controller, const std::weak_ptr<RewardedInterstitialAd>& from)
{
    if (!held.Holds(from)) return;
    Debug::Log("(------ CLOSED REWARDED INTERSTITIAL AD ------");
    held.requesting = false;
    AdConstants::IsAdWasShowing = true;
    controller.QueueRewardDecision();
    held.ad.reset();
}
