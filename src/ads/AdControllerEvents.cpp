// The firing operations of the controller's class-wide events.
#include "ads/AdController.h"

// Each method here fires one class-wide event, so other code can react to ad results without
// knowing the slot or view they came from. Apart from this one, the methods only pass the call on,
// without arguments or a check of state. This one first asks whether the rate menu is due, and its
// own argument has no effect.
void AdController::PromptRateMenu(bool)
{
    if (!AdConstants::shouldDisplayRateMenu()) return;
    // Done before the event, so the native banner and its background are gone when the dialog's
    // subscribers run. If the menu is not due, the banner is left alone.
    DestroyBannerAd(BannerAdTypes::NATIVE);
    reviewDialogMethod.Invoke();
}

void AdController::LoadNextSceneMethod() { loadNextScene.Invoke(); }
void AdController::RewardedInterstitialAdLoaded() { rewardedInterstitialAdLoadMethod.Invoke(); }
void AdController::RewardedInterstitialAdLoadFailed() { rewardedInterstitialAdLoadFailedMethod.Invoke(); }
void AdController::RewardedInterstitialAdShowing() { rewardedInterstitialAdShowingMethod.Invoke(); }
void AdController::RewardedInterstitialAdShowingFailed() { rewardedInterstitialAdShowingFailedMethod.Invoke(); }
void AdController::GaveReward() { gaveRewardMethod.Invoke(); }
void AdController::RewardedAdLoaded() { rewardedAdLoadMethod.Invoke(); }
void AdController::RewardedAdLoadFailed() { rewardedAdLoadFailedMethod.Invoke(); }
void AdController::RewardedAdShowing() { rewardedAdShowingMethod.Invoke(); }
void AdController::RewardedAdShowingFailed() { rewardedAdShowingFailedMethod.Invoke(); }
void AdController::NoReward() { noRewardedVideoMethod.Invoke(); }
void AdController::CancelRewardedAd() { cancelRewardedAdMethod.Invoke(); }
// This and the next five are called through the member pointers in the banner kinds' tables, so
// they must keep the same signature. The success ones also fire when a held view is shown again,
// not only after a load.
void AdController::BannerAdLoadingSuccessful() { bannerLoadingSuccessfulMethod.Invoke(); }
void AdController::BannerLoadingFailed() { bannerLoadingFailedMethod.Invoke(); }
void AdController::AdaptiveBannerAdLoadingSuccessful() { adaptiveBannerLoadingSuccessfulMethod.Invoke(); }
void AdController::AdaptiveBannerLoadingFailed() { adaptiveBannerLoadingFailedMethod.Invoke(); }
void AdController::NativeBannerShow() { nativeBannerShowMethod.Invoke(); }
void AdController::NativeBannerLoadingFailed() { nativeBannerLoadingFailedMethod.Invoke(); }
void AdController::StaticAdLoaded() { staticAdLoadMethod.Invoke(); }
void AdController::StaticAdLoadFailed() { staticAdLoadFailedMethod.Invoke(); }
void AdController::StaticAdShowing() { staticAdShowingMethod.Invoke(); }
void AdController::StaticAdShowingFailed() { staticAdShowingFailedMethod.Invoke(); }
void AdController::StaticAdClosed() { staticAdClosedMethod.Invoke(); }
void AdController::VideoAdLoaded() { videoAdLoadMethod.Invoke(); }
void AdController::VideoAdLoadFailed() { videoAdLoadFailedMethod.Invoke(); }
void AdController::VideoAdShowing() { videoAdShowingMethod.Invoke(); }
void AdController::VideoAdShowingFailed() { videoAdShowingFailedMethod.Invoke(); }
void AdController::VideoAdClosed() { videoAdClosedMethod.Invoke(); }
