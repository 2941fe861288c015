#pragma once
// The ad permissions the device settings decide: whether the device counts as
// low-end, whether ads are limited, and which of the eight ad kinds may be
// shown. The ad layer sits above this one, so its class of shared constants
// takes these over by deriving from this class; they then read as its own
// class-wide flags. Every new engine starts from not low-end, not limited and
// every kind allowed.
struct DeviceSettingsFlags {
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
};
