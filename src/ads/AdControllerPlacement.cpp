// Which full-screen ad a placement asks for, with the fallbacks that apply
// when that type may not or cannot be shown.
#include "ads/AdController.h"

#include "services/promotion/CrossPromoManager.h"

using States = AdConstants::States;

// Each case returns on its own, and a format that is switched off may hand over to another by
// calling back in here. The hand-overs cannot circle: REWARDED moves to REWARDED_INTERSTITIAL only
// while showRewardedAd is off, and the way back needs it on. Keep those conditions exclusive when
// changing either one.
void AdController::ShowAd(AdType type)
{
    const bool ready = canShowAds && AdConstants::GetInternetStatus();
    switch (type) {
    case AdType::STATIC:
        if (ready && AdConstants::showStaticAd) ShowStaticAd(false);
        else ShowCrossPromo(false);
        return;
    case AdType::INTERSTITIAL:
        if (ready && AdConstants::showInterstitialAd) ShowInterstitialAd(false);
        else if (AdConstants::showInterstitialAd) ShowCrossPromo(false);
        else ShowAd(AdType::STATIC);  // switched off on this device: served as a static placement
        return;
    case AdType::REWARDED:
        // An enabled format that is merely not ready, for instance offline, goes to the no-ad
        // handling; only a disabled one moves to the other rewarded format.
        if (ready && AdConstants::showRewardedAd) ShowRewardedAd();
        else if (!AdConstants::showRewardedAd && AdConstants::showRewardedInterstitialAd) ShowAd(AdType::REWARDED_INTERSTITIAL);
        else showNoRewardedAdDialog();
        return;
    case AdType::REWARDED_INTERSTITIAL: ShowRewardedAdWithOrWithoutConfirmatation(true); return;
    case AdType::OPEN_AD:
        // No fallback here: an open ad that may not show leaves the screen alone.
        if (ready && !openAd_.onScreen && AdConstants::showAppOpenAd) ShowAdIfAvailable();
        return;
    }
}

void AdController::LoadAd(AdType type)
{
    switch (type) {
    case AdType::STATIC: RequestAndLoadStaticlAd(); return;
    case AdType::INTERSTITIAL: RequestAndLoadInterstitialAd(); return;
    case AdType::REWARDED: RequestAndLoadRewardedAd(); return;
    case AdType::REWARDED_INTERSTITIAL: RequestAndLoadRewardedInterstitialAd(); return;
    case AdType::OPEN_AD: RequestAndLoadOpenAd(); return;
    }
}

void AdController::ChangeState()
{
    switch (AdConstants::currentState) {
    case States::OnGameOver: ShowAd(AdType::INTERSTITIAL); return;
    case States::OnPlaying:
    case States::OnMainMenu:
    case States::OnHalfSummaryMenu: ShowAd(AdType::STATIC); return;
    case States::OnBecomeActive:
        if (showAdsOnBecomeActive) ShowAd(AdType::STATIC);
        return;
    case States::OnPause:
        // Pauses alternate static, interstitial, static, ... from the first one.
        ShowAd(staticAdCount % 2 == 1 ? AdType::STATIC : AdType::INTERSTITIAL);
        // Only the parity matters: a count of 1 asks for a static ad, 2 for an interstitial, 3 for
        // a static one again. The step is taken whether or not an ad appeared.
        ++staticAdCount;
        return;
    case States::OnRewarded: ShowAd(AdType::REWARDED); return;
    case States::OnRewardedInterstitial: ShowAd(AdType::REWARDED_INTERSTITIAL); return;
    case States::OnMoreGames:
    case States::Default: return;
    }
}

void AdController::ShowCrossPromo(bool isRewarded)
{
    if (CanShowCrossPromotions()) crossPromoManager->ShowCrossPromotion(isRewarded);
}

bool AdController::CanShowCrossPromotions() const
{
    // Needs the internet as well, so when a placement falls back because the device is offline, no
    // cross-promotion appears either.
    return showCrossPromotions && crossPromoManager && AdConstants::GetInternetStatus();
}

// ---- the user asks for a reward --------------------------------------------

void AdController::ShowRewardedAd()
{
    // CheckWhichAdToShow reads this string when the counter ends, so it must match one of the two
    // spellings tested there.
    RewardedAdTypeToShow = "Rewarded";
    if (!AdConstants::isInternetReachable()) {
        StartCoroutine(ShowDialogue(internetNotAvailable));
        return;
    }
    // The request goes out before the counter panel opens, so the countdown doubles as loading
    // time. The choice of ad is made at its end.
    RequestAndLoadRewardedAd();
    if (RewardAdsCounter) RewardAdsCounter->SetActive(true);
}

void AdController::ShowRewardedInterstitialAd()
{
    RewardedAdTypeToShow = "RewardedInterstitial";
    ShowRewardedInterstitialAdFunc();
}

void AdController::ShowRewardedInterstitialAdFunc()
{
    if (!AdConstants::isInternetReachable()) {
        StartCoroutine(ShowDialogue(internetNotAvailable));
        return;
    }
    RequestAndLoadRewardedInterstitialAd();
    if (RewardAdsCounter) RewardAdsCounter->SetActive(true);
}

// Works in two steps: true only opens the confirmation panel, while false checks the conditions
// and goes ahead. Connection and switches are thus judged at the time of the second call.
void AdController::ShowRewardedAdWithOrWithoutConfirmatation(bool state)
{
    if (state) {
        if (RewardConfirmationPanel) RewardConfirmationPanel->SetActive(true);
        return;
    }
    if (canShowAds && AdConstants::GetInternetStatus() && AdConstants::showRewardedInterstitialAd)
        ShowRewardedInterstitialAd();
    else if (!AdConstants::showRewardedInterstitialAd && AdConstants::showRewardedAd)
        ShowAd(AdType::REWARDED);
    else
        showNoRewardedAdDialog();
}
