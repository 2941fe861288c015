#pragma once
// A full-screen rewarded interstitial: the load hands over the ad or an
// error; the earned-reward callback is given when showing.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/services/NetworkAd.h"

namespace engine {

class RewardedInterstitialAd : public NetworkAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;

    // `onLoaded` runs on the network's callback thread with the ad, or with
    // no ad and the error.
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded);
    void Show(std::function<void(const Reward&)> onUserEarnedReward);

    // On the network's callback thread.
    DelegateList<> OnAdPresented;
    DelegateList<const AdError&> OnAdFailedToPresent;
    DelegateList<> OnAdDismissed;
    DelegateList<const AdValue&> OnAdPaid;

private:
    explicit RewardedInterstitialAd(const std::string& unitId) : NetworkAd(AdKind::RewardedInterstitial, unitId) {}

    void DeliverLoaded() override;
    void DeliverLoadFailed(const AdError& error) override;
    void DeliverOpened() override { OnAdPresented.Invoke(); }
    void DeliverShowFailed(const AdError& error) override { OnAdFailedToPresent.Invoke(error); }
    void DeliverClosed() override { OnAdDismissed.Invoke(); }
    void DeliverEarned(const Reward& reward) override;
    void DeliverPaid(const AdValue& value) override { OnAdPaid.Invoke(value); }

    LoadCallback onLoaded_;
    std::function<void(const Reward&)> onEarned_;
};

}  // namespace engine
