#pragma once
// What the services around the ad layer see of it: the ad kinds, the
// class-wide events the controller publishes, the banner settings the banner
// background lays itself out by, and the calls they make on the live
// controller (show or load an ad, the banner calls, a placement's remote
// switch, the outcomes a cross-promotion fallback reports). The ad controller
// implements it; the services build on this and never on the controller.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "adapi/AdEvent.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/services/BannerView.h"
#include "platform/services/RemoteConfig.h"

class AdPlacement : public engine::Behaviour {
public:
    enum class AdType { STATIC = 0, INTERSTITIAL = 1, REWARDED = 2, REWARDED_INTERSTITIAL = 3, OPEN_AD = 4 };
    enum class BannerAdTypes { BANNER = 0, ADAPTIVE = 1, NATIVE = 2 };
    // Every remote value, in the order the service enumerates them.
    using RemoteValues = std::vector<std::pair<std::string, engine::ConfigValue>>;

    // The delegate types of the class-wide events.
    using reviewDialog = std::function<void()>;
    using LoadNextScene = std::function<void()>;
    using rewardedInterstitialAdLoad = std::function<void()>;
    using rewardedInterstitialAdLoadFailed = std::function<void()>;
    using rewardedInterstitialAdShowing = std::function<void()>;
    using rewardedInterstitialAdShowingFailed = std::function<void()>;
    using rewardedVideoWatched = std::function<void()>;
    using rewardedAdLoad = std::function<void()>;
    using rewardedAdLoadFailed = std::function<void()>;
    using rewardedAdShowing = std::function<void()>;
    using rewardedAdShowingFailed = std::function<void()>;
    using NoRewardedAd = std::function<void()>;
    using cancelRewardedAd = std::function<void()>;
    using bannerLoadingSuccessful = std::function<void()>;
    using bannerLoadingFailed = std::function<void()>;
    using adaptiveBannerLoadingSuccessful = std::function<void()>;
    using adaptiveBannerLoadingFailed = std::function<void()>;
    using nativeBannerShow = std::function<void()>;
    using nativeBannerLoadingFailed = std::function<void()>;
    using staticAdLoad = std::function<void()>;
    using staticAdLoadFailed = std::function<void()>;
    using staticAdShowing = std::function<void()>;
    using staticAdShowingFailed = std::function<void()>;
    using staticAdClosed = std::function<void()>;
    using videoAdLoad = std::function<void()>;
    using videoAdLoadFailed = std::function<void()>;
    using videoAdShowing = std::function<void()>;
    using videoAdShowingFailed = std::function<void()>;
    using videoAdClosed = std::function<void()>;
    using AdsLoadingUI = std::function<void()>;
    using RemoteConfigFetched = std::function<void(const RemoteValues& keyValues)>;

    // The class-wide events; they outlive scenes, so a subscriber removes its
    // token before it goes away. Each engine starts them empty.
    static inline engine::ClassWide<AdEvent<reviewDialog>> reviewDialogMethod;
    static inline engine::ClassWide<AdEvent<LoadNextScene>> loadNextScene;
    static inline engine::ClassWide<AdEvent<rewardedInterstitialAdLoad>> rewardedInterstitialAdLoadMethod;
    static inline engine::ClassWide<AdEvent<rewardedInterstitialAdLoadFailed>> rewardedInterstitialAdLoadFailedMethod;
    static inline engine::ClassWide<AdEvent<rewardedInterstitialAdShowing>> rewardedInterstitialAdShowingMethod;
    static inline engine::ClassWide<AdEvent<rewardedInterstitialAdShowingFailed>> rewardedInterstitialAdShowingFailedMethod;
    static inline engine::ClassWide<AdEvent<rewardedVideoWatched>> gaveRewardMethod;
    static inline engine::ClassWide<AdEvent<rewardedAdLoad>> rewardedAdLoadMethod;
    static inline engine::ClassWide<AdEvent<rewardedAdLoadFailed>> rewardedAdLoadFailedMethod;
    static inline engine::ClassWide<AdEvent<rewardedAdShowing>> rewardedAdShowingMethod;
    static inline engine::ClassWide<AdEvent<rewardedAdShowingFailed>> rewardedAdShowingFailedMethod;
    static inline engine::ClassWide<AdEvent<NoRewardedAd>> noRewardedVideoMethod;
    static inline engine::ClassWide<AdEvent<cancelRewardedAd>> cancelRewardedAdMethod;
    static inline engine::ClassWide<AdEvent<bannerLoadingSuccessful>> bannerLoadingSuccessfulMethod;
    static inline engine::ClassWide<AdEvent<bannerLoadingFailed>> bannerLoadingFailedMethod;
    static inline engine::ClassWide<AdEvent<adaptiveBannerLoadingSuccessful>> adaptiveBannerLoadingSuccessfulMethod;
    static inline engine::ClassWide<AdEvent<adaptiveBannerLoadingFailed>> adaptiveBannerLoadingFailedMethod;
    static inline engine::ClassWide<AdEvent<nativeBannerShow>> nativeBannerShowMethod;
    static inline engine::ClassWide<AdEvent<nativeBannerLoadingFailed>> nativeBannerLoadingFailedMethod;
    static inline engine::ClassWide<AdEvent<staticAdLoad>> staticAdLoadMethod;
    static inline engine::ClassWide<AdEvent<staticAdLoadFailed>> staticAdLoadFailedMethod;
    static inline engine::ClassWide<AdEvent<staticAdShowing>> staticAdShowingMethod;
    static inline engine::ClassWide<AdEvent<staticAdShowingFailed>> staticAdShowingFailedMethod;
    static inline engine::ClassWide<AdEvent<staticAdClosed>> staticAdClosedMethod;
    static inline engine::ClassWide<AdEvent<videoAdLoad>> videoAdLoadMethod;
    static inline engine::ClassWide<AdEvent<videoAdLoadFailed>> videoAdLoadFailedMethod;
    static inline engine::ClassWide<AdEvent<videoAdShowing>> videoAdShowingMethod;
    static inline engine::ClassWide<AdEvent<videoAdShowingFailed>> videoAdShowingFailedMethod;
    static inline engine::ClassWide<AdEvent<videoAdClosed>> videoAdClosedMethod;
    static inline engine::ClassWide<AdEvent<AdsLoadingUI>> adsLoadingUIMethod;
    static inline engine::ClassWide<AdEvent<RemoteConfigFetched>> onRemoteConfigSuccess;

    // The live ad controller; empty while there is none.
    static inline engine::ClassWide<engine::Ref<AdPlacement>> current;

    // The log lines marked as written only when logging is on.
    bool showLogs = true;
    // Banner settings, per installation.
    bool showBannerBackground = false;
    engine::AdPosition banner_Position = engine::AdPosition::Top;
    // The standard banner uses the full-width smart size.
    bool HasSmartbanner = false;
    engine::AdPosition adaptiveBannerPosition = engine::AdPosition::Top;
    engine::AdPosition nativebannerPosition = engine::AdPosition::Top;
    // The type the last ShowStaticAd / ShowInterstitialAd was for.
    AdType cur_AdType = AdType::STATIC;

    // Only the first call that passes the consent gate does anything.
    virtual void InitializeAdNetwork() = 0;
    // A placement's switch in the remote configuration; a key the service
    // does not know reads false.
    virtual bool RemoteBool(const std::string& key) const = 0;
    // Shows a full-screen ad of `type` or its fallback; returns at once.
    virtual void ShowAd(AdType type) = 0;
    virtual void LoadAd(AdType type) = 0;
    // Shows the ad the current placement state stands for.
    virtual void ChangeState() = 0;
    virtual bool IsRewardedAdAvailable() const = 0;

    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;
    virtual void showNativeBannerAd() = 0;
    virtual void hideNativeBannerAd() = 0;
    virtual void ShowAdaptiveBannerAd() = 0;
    virtual void HideAdaptiveBannerAd() = 0;
    virtual void HideBannerAd(BannerAdTypes type) = 0;
    virtual void DestroyBannerAd(BannerAdTypes type) = 0;
    virtual bool IsNativeBannerAdAvailable() const = 0;

    // The outcomes a fallback in place of a missing ad reports as the ad's own.
    virtual void GaveReward() = 0;
    virtual void StaticAdClosed() = 0;
    virtual void VideoAdClosed() = 0;
};
