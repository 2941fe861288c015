#pragma once
// A full-screen rewarded interstitial: the load hands over the ad or an
// error; the earned-reward callback is given when showing.
#include <functional>
#include <string>

#include "platform/services/HandedOverAd.h"

namespace engine {

class RewardedInterstitialAd : public HandedOverAd<RewardedInterstitialAd> {
public:
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded);
    void Show(std::function<void(const Reward&)> onUserEarnedReward);

private:
    explicit RewardedInterstitialAd(const std::string& unitId)
        : HandedOverAd(AdKind::RewardedInterstitial, unitId)
    {
    }

    void DeliverEarned(const Reward& reward) override;

    std::function<void(const Reward&)> onEarned_;
};

}  // namespace engine
