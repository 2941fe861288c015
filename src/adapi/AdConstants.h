#pragma once
// Class-wide flags and small helpers shared by the whole ad layer: the per-kind
// permissions the device settings decide, the internet status the
// connectivity check finds, the markers that coordinate rewarded and app-open
// ads, the ad layer's saved keys, and helpers for log colouring, collection
// and installed packages.
#include <string>

#include "platform/core/ClassWide.h"

class AdConstants {
public:
    AdConstants() = delete;

    // Decided by the device settings: whether the device counts as low-end,
    // whether ads are limited, and which of the eight ad kinds may be shown.
    // Every new engine starts from not low-end, not limited and every kind allowed.
    static inline engine::ClassWide<bool> isLowEndDevice{false};
    static inline engine::ClassWide<bool> limitAds{false};
    static inline engine::ClassWide<bool> showBannerAd{true};
    static inline engine::ClassWide<bool> showAdaptiveBannerAd{true};
    static inline engine::ClassWide<bool> showNativeBannerAd{true};
    static inline engine::ClassWide<bool> showStaticAd{true};
    static inline engine::ClassWide<bool> showInterstitialAd{true};
    static inline engine::ClassWide<bool> showRewardedAd{true};
    static inline engine::ClassWide<bool> showRewardedInterstitialAd{true};
    static inline engine::ClassWide<bool> showAppOpenAd{true};

    // The placement states `ChangeState` turns into an ad type.
    enum class States {
        OnGameOver = 0,
        OnPlaying = 1,
        OnBecomeActive = 2,
        OnPause = 3,
        OnMainMenu = 4,
        OnMoreGames = 5,
        OnHalfSummaryMenu = 6,
        Default = 7,
        OnRewarded = 8,
        OnRewardedInterstitial = 9,
    };
    // Which rewarded format was shown last.
    enum class RewardedAdsShowState { None = 0, Rewarded = 1, RewardedInterstitial = 2 };

    // Saved: 1 while the rating prompt may be offered, 0 once the user rated.
    static constexpr const char* kRateKey = "RATE_KEY";
    // Saved: 1 while the cross-promotion menu may be offered.
    static constexpr const char* kCrossPromoMenuKey = "CP_Menu";

    static inline engine::ClassWide<States> currentState{States::OnGameOver};
    // The last internet check reached a probe site / a check is running.
    static inline engine::ClassWide<bool> isInternetAvaialble{false};
    static inline engine::ClassWide<bool> isInternetBeingChecked{false};
    static inline engine::ClassWide<RewardedAdsShowState> previousRewardedAdShown{RewardedAdsShowState::None};
    // The user earned the reward of the rewarded ad now closing.
    static inline engine::ClassWide<bool> sawRewarded{false};
    // A full-screen ad or a cross-promotion dialog was just shown: the next
    // app-open attempt is skipped and clears it.
    static inline engine::ClassWide<bool> IsAdWasShowing{false};

    // The internet works and the device is reachable through some network.
    static bool GetInternetStatus();
    // The device is reachable through a carrier data or a local-area network.
    static bool isInternetReachable();
    static bool shouldDisplayRateMenu();
    // Records that the user rated (kept on disk at once) and removes the standard banner.
    static void userHasRatedApp();
    static bool shouldDisplayCPMenu();
    static bool IsCurrentPackageAvailable(const std::string& packageName);
    static bool checkPackageAppIsPresent(const std::string& package);
    // `text` in the log console's colour markup, optionally bold.
    static std::string Colorize(const std::string& text, const std::string& color, bool bold);
    // Collector on and a full collection.
    static void EnableGC();
};
