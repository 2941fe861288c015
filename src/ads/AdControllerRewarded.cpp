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
    // A refused request brings no result, so during start-up the chain is moved on to the static
    // request from here.
    if (UnitId(ANDROID_Rewarded, IOS_Rewarded).empty() || !AdConstants::GetInternetStatus() || rewarded_.held.requesting ||
        !AdConstants::showRewardedAd) {
        if (!isFirstAdsFlowdone) RequestAndLoadStaticlAd();
        return;
    }
    // When this returns true nothing is sent now. The result handlers below call
    // ReleaseDeferredFullScreen once neither rewarded format is still requesting.
    if (DeferWhileOtherGroupBusy(AdType::REWARDED, FullScreenGroupBusy())) return;
    Log("------ REQUESTING REWARDED AD -------");
    rewarded_.Send(*this, UnitId(ANDROID_Rewarded, IOS_Rewarded));
}

void AdController::RequestAndLoadRewardedInterstitialAd()
{
    if (UnitId(ANDROID_Rewarded_Interstitial, IOS_Rewarded_Interstitial).empty() || !AdConstants::GetInternetStatus() ||
        rewardedInterstitial_.held.requesting || !AdConstants::showRewardedInterstitialAd) {
        // Does the same as AfterRewardedInterstitialResult would during start-up, because a
        // refusal produces no result that could end that phase and set canShowAds.
        if (!isFirstAdsFlowdone) {
            isFirstAdsFlowdone = true;
            canShowAds = true;
        }
        return;
    }
    if (DeferWhileOtherGroupBusy(AdType::REWARDED_INTERSTITIAL, FullScreenGroupBusy())) return;
    Log("------ REQUESTING REWARDED INTERSTITIAL AD -------");
    rewardedInterstitial_.Send(*this, UnitId(ANDROID_Rewarded_Interstitial, IOS_Rewarded_Interstitial));
}

// ---- load results ----------------------------------------------------------

void AdController::AfterRewardedResult()
{
    // The start-up chain: a rewarded result passes on to the static request.
    if (!isFirstAdsFlowdone) return RequestAndLoadStaticlAd();
    // Whichever of the two formats finishes last does the release; the earlier one sees the other
    // still requesting and leaves it alone.
    if (!rewardedInterstitial_.held.requesting) ReleaseDeferredFullScreen();
}

void AdController::AfterRewardedInterstitialResult()
{
    if (!isFirstAdsFlowdone) {
        isFirstAdsFlowdone = true;
        canShowAds = true;
        return;
    }
    if (!rewarded_.held.requesting) ReleaseDeferredFullScreen();
}

// ---- the choice ------------------------------------------------------------

bool AdController::IsRewardedAdAvailable() const { return rewarded_.Ready(); }
bool AdController::IsRewardedAdIsAvailable() const { return IsRewardedAdAvailable(); }
// Tests only that an ad is held, whereas the rewarded format asks its slot through Ready().
bool AdController::IsRewardedInterstitialAdAvailable() const { return static_cast<bool>(rewardedInterstitial_.held.ad); }
bool AdController::IsRewardedInterstitialAdIsAvailable() const { return IsRewardedInterstitialAdAvailable(); }

// Runs when the reward counter ends and uses what has loaded by then. Example: "Rewarded" was
// asked for, both are held and the previous one shown was Rewarded. The first test fails, the
// second sees an interstitial at hand, and so the rewarded interstitial is shown. Had only the
// rewarded ad been held, it would be shown again despite the repeat.
void AdController::CheckWhichAdToShow()
{
    const bool rewarded = IsRewardedAdAvailable();
    const bool rewardedInterstitial = IsRewardedInterstitialAdAvailable();
    // With both at hand the formats alternate; with None the asked-for one goes first.
    if (RewardedAdTypeToShow == "Rewarded") {
        if (rewarded && (!rewardedInterstitial || AdConstants::previousRewardedAdShown != ShowState::Rewarded)) {
            rewarded_.ShowHeld();
        } else if (!rewardedInterstitial) {
            // Forgetting the last format lets the asked-for one go first the next time both are
            // held.
            AdConstants::previousRewardedAdShown = ShowState::None;
            showNoRewardedAdDialog();
        } else {
            rewardedInterstitial_.ShowHeld(*this);
        }
    } else if (RewardedAdTypeToShow == "RewardedInterstitial") {
        // Mirror of the branch above with the formats swapped; a change to the alternation has to
        // be made in both.
        if (rewardedInterstitial && (!rewarded || AdConstants::previousRewardedAdShown != ShowState::RewardedInterstitial)) {
            rewardedInterstitial_.ShowHeld(*this);
        } else if (!rewarded) {
            AdConstants::previousRewardedAdShown = ShowState::None;
            showNoRewardedAdDialog();
        } else {
            rewarded_.ShowHeld();
        }
    }
}

// ---- the reward decision ---------------------------------------------------

void AdController::QueueRewardDecision()
{
    // The queued work runs later, when the controller may be gone, so the reference is tested
    // again before the coroutine is started.
    Ref<AdController> self(this);
    Engine::current().GetSystem<MainThreadDispatcher>().Enqueue([self] {
        if (self) self->StartCoroutine(self->RewardDecision());
    });
}

Routine AdController::RewardDecision()
{
    // Real time: the decision also comes while the game is paused.
    co_await WaitForSecondsRealtime(delayForGaveReward);
    // sawRewarded is read only after the wait, so a reward signal that arrives shortly after the
    // close still counts, provided it comes within delayForGaveReward.
    if (AdConstants::sawRewarded) GaveReward();
    else CancelRewardedAd();
    // Cleared after either outcome; otherwise an earned reward would carry over to the next ad,
    // even one closed early.
    AdConstants::sawRewarded = false;
}

// ---- no ad -----------------------------------------------------------------

void AdController::showNoRewardedAdDialog()
{
    // Stopping the pending routine restarts the delay, so several failures in quick succession end
    // in one no-ad outcome, not one each.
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
    // Asked beforehand because ShowCrossPromo returns nothing and does nothing when it cannot
    // show; the player would then get neither a promotion nor the NoReward call.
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
    // An unset dialog prefab ends the routine quietly, which lets callers start it without
    // checking.
    if (!dialogue) co_return;
    Ref<GameObject> copy(Instantiate(dialogue, nullptr));
    co_await WaitForSeconds(kDialogueSeconds);
    // The copy may have been destroyed during the wait, so the reference is tested before it is
    // used.
    if (copy) Object::Destroy(copy.get());
}
