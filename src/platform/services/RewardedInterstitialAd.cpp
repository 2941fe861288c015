#include "platform/services/RewardedInterstitialAd.h"

namespace engine {

void RewardedInterstitialAd::Load(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded)
{
    std::shared_ptr<RewardedInterstitialAd> ad(new RewardedInterstitialAd(unitId));
    ad->onLoaded_ = std::move(onLoaded);
    ad->RequestLoad(request);
}

void RewardedInterstitialAd::Show(std::function<void(const Reward&)> onUserEarnedReward)
{
    onEarned_ = std::move(onUserEarnedReward);
    RequestShow();
}

void RewardedInterstitialAd::DeliverLoaded()
{
    // The callback is handed over once; the caller holds the ad from here on.
    if (auto cb = std::move(onLoaded_))
        cb(std::static_pointer_cast<RewardedInterstitialAd>(shared_from_this()), std::nullopt);
}

void RewardedInterstitialAd::DeliverLoadFailed(const AdError& error)
{
    if (auto cb = std::move(onLoaded_)) cb(nullptr, error);
}

void RewardedInterstitialAd::DeliverEarned(const Reward& reward)
{
    if (onEarned_) onEarned_(reward);
}

}  // namespace engine
