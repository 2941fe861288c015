#pragma once
// The one component through which the game reaches advertising: banners,
// full-screen placements, the internet check and the remote switches of the
// placements. Game code calls it only through `instance` and skips the call
// when there is none.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class TrelixAnalysisManager;

class AdController : public engine::Behaviour {
public:
    enum class AdType { STATIC = 0, INTERSTITIAL = 1, REWARDED = 2, REWARDED_INTERSTITIAL = 3, OPEN_AD = 4 };
    enum class BannerAdTypes { BANNER = 0, ADAPTIVE = 1, NATIVE = 2 };

    // The live controller: the first one created; later ones remove their object.
    static inline engine::Ref<AdController> instance;

    // The analytics manager the game sends its named events through.
    engine::Ref<TrelixAnalysisManager> analyticsHandler;

    void Awake() override;

    // Starts an internet check that refreshes the ad layer's internet flags.
    virtual void CheckMyInternet();
    // The standard banner.
    virtual void ShowBannerAd();
    virtual void HideBannerAd();
    virtual void HideBannerAd(BannerAdTypes type);
    // The native (medium-rectangle) banner.
    virtual void showNativeBannerAd();
    virtual void hideNativeBannerAd();
    // Shows a full-screen ad of `type` or its fallback; returns at once.
    virtual void ShowAd(AdType type);
    // A placement's switch in the remote configuration; a key the service
    // does not know reads false.
    virtual bool RemoteBool(const std::string& key) const;
};
