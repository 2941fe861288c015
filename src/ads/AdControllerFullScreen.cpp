// Static, interstitial and app-open ads: requests, the start-up load chain,
// the deferred-load list shared with the rewarded group, the counter before
// a static or interstitial ad, and the SDK events of these kinds.
#include <algorithm>

#include "ads/AdCallbackBridge.h"
#include "ads/AdController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Screen.h"
#include "platform/services/AppOpenAd.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedAd.h"
#include "services/analytics/TrelixAnalysisManager.h"

using namespace engine;

namespace {

// The log lines and names that tell the two interstitial kinds apart.
struct FullScreenKind {
    const char* requesting;
    const char* loaded;
    const char* loadFailed;
    const char* showing;
    const char* showFailed;
    const char* closed;
    const char* paid;
    const char* analytics;  // opening report and paid-event kind
};

constexpr FullScreenKind kStatic{
    "------ REQUESTING STATIC AD -------",    "------ STATIC AD LOADED -------",
    "(------  LOAD FAILED STATIC AD ------",  "(------ SHOWING STATIC AD ------",
    "(------ SHOWING FAILED STATIC AD ------", "(------ CLOSED STATIC AD ------",
    "(------ PAID EVENT STATIC AD ------",    "STATIC",
};
constexpr FullScreenKind kInterstitial{
    "------ REQUESTING INTERSITIAL AD -------",     "(------ INTERSTITIAL AD LOADED ------",
    "(------ LOAD FAILED INTERSTITIAL AD ------",   "(------ SHOWING INTERSTITIAL AD ------",
    "(------ SHOWING FAILED INTERSTITIAL AD ------", "(------ CLOSED INTERSTITIAL AD ------",
    "(------ PAID EVENT INTERSTITIAL AD ------",    "INTERSTITIAL",
};

const FullScreenKind& KindFor(bool isStatic) { return isStatic ? kStatic : kInterstitial; }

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
        if (!Contains(methodstobeloaded, type)) methodstobeloaded.push_back(type);
        return true;
    }
    std::erase(methodstobeloaded, type);
    return false;
}

// Each deferred type leaves the list before its request is sent again.
void AdController::ReleaseDeferredRewarded()
{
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
        isStaticAdBeingRequested = false;
        if (!isFirstAdsFlowdone) RequestAndLoadInterstitialAd();
        return;
    }
    if (isStaticAdBeingRequested) return;
    if (DeferWhileOtherGroupBusy(AdType::STATIC, isRewardedAdBeingRequested || isRewardedInterstitialAdBeingRequested))
        return;
    Log(kStatic.requesting);
    SendStaticRequest();
}

void AdController::RequestAndLoadInterstitialAd()
{
    if (UnitId(ANDROID_Interstitial, IOS_Interstitial).empty() || !AdConstants::GetInternetStatus() ||
        isInterstitialAdBeingRequested || !AdConstants::showInterstitialAd)
        return;
    if (DeferWhileOtherGroupBusy(AdType::INTERSTITIAL, isRewardedAdBeingRequested || isRewardedInterstitialAdBeingRequested))
        return;
    Log(kInterstitial.requesting);
    SendInterstitialRequest();
}

void AdController::SendStaticRequest()
{
    DestroyStaticAd();
    staticAd = InterstitialAd::Create(UnitId(ANDROID_Static, IOS_Static));
    AttachFullScreenHandlers(staticAd, true);
    isStaticAdBeingRequested = true;
    staticAd->Load(AdRequest{});
}

void AdController::SendInterstitialRequest()
{
    DestroyInterstitialAd();
    interstitialAd = InterstitialAd::Create(UnitId(ANDROID_Interstitial, IOS_Interstitial));
    AttachFullScreenHandlers(interstitialAd, false);
    isInterstitialAdBeingRequested = true;
    interstitialAd->Load(AdRequest{});
}

void AdController::AttachFullScreenHandlers(const std::shared_ptr<InterstitialAd>& ad, bool isStatic)
{
    const AdCallbackBridge bridge = Bridge();
    const std::weak_ptr<InterstitialAd> from = ad;
    ad->OnAdLoaded.Add(bridge.Relay<>([isStatic, from](AdController& c) { c.OnFullScreenLoaded(isStatic, from); }));
    ad->OnAdFailedToLoad.Add(bridge.Relay<AdError>(
        [isStatic, from](AdController& c, const AdError&) { c.OnFullScreenLoadFailed(isStatic, from); }));
    ad->OnAdOpening.Add(bridge.Relay<>([isStatic, from](AdController& c) { c.OnFullScreenOpening(isStatic, from); }));
    ad->OnAdFailedToShow.Add(bridge.Relay<AdError>(
        [isStatic, from](AdController& c, const AdError&) { c.OnFullScreenShowFailed(isStatic, from); }));
    ad->OnAdClosed.Add(bridge.Relay<>([isStatic, from](AdController& c) { c.OnFullScreenClosed(isStatic, from); }));
    if (sendAdPaidEvents) {
        ad->OnAdPaid.Add(bridge.Relay<AdValue>(
            [isStatic, from](AdController& c, const AdValue& value) { c.OnFullScreenPaid(isStatic, from, value); }));
    }
}

std::shared_ptr<InterstitialAd>& AdController::HeldFullScreen(bool isStatic) { return isStatic ? staticAd : interstitialAd; }

void AdController::DestroyStaticAd()
{
    if (staticAd) staticAd->Destroy();
    staticAd.reset();
    // A destroyed ad answers nothing: no request of it is in flight any more.
    isStaticAdBeingRequested = false;
}

void AdController::DestroyInterstitialAd()
{
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
    isInterstitialAdBeingRequested = false;
}

bool AdController::IsStaticAdAvailable() const { return static_cast<bool>(staticAd); }
bool AdController::IsStaticAdIsAvailable() const { return static_cast<bool>(staticAd); }
bool AdController::IsInterstitialAdAvailable() const { return static_cast<bool>(interstitialAd); }
bool AdController::IsInterstitialAdIsAvailable() const { return static_cast<bool>(interstitialAd); }

// ---- static and interstitial events ----------------------------------------

void AdController::OnFullScreenLoaded(bool isStatic, const std::weak_ptr<InterstitialAd>& from)
{
    if (!Holds(HeldFullScreen(isStatic), from)) return;
    Debug::Log(KindFor(isStatic).loaded);
    if (isStatic) {
        isStaticAdLoaded = true;
        isStaticAdBeingRequested = false;
        StaticAdLoaded();
    } else {
        isInterstitialLoaded = true;
        isInterstitialAdBeingRequested = false;
        VideoAdLoaded();
    }
    AfterFullScreenResult(isStatic);
}

void AdController::OnFullScreenLoadFailed(bool isStatic, const std::weak_ptr<InterstitialAd>& from)
{
    if (!Holds(HeldFullScreen(isStatic), from)) return;
    Debug::Log(KindFor(isStatic).loadFailed);
    if (isStatic) {
        DestroyStaticAd();
        isStaticAdLoaded = true;
        isStaticAdBeingRequested = false;
        StaticAdLoadFailed();
    } else {
        DestroyInterstitialAd();
        isInterstitialLoaded = true;
        isInterstitialAdBeingRequested = false;
        VideoAdLoadFailed();
    }
    AfterFullScreenResult(isStatic);
}

void AdController::AfterFullScreenResult(bool isStatic)
{
    if (!isFirstAdsFlowdone) {
        // The start-up chain: static, then interstitial, then the chain ends.
        if (isStatic) RequestAndLoadInterstitialAd();
        return;
    }
    const bool partnerInFlight = isStatic ? isInterstitialAdBeingRequested : isStaticAdBeingRequested;
    if (!partnerInFlight) ReleaseDeferredRewarded();
}

void AdController::OnFullScreenOpening(bool isStatic, const std::weak_ptr<InterstitialAd>& from)
{
    if (!Holds(HeldFullScreen(isStatic), from)) return;
    const FullScreenKind& kind = KindFor(isStatic);
    Debug::Log(kind.showing);
    ReportAd(kind.analytics);
    if (isStatic) {
        isStaticAdBeingRequested = false;
        StaticAdShowing();
    } else {
        isInterstitialAdBeingRequested = false;
        VideoAdShowing();
    }
}

void AdController::OnFullScreenShowFailed(bool isStatic, const std::weak_ptr<InterstitialAd>& from)
{
    if (!Holds(HeldFullScreen(isStatic), from)) return;
    Debug::Log(KindFor(isStatic).showFailed);
    if (isStatic) {
        isStaticAdBeingRequested = false;
        StaticAdShowingFailed();
    } else {
        isInterstitialAdBeingRequested = false;
        VideoAdShowingFailed();
    }
}

void AdController::OnFullScreenClosed(bool isStatic, const std::weak_ptr<InterstitialAd>& from)
{
    if (!Holds(HeldFullScreen(isStatic), from)) return;
    Debug::Log(KindFor(isStatic).closed);
    AdConstants::IsAdWasShowing = true;
    if (isStatic) {
        isStaticAdBeingRequested = false;
        RequestAndLoadStaticlAd();
        StaticAdClosed();
    } else {
        isInterstitialAdBeingRequested = false;
        VideoAdClosed();
        RequestAndLoadInterstitialAd();
    }
}

void AdController::OnFullScreenPaid(bool isStatic, const std::weak_ptr<InterstitialAd>& from, const AdValue& value)
{
    const std::shared_ptr<InterstitialAd> ad = from.lock();
    if (!ad) return;
    const FullScreenKind& kind = KindFor(isStatic);
    Debug::Log(kind.paid);
    if (TrelixAnalysisManager* analytics = Analytics()) analytics->PaidAdAnalytics(kind.analytics, ad->GetResponseInfo(), value);
}

// ---- showing ---------------------------------------------------------------

void AdController::ShowStaticAd(bool)
{
    cur_AdType = AdType::STATIC;
    if (staticAd && staticAd->IsLoaded()) {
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
    if (interstitialAd && interstitialAd->IsLoaded()) {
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
    if (AdsCounterPanel) AdsCounterPanel->SetActive(true);
}

void AdController::ShowAdAfterTheCounter()
{
    if (adtypeToShow == "Interstial") ShowInterstitialAfterCounter();
    else if (adtypeToShow == "Static") ShowStaticAdAfterCounter();
    else if (adtypeToShow == "Rewarded") ShowRewardedAdAfterCounter();
}

void AdController::ShowInterstitialAfterCounter()
{
    if (!interstitialAd) return;
    isInterstitialAdBeingRequested = false;
    AdConstants::IsAdWasShowing = true;
    interstitialAd->Show();
}

void AdController::ShowStaticAdAfterCounter()
{
    if (!staticAd) return;
    isStaticAdBeingRequested = false;
    AdConstants::IsAdWasShowing = true;
    staticAd->Show();
}

void AdController::ShowRewardedAdAfterCounter()
{
    if (!rewardedAd) return;
    isRewardedAdBeingRequested = false;
    AdConstants::IsAdWasShowing = true;
    rewardedAd->Show();
}

void AdController::ShowAdsLoadingUI()
{
    if (Prefab overlay = Resources::LoadPrefab("AdsLoadingUI")) Instantiate(overlay, transform());
}

void AdController::DestroyAdsLoadingUI() { adsLoadingUIMethod.Invoke(); }

void AdController::OnAdLoadingComplete()
{
    if (cur_AdType == AdType::INTERSTITIAL) {
        Log("------ Loading Complete For INTERSTITIAL AD -------");
        ShowInterstitialAd(false);
    } else if (cur_AdType == AdType::STATIC) {
        Log("------ Loading Complete For STATIC AD -------");
        ShowStaticAd(false);
    }
}

// ---- app-open --------------------------------------------------------------

void AdController::RequestAndLoadOpenAd()
{
    if (isOpenAdBeingRequested || !AdConstants::GetInternetStatus() || UnitId(ANDROID_OPEN_ADS, IOS_OPEN_ADS).empty() ||
        !AdConstants::showAppOpenAd)
        return;
    SendOpenAdRequest();
}

void AdController::RequestAppOpenAtStartOfGame() { SendOpenAdRequest(); }

void AdController::SendOpenAdRequest()
{
    Log("---------- REQUESTING OPEN ADS ----------");
    DestroyOpenAd();
    AppOpenAd::Load(UnitId(ANDROID_OPEN_ADS, IOS_OPEN_ADS), Screen::orientation(), AdRequest{},
                    Bridge().Relay<std::shared_ptr<AppOpenAd>, std::optional<AdError>>(
                        [](AdController& c, const std::shared_ptr<AppOpenAd>& ad, const std::optional<AdError>& error) {
                            c.OnOpenAdLoaded(ad, error);
                        }));
}

void AdController::OnOpenAdLoaded(std::shared_ptr<AppOpenAd> ad, const std::optional<AdError>& error)
{
    if (error || !ad) {
        Log("------ LOAD FAILED OPEN AD -------");
        return;
    }
    // Two requests may be in flight (start of game, splash): the later answer
    // replaces an earlier ad that is not on screen.
    if (openAd && openAd != openAdOnScreen_.lock()) openAd->Destroy();
    openAd = std::move(ad);
    Log("------ OPEN AD LOADED -------");
}

void AdController::DestroyOpenAd()
{
    if (!openAd) return;
    // The ad on screen goes with it, and no dismissal will come.
    if (openAd == openAdOnScreen_.lock()) {
        isOpenAdBeingRequested = false;
        openAdOnScreen_.reset();
    }
    openAd->Destroy();
    openAd.reset();
}

void AdController::ShowAdIfAvailable() { ShowOpenAd(true); }

void AdController::ShowAppOpenAdAtFirstTimeIfAvailable() { ShowOpenAd(false); }

void AdController::ShowOpenAd(bool hideBanners)
{
    if (!openAd || AdConstants::IsAdWasShowing || isOpenAdBeingRequested) {
        AdConstants::IsAdWasShowing = false;
        if (!openAd) {
            if (hideBanners) RequestAndLoadOpenAd();
            else RequestAppOpenAtStartOfGame();
        }
        return;
    }
    isOpenAdBeingRequested = true;
    openAdOnScreen_ = openAd;
    if (openAdWired_.lock() != openAd) {
        openAdWired_ = openAd;
        const AdCallbackBridge bridge = Bridge();
        openAd->OnAdDismissed.Add(bridge.Relay<>([](AdController& c) { c.OnOpenAdDismissed(); }));
        openAd->OnAdFailedToPresent.Add(bridge.Relay<AdError>([](AdController& c, const AdError&) { c.OnOpenAdFailedToPresent(); }));
        openAd->OnAdPresented.Add(bridge.Relay<>([](AdController& c) { c.OnOpenAdPresented(); }));
        if (sendAdPaidEvents) {
            const std::weak_ptr<AppOpenAd> from = openAd;
            openAd->OnAdPaid.Add(bridge.Relay<AdValue>([from](AdController& c, const AdValue& value) { c.OnOpenAdPaid(from, value); }));
        }
    }
    if (hideBanners) {
        HideBannerAd(BannerAdTypes::BANNER);
        HideBannerAd(BannerAdTypes::NATIVE);
    }
    openAd->Show();
}

void AdController::OnOpenAdPresented()
{
    Log("------ SHOWING OPEN AD -------");
    ReportAd("OPEN AD");
}

void AdController::OnOpenAdFailedToPresent()
{
    Log("------ SHOWING FAILED OPEN AD -------");
    isOpenAdBeingRequested = false;
    openAdOnScreen_.reset();
    RequestAndLoadOpenAd();
}

void AdController::OnOpenAdDismissed()
{
    if (SceneManager::GetActiveScene().name != "Splash") ShowBannerAd();
    Log("------ CLOSED OPEN AD -------");
    isOpenAdBeingRequested = false;
    openAdOnScreen_.reset();
    AdConstants::IsAdWasShowing = false;
    RequestAndLoadOpenAd();
}

void AdController::OnOpenAdPaid(const std::weak_ptr<AppOpenAd>& from, const AdValue& value)
{
    const std::shared_ptr<AppOpenAd> ad = from.lock();
    if (!ad) return;
    Debug::Log("------ PAID EVENT OPEN AD -------");
    if (TrelixAnalysisManager* analytics = Analytics()) analytics->PaidAdAnalytics("OPEN_AD", ad->GetResponseInfo(), value);
}
