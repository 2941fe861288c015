#pragma once
// The ad part of a game moment, always in this order: the banner step, the
// interstitial when its remote switch reads true, the analytics event. With
// no ad controller alive the whole part is skipped.
#include <functional>
#include <string>

#include "ads/AdController.h"

class AdMoment {
public:
    using BannerStep = std::function<void(AdController&)>;

    // An empty `remoteKey` means the moment shows no interstitial; an empty
    // `analyticsEvent` means it reports nothing.
    static void Run(const BannerStep& banner, const std::string& remoteKey, const std::string& analyticsEvent);

    // Banner steps the game uses.
    static void HideStandardShowNative(AdController& ad);
    static void HideNativeShowStandard(AdController& ad);
};
