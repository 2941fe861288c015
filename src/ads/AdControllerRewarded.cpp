// The two rewarded formats: on-demand requests, the choice between the
// formats once loaded, the reward decision after a close, and the no-ad
// handling with its dialogs.
#include "ads/AdCallbackBridge.h"
#include "ads/AdController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/RewardedAd.h"
#include "platform/services/RewardedInterstitialAd.h"
#include "services/analytics/TrelixAnalysisManager.h"

using namespace engine;
using ShowState = AdConstants::RewardedAdsShowState;

namespace {

constexpr float kDialogueSeconds = 10.0f;

}  // namespace

// ---- requests --------------------------------------------------------------

void AdController::RequestAndLoadRewardedAd()
{
    if (UnitId(ANDROID_Rewarded, IOS_Rewarded).empty() || !AdConstants::GetInternetStatus() || rewarded_.requesting ||
        !AdConstants::showRewardedAd) {
        if (!isFirstAdsFlowdone) RequestAndLoadStaticlAd();
        return;
    }
    if (DeferWhileOtherGroupBusy(AdType::REWARDED, FullScreenGroupBusy())) return;
    SendRewardedRequest();
}

void AdController::RequestAndLoadRewardedInterstitialAd()
{
    if (UnitId(ANDROID_Rewarded_Interstitial, IOS_Rewarded_Interstitial).empty() || !AdConstants::GetInternetStatus() ||
        rewardedInterstitial_.requesting || !AdConstants::showRewardedInterstitialAd) {
        if (!isFirstAdsFlowdone) {
            isFirstAdsFlowdone = true;
            canShowAds = true;
        }
        return;
    }
    if (DeferWhileOtherGroupBusy(AdType::REWARDED_INTERSTITIAL, FullScreenGroupBusy()))
        return;
    SendRewardedInterstitialRequest();
}

void AdController::SendRewardedRequest()
{
    Log("------ REQUESTING REWARDED AD -------");
    rewarded_.Drop();
    rewarded_.ad = RewardedAd::Create(UnitId(ANDROID_Rewarded, IOS_Rewarded));
    const AdCallbackBridge bridge = Bridge();
    const std::weak_ptr<RewardedAd> from = rewarded_.ad;
    rewarded_.ad->OnAdLoaded.Add(bridge.Relay<>([from](AdController& c) { c.OnRewardedLoaded(from); }));
    rewarded_.ad->OnAdFailedToLoad.Add(bridge.Relay<AdError>([from](AdController& c, const AdError&) { c.OnRewardedLoadFailed(from); }));
    rewarded_.ad->OnAdOpening.Add(bridge.Relay<>([from](AdController& c) { c.OnRewardedOpening(from); }));
    rewarded_.ad->OnAdFailedToShow.Add(bridge.Relay<AdError>([from](AdController& c, const AdError&) { c.OnRewardedShowFailed(from); }));
    rewarded_.ad->OnAdClosed.Add(bridge.Relay<>([from](AdController& c) { c.OnRewardedClosed(from); }));
    rewarded_.ad->OnUserEarnedReward.Add(bridge.Relay<Reward>([from](AdController& c, const Reward&) { c.OnRewardedEarned(from); }));
    if (sendAdPaidEvents)
        rewarded_.ad->OnAdPaid.Add(bridge.Relay<AdValue>([from](AdController& c, const AdValue& value) { c.OnRewardedPaid(from, value); }));
    rewarded_.requesting = true;
    rewarded_.ad->Load(AdRequest{});
}

void AdController::SendRewardedInterstitialRequest()
{
    Log("------ REQUESTING REWARDED INTERSTITIAL AD -------");
    rewardedInterstitial_.requesting = true;
    rewardedInterstitial_.Drop();
    const std::uint64_t request = ++rewardedInterstitialRequest_;
    RewardedInterstitialAd::Load(
        UnitId(ANDROID_Rewarded_Interstitial, IOS_Rewarded_Interstitial), AdRequest{},
        Bridge().Relay<std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>>(
            [request](AdController& c, const std::shared_ptr<RewardedInterstitialAd>& ad, const std::optional<AdError>& error) {
                c.OnRewardedInterstitialLoad(request, ad, error);
            }));
}

// ---- load results ----------------------------------------------------------

void AdController::OnRewardedLoaded(const std::weak_ptr<RewardedAd>& from)
{
    if (!rewarded_.Holds(from)) return;
    Debug::Log("(------ REWARDED AD LOADED ------");
    rewarded_.requesting = false;
    rewarded_.loaded = true;
    RewardedAdLoaded();
    canShowAds = true;
    AfterRewardedResult();
}

void AdController::OnRewardedLoadFailed(const std::weak_ptr<RewardedAd>& from)
{
    if (!rewarded_.Holds(from)) return;
    Debug::Log("(------ LOAD FAILED REWARDED AD ------");
    rewarded_.Drop();
    rewarded_.requesting = false;
    rewarded_.loaded = true;
    RewardedAdLoadFailed();
    canShowAds = true;
    AfterRewardedResult();
}

void AdController::AfterRewardedResult()
{
    // The start-up chain: a rewarded result passes on to the static request.
    if (!isFirstAdsFlowdone) return RequestAndLoadStaticlAd();
    if (!rewardedInterstitial_.requesting) ReleaseDeferredFullScreen();
}

void AdController::OnRewardedInterstitialLoad(std::uint64_t request, std::shared_ptr<RewardedInterstitialAd> ad,
                                              const std::optional<AdError>& error)
{
    if (request != rewardedInterstitialRequest_) {
        // An answer to a request that a later one replaced.
        if (ad) ad->Destroy();
        return;
    }
    if (error || !ad) {
        Debug::Log("(------ LOAD FAILED REWARDED INTERSTITIAL AD ------");
        rewardedInterstitial_.Drop();
        rewardedInterstitial_.loaded = true;
        rewardedInterstitial_.requesting = false;
        RewardedInterstitialAdLoadFailed();
        AfterRewardedInterstitialResult();
        return;
    }
    rewardedInterstitial_.ad = ad;
    Debug::Log("(------ REWARDED INTERSTITIAL AD LOADED ------");
    rewardedInterstitial_.loaded = true;
    rewardedInterstitial_.requesting = false;
    RewardedInterstitialAdLoaded();
    AfterRewardedInterstitialResult();
    AttachRewardedInterstitialHandlers(ad);
}

void AdController::AfterRewardedInterstitialResult()
{
    if (!isFirstAdsFlowdone) {
        isFirstAdsFlowdone = true;
        canShowAds = true;
        return;
    }
    if (!rewarded_.requesting) ReleaseDeferredFullScreen();
}

void AdController::AttachRewardedInterstitialHandlers(const std::shared_ptr<RewardedInterstitialAd>& ad)
{
    const AdCallbackBridge bridge = Bridge();
    const std::weak_ptr<RewardedInterstitialAd> from = ad;
    ad->OnAdPresented.Add(bridge.Relay<>([from](AdController& c) { c.OnRewardedInterstitialPresented(from); }));
    ad->OnAdFailedToPresent.Add(
        bridge.Relay<AdError>([from](AdController& c, const AdError&) { c.OnRewardedInterstitialFailedToPresent(from); }));
    ad->OnAdDismissed.Add(bridge.Relay<>([from](AdController& c) { c.OnRewardedInterstitialDismissed(from); }));
    if (sendAdPaidEvents) {
        ad->OnAdPaid.Add(
            bridge.Relay<AdValue>([from](AdController& c, const AdValue& value) { c.OnRewardedInterstitialPaid(from, value); }));
    }
}

// ---- the choice ------------------------------------------------------------

bool AdController::IsRewardedAdAvailable() const { return rewarded_.ad && rewarded_.ad->IsLoaded(); }
bool AdController::IsRewardedAdIsAvailable() const { return IsRewardedAdAvailable(); }
bool AdController::IsRewardedInterstitialAdAvailable() const { return static_cast<bool>(rewardedInterstitial_.ad); }
bool AdController::IsRewardedInterstitialAdIsAvailable() const { return IsRewardedInterstitialAdAvailable(); }

void AdController::CheckWhichAdToShow()
{
    const bool rewarded = IsRewardedAdAvailable();
    const bool rewardedInterstitial = IsRewardedInterstitialAdAvailable();
    // With both at hand the formats alternate; with None the asked-for one goes first.
    if (RewardedAdTypeToShow == "Rewarded") {
        if (rewarded && (!rewardedInterstitial || AdConstants::previousRewardedAdShown != ShowState::Rewarded)) {
            ShowHeldRewardedAd();
        } else if (!rewardedInterstitial) {
            AdConstants::previousRewardedAdShown = ShowState::None;
            showNoRewardedAdDialog();
        } else {
            ShowHeldRewardedInterstitialAd();
        }
    } else if (RewardedAdTypeToShow == "RewardedInterstitial") {
        if (rewardedInterstitial && (!rewarded || AdConstants::previousRewardedAdShown != ShowState::RewardedInterstitial)) {
            ShowHeldRewardedInterstitialAd();
        } else if (!rewarded) {
            AdConstants::previousRewardedAdShown = ShowState::None;
            showNoRewardedAdDialog();
        } else {
            ShowHeldRewardedAd();
        }
    }
}

void AdController::ShowHeldRewardedAd()
{
    rewarded_.requesting = false;
    AdConstants::IsAdWasShowing = true;
    rewarded_.ad->Show();
}

void AdController::ShowHeldRewardedInterstitialAd()
{
    rewardedInterstitial_.requesting = false;
    AdConstants::IsAdWasShowing = true;
    const std::weak_ptr<RewardedInterstitialAd> from = rewardedInterstitial_.ad;
    rewardedInterstitial_.ad->Show(
        Bridge().Relay<Reward>([from](AdController& c, const Reward&) { c.OnRewardedInterstitialEarned(from); }));
}

// ---- while and after the ad is shown ---------------------------------------

void AdController::OnRewardedOpening(const std::weak_ptr<RewardedAd>& from)
{
    if (!rewarded_.Holds(from)) return;
    Debug::Log("(------ SHOWING REWARDED AD ------");
    ReportAd("REWARDED");
    // Without a rewarded-interstitial unit there is nothing to alternate with.
    if (!UnitId(ANDROID_Rewarded_Interstitial, IOS_Rewarded_Interstitial).empty())
        AdConstants::previousRewardedAdShown = ShowState::Rewarded;
    RewardedAdShowing();
    rewarded_.requesting = false;
}

void AdController::OnRewardedEarned(const std::weak_ptr<RewardedAd>& from)
{
    if (!rewarded_.Holds(from)) return;
    Log("------ WATCHED REWARDED AD ------");
    AdConstants::sawRewarded = true;
}

void AdController::OnRewardedShowFailed(const std::weak_ptr<RewardedAd>& from)
{
    if (!rewarded_.Holds(from)) return;
    Debug::Log("(------ SHOWING FAILED REWARDED AD ------");
    NoRewardedAdAvailable();
    RewardedAdShowingFailed();
    rewarded_.requesting = false;
}

void AdController::OnRewardedClosed(const std::weak_ptr<RewardedAd>& from)
{
    if (!rewarded_.Holds(from)) return;
    Debug::Log("(------ CLOSED REWARDED AD ------");
    rewarded_.requesting = false;
    QueueRewardDecision();
}

void AdController::OnRewardedPaid(const std::weak_ptr<RewardedAd>& from, const AdValue& value)
{
    const std::shared_ptr<RewardedAd> ad = from.lock();
    if (!ad) return;
    Debug::Log("(------ PAID EVENT REWARDED AD ------");
    if (TrelixAnalysisManager* analytics = Analytics()) analytics->PaidAdAnalytics("REWARDED", ad->GetResponseInfo(), value);
}

void AdController::OnRewardedInterstitialPresented(const std::weak_ptr<RewardedInterstitialAd>& from)
{
    if (!rewardedInterstitial_.Holds(from)) return;
    Debug::Log("(------ SHOWING REWARDED INTERSTITIAL AD ------");
    ReportAd("REWARDED_INTERSTITIAL");
    AdConstants::previousRewardedAdShown = ShowState::RewardedInterstitial;
    RewardedInterstitialAdShowing();
    rewardedInterstitial_.requesting = false;
}

void AdController::OnRewardedInterstitialEarned(const std::weak_ptr<RewardedInterstitialAd>& from)
{
    if (!rewardedInterstitial_.Holds(from)) return;
    Log("------ WATCHED REWARDED INTERSTITIAL AD ------");
    AdConstants::sawRewarded = true;
}

void AdController::OnRewardedInterstitialFailedToPresent(const std::weak_ptr<RewardedInterstitialAd>& from)
{
    if (!rewardedInterstitial_.Holds(from)) return;
    Debug::Log("(------ SHOWING FAILED REWARDED INTERSTITIAL AD ------");
    NoRewardedAdAvailable();
    RewardedInterstitialAdShowingFailed();
    rewardedInterstitial_.ad.reset();
    rewardedInterstitial_.requesting = false;
}

void AdController::OnRewardedInterstitialDismissed(const std::weak_ptr<RewardedInterstitialAd>& from)
{
    if (!rewardedInterstitial_.Holds(from)) return;
    Debug::Log("(------ CLOSED REWARDED INTERSTITIAL AD ------");
    rewardedInterstitial_.requesting = false;
    AdConstants::IsAdWasShowing = true;
    QueueRewardDecision();
    rewardedInterstitial_.ad.reset();
}

void AdController::OnRewardedInterstitialPaid(const std::weak_ptr<RewardedInterstitialAd>& from, const AdValue& value)
{
    const std::shared_ptr<RewardedInterstitialAd> ad = from.lock();
    if (!ad) return;
    Debug::Log("(------ PAID EVENT REWARDED INTERSTITIAL AD ------");
    if (TrelixAnalysisManager* analytics = Analytics())
        analytics->PaidAdAnalytics("REWARDED_INTERSTITIAL", ad->GetResponseInfo(), value);
}

// ---- the reward decision ---------------------------------------------------

void AdController::QueueRewardDecision()
{
    Ref<AdController> self(this);
    Engine::current().GetSystem<MainThreadDispatcher>().Enqueue([self] {
        if (self) self->StartCoroutine(self->RewardDecision());
    });
}

Routine AdController::RewardDecision()
{
    // Real time: the decision also comes while the game is paused.
    co_await WaitForSecondsRealtime(delayForGaveReward);
    if (AdConstants::sawRewarded) GaveReward();
    else CancelRewardedAd();
    AdConstants::sawRewarded = false;
}

// ---- no ad -----------------------------------------------------------------

void AdController::showNoRewardedAdDialog()
{
    if (noRewardRoutine_) StopCoroutine(noRewardRoutine_);
    noRewardRoutine_ = StartCoroutine(NoRewardedAdAfterDelay());
}

Routine AdController::NoRewardedAdAfterDelay()
{
    co_await WaitForSecondsRealtime(delayForNoReward);
    NoRewardedAdAvailable();
}

void AdController::NoRewardedAdAvailable()
{
    if (CanShowCrossPromotions()) {
        // A rewarded cross-promotion grants the reward itself when it closes.
        ShowCrossPromo(true);
        return;
    }
    ReportAd("NO_REWARD");
    Log("------ NO REWARDED AD AVAILABLE -------");
    NoReward();
}

void AdController::RewardedAdNotAvailable()
{
    if (AdConstants::isInternetReachable()) {
        Debug::Log("Ad Not Available");
        StartCoroutine(ShowDialogue(rewardedAdNotAvailable));
    } else {
        Debug::Log("Internet Not Available");
        StartCoroutine(ShowDialogue(internetNotAvailable));
    }
}

Routine AdController::ShowDialogue(Prefab dialogue)
{
    if (!dialogue) co_return;
    Ref<GameObject> copy(Instantiate(dialogue, nullptr));
    co_await WaitForSeconds(kDialogueSeconds);
    if (copy) Object::Destroy(copy.get());
}
