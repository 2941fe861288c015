/*
 * Creates a rewarded interstitial per load and passes the reward to the callback given at show
 * time.
 */
#include "platform/services/RewardedInterstitialAd.h"

#include <memory>
#include <utility>

namespace engine {

void RewardedInterstitialAd::Load(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded)
{
    std::shared_ptr<RewardedInterstitialAd> ad(new RewardedInterstitialAd(unitId));
    ad->LoadAndHandOver(request, std::move(onLoaded));
}

void RewardedInterstitialAd::Show(std::function<void(const Reward&)> onUserEarnedReward)
{
    // Stored before the show is requested, so DeliverEarned finds it however soon the reward
    // comes.
    onEarned_ = std::move(onUserEarnedReward);
    RequestShow();
}

void RewardedInterstitialAd::DeliverEarned(const Reward& reward)
{
    // An empty callback is allowed; calling an empty std::function would throw.
    if (onEarned_) onEarned_(reward);
}

}  // namespace engine
