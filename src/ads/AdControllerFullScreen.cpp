// Static and interstitial ads: requests, the start-up load chain, the
// deferred-load list shared with the rewarded group, and the counter before
// a static or interstitial ad. Each kind's own steps are its FullScreenSlot's.
#include <algorithm>

#include "ads/AdController.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedAd.h"

using namespace engine;

namespace {

// Requests and shows static and interstitial ads, each through its own FullScreenSlot. Until
// isFirstAdsFlowdone is set, a static result or refusal starts the interstitial request. After
// that, a request made while the rewarded group is busy is parked in methodstobeloaded, and the
// end of the other group's loads releases it. Showing takes two steps: a ready ad only sets
// adtypeToShow and opens the counter panel, and ShowAdAfterTheCounter then presents it.
bool Contains(const std::vector<AdController::AdType>& list, AdController::AdType type)
{
    return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace

// ---- request scheduling ----------------------------------------------------

bool AdController::DeferWhileOtherGroupBusy(AdType type, bool otherGroupInFlight)
{
    // Before the start-up chain ends, requests pass the baton instead.
    if (!isFirstAdsFlowdone) return false;
    if (otherGroupInFlight) {
        // The check keeps a type at most once in the list: three calls during one busy spell lead
        // to one request later.
        if (!Contains(methodstobeloaded, type)) methodstobeloaded.push_back(type);
        return true;
    }
    // A request that goes ahead now also cancels its own parked entry, which would otherwise send
    // it a second time at the next release.
    std::erase(methodstobeloaded, type);
    return false;
}

// Each deferred type leaves the list before its request is sent again.
void AdController::ReleaseDeferredRewarded()
{
    // std::erase returns how many entries it removed, so 0 means the type was not waiting. Since
    // the entry is already gone, the request may park itself again without being lost.
    if (std::erase(methodstobeloaded, AdType::REWARDED)) RequestAndLoadRewardedAd();
    if (std::erase(methodstobeloaded, AdType::REWARDED_INTERSTITIAL)) RequestAndLoadRewardedInterstitialAd();
}

void AdController::ReleaseDeferredFullScreen()
{
    if (std::erase(methodstobeloaded, AdType::STATIC)) RequestAndLoadStaticlAd();
    if (std::erase(methodstobeloaded, AdType::INTERSTITIAL)) RequestAndLoadInterstitialAd();
}

// ---- static and interstitial requests --------------------------------------

void AdController::RequestAndLoadStaticlAd()
{
    if (UnitId(ANDROID_Static, IOS_Static).empty() || !AdConstants::GetInternetStatus() || !AdConstants::showStaticAd) {
        staticSlot_.held.requesting = false;
        // A refused static request must still hand over during start-up, or the interstitial would
        // never get its turn in the chain.
        if (!isFirstAdsFlowdone) RequestAndLoadInterstitialAd();
        return;
    }
    // Tested apart from the refusals above, because a load in flight will hand over through its
    // own result.
    if (staticSlot_.held.requesting) return;
    if (DeferWhileOtherGroupBusy(AdType::STATIC, RewardedGroupBusy())) return;
    Log(FullScreenSlot::kStatic.requesting);
    staticSlot_.Send(*this, UnitId(ANDROID_Static, IOS_Static));
}

void AdController::RequestAndLoadInterstitialAd()
{
    // A refusal here passes nothing on, since the interstitial is the last link of the start-up
    // chain.
    if (UnitId(ANDROID_Interstitial, IOS_Interstitial).empty() || !AdConstants::GetInternetStatus() ||
        interstitialSlot_.held.requesting || !AdConstants::showInterstitialAd)
        return;
    if (DeferWhileOtherGroupBusy(AdType::INTERSTITIAL, RewardedGroupBusy())) return;
    Log(FullScreenSlot::kInterstitial.requesting);
    interstitialSlot_.Send(*this, UnitId(ANDROID_Interstitial, IOS_Interstitial));
}

void AdController::DestroyStaticAd() { staticSlot_.Destroy(); }

void AdController::DestroyInterstitialAd() { interstitialSlot_.Destroy(); }

bool AdController::IsStaticAdAvailable() const { return static_cast<bool>(staticSlot_.held); }
bool AdController::IsStaticAdIsAvailable() const { return static_cast<bool>(staticSlot_.held); }
bool AdController::IsInterstitialAdAvailable() const { return static_cast<bool>(interstitialSlot_.held); }
bool AdController::IsInterstitialAdIsAvailable() const { return static_cast<bool>(interstitialSlot_.held); }

void AdController::AfterFullScreenResult(const FullScreenSlot& slot)
{
    // The slot is recognised by its address, so callers must pass the controller's own member and
    // not a copy.
    const bool isStatic = &slot == &staticSlot_;
    if (!isFirstAdsFlowdone) {
        // The start-up chain: static, then interstitial, then the chain ends.
        if (isStatic) RequestAndLoadInterstitialAd();
        return;
    }
    const FullScreenSlot& partner = isStatic ? interstitialSlot_ : staticSlot_;
    // Parked rewarded requests wait for both slots. If static answers while the interstitial is
    // still loading, nothing is released; the interstitial's answer then finds static idle and
    // releases them.
    if (!partner.held.requesting) ReleaseDeferredRewarded();
}

// ---- showing ---------------------------------------------------------------

void AdController::ShowStaticAd(bool)
{
    // Set even when no ad is ready, because OnAdLoadingComplete reads it to decide which show to
    // try again.
    cur_AdType = AdType::STATIC;
    if (staticSlot_.Ready()) {
        adtypeToShow = "Static";
        EnableCounterBeforeAd();
        return;
    }
    Log("------ STATIC AD IS NOT READY YET -------");
    ShowCrossPromo(false);
    RequestAndLoadStaticlAd();
}

void AdController::ShowInterstitialAd(bool)
{
    cur_AdType = AdType::INTERSTITIAL;
    if (interstitialSlot_.Ready()) {
        // This spelling is a key: ShowAdAfterTheCounter compares against the same text, so both
        // places must change together.
        adtypeToShow = "Interstial";
        EnableCounterBeforeAd();
        return;
    }
    ShowCrossPromo(false);
    RequestAndLoadInterstitialAd();
    Log("------ INTERSTITIAL AD IS NOT READY YET -------");
}

void AdController::EnableCounterBeforeAd()
{
    // Without a panel nothing is presented from here; the ad stays held until
    // ShowAdAfterTheCounter is called.
    if (AdsCounterPanel) AdsCounterPanel->SetActive(true);
}

void AdController::ShowAdAfterTheCounter()
{
    // Any other text, including an empty one, shows nothing.
    if (adtypeToShow == "Interstial") ShowInterstitialAfterCounter();
    else if (adtypeToShow == "Static") ShowStaticAdAfterCounter();
    else if (adtypeToShow == "Rewarded") ShowRewardedAdAfterCounter();
}

void AdController::ShowInterstitialAfterCounter() { interstitialSlot_.ShowHeld(); }

void AdController::ShowStaticAdAfterCounter() { staticSlot_.ShowHeld(); }

void AdController::ShowRewardedAdAfterCounter()
{
    if (rewarded_.held) rewarded_.ShowHeld();
}

void AdController::ShowAdsLoadingUI()
{
    // A prefab that cannot be loaded just means no overlay.
    if (Prefab overlay = Resources::LoadPrefab("AdsLoadingUI")) Instantiate(overlay, transform());
}

void AdController::DestroyAdsLoadingUI() { adsLoadingUIMethod.Invoke(); }

void AdController::OnAdLoadingComplete()
{
    if (cur_AdType == AdType::INTERSTITIAL) {
        Log("------ Loading Complete For INTERSTITIAL AD -------");
        // Goes through the full show again: a ready ad opens the counter, and a missing one brings
        // the cross promotion and another request. Rewarded types are ignored here.
        ShowInterstitialAd(false);
    } else if (cur_AdType == AdType::STATIC) {
        Log("------ Loading Complete For STATIC AD -------");
        ShowStaticAd(false);
    }
}
