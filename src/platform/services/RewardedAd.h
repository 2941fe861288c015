#pragma once
// A full-screen rewarded ad: load, then show once; the user earns the reward
// by watching it for the network's rewarded length.
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/services/NetworkAd.h"

namespace engine {

class RewardedAd : public NetworkAd {
public:
    static std::shared_ptr<RewardedAd> Create(const std::string& unitId);

    void Load(const AdRequest& request) { RequestLoad(request); }
    void Show() { RequestShow(); }

    // On the network's callback thread.
    DelegateList<> OnAdLoaded;
    DelegateList<const AdError&> OnAdFailedToLoad;
    DelegateList<> OnAdOpening;
    DelegateList<const AdError&> OnAdFailedToShow;
    DelegateList<> OnAdClosed;
    DelegateList<const Reward&> OnUserEarnedReward;
    DelegateList<const AdValue&> OnAdPaid;

private:
    explicit RewardedAd(const std::string& unitId) : NetworkAd(AdKind::Rewarded, unitId) {}

    void DeliverLoaded() override { OnAdLoaded.Invoke(); }
    void DeliverLoadFailed(const AdError& error) override { OnAdFailedToLoad.Invoke(error); }
    void DeliverOpened() override { OnAdOpening.Invoke(); }
    void DeliverShowFailed(const AdError& error) override { OnAdFailedToShow.Invoke(error); }
    void DeliverClosed() override { OnAdClosed.Invoke(); }
    void DeliverEarned(const Reward& reward) override { OnUserEarnedReward.Invoke(reward); }
    void DeliverPaid(const AdValue& value) override { OnAdPaid.Invoke(value); }
};

}  // namespace engine
