#pragma once
// A full-screen rewarded ad: load, then show once; the user earns the reward
// by watching it for the network's rewarded length.
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/services/FullScreenAd.h"

namespace engine {

class RewardedAd : public FullScreenAd {
public:
    static std::shared_ptr<RewardedAd> Create(const std::string& unitId);

    // On the network's callback thread.
    DelegateList<const Reward&> OnUserEarnedReward;

private:
    explicit RewardedAd(const std::string& unitId) : FullScreenAd(AdKind::Rewarded, unitId) {}

    void DeliverEarned(const Reward& reward) override { OnUserEarnedReward.Invoke(reward); }
};

}  // namespace engine
