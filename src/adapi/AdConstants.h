#pragma once
// Class-wide flags and small helpers shared by the whole ad layer: the per-kind
// permissions the device settings decide, the internet status the
// connectivity check finds, the markers that coordinate rewarded and app-open
// ads, the ad layer's saved keys, and helpers for log colouring, collection
// and installed packages.
#include <string>

class AdConstants {
public:
    AdConstants() = delete;

    // Decided by the device settings: whether the device counts as low-end,
    // whether ads are limited, and which of the eight ad kinds may be shown.
    // Every new engine starts from not low-end, not limited and every kind allowed.
    static bool isLowEndDevice;
    static bool limitAds;
    static bool showBannerAd;
    static bool showAdaptiveBannerAd;
    static bool showNativeBannerAd;
    static bool showStaticAd;
    static bool showInterstitialAd;
    static bool showRewardedAd;
    static bool showRewardedInterstitialAd;
    static bool showAppOpenAd;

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

    static States currentState;
    // The last internet check reached a probe site / a check is running.
    static bool isInternetAvaialble;
    static bool isInternetBeingChecked;
    static RewardedAdsShowState previousRewardedAdShown;
    // The user earned the reward of the rewarded ad now closing.
    static bool sawRewarded;
    // A full-screen ad or a cross-promotion dialog was just shown: the next
    // app-open attempt is skipped and clears it.
    static bool IsAdWasShowing;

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
