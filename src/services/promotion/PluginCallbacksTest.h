#pragma once
// The standing receiver of the ad controller's events: it logs them, moves
// the app on from its start-up scene to the next one once the ad network is
// ready (only from there, and only once), opens the rating
// dialog when asked and destroys banners that failed to load. It survives
// scene loads; its subscriptions follow its enabled state.
#include <functional>
#include <vector>

#include "adapi/AdEvent.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Scene.h"

class PluginCallbacksTest : public engine::Behaviour {
public:
    static constexpr const char* kPortraitRateDialog = "PotraitNativeAndroidRateDialogMenu";
    static constexpr const char* kLandscapeRateDialog = "NativeAndroidRateDialogMenu";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void EarnedReward();
    void CancelRewardedAd();
    void NoRewardedVideo();
    void LoadScene();
    void promptReviewDialog();
    void ShowingRewardedAd();
    void ShowingFailedRewardedAd();
    void RewardedAdLoaded();
    void RewardedAdLoadFailed();
    void ShowingInterstitialRewardedAd();
    void ShowingFailedRewardedInterstitialAd();
    void RewardedInterstitialAdLoaded();
    void RewardedInterstitialAdLoadFailed();
    void BannerAdFailedToLoad();
    void AdaptiveBannerAdFailedToLoad();
    void NativeBannerAdFailedToLoad();
    void BannerAdLoadingSuccessful();
    void AdaptiveBannerAdLoadingSuccessful();
    void NativeBannerAdLoadingSuccessful();
    void StaticAdLoaded();
    void StaticAdLoadFailed();
    void StaticAdShowing();
    void StaticAdShowingFailed();
    void StaticAdClosed();
    void VideoAdLoaded();
    void VideoAdLoadFailed();
    void VideoAdShowing();
    void VideoAdShowingFailed();
    void VideoAdClosed();

    void ShowCrossPromotions();

private:
    struct Subscription {
        AdEvent<std::function<void()>>* event;
        engine::DelegateToken token;
    };
    std::vector<Subscription> subscriptions_;
    // The scene the receiver was created in, until it has moved the app on
    // from there: a start-up that ends later, wherever the player is by then,
    // changes no scene.
    engine::Scene startUpScene_;
};
