#pragma once
// A full-screen interstitial ad: load, then show once.
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/services/NetworkAd.h"

namespace engine {

class InterstitialAd : public NetworkAd {
public:
    static std::shared_ptr<InterstitialAd> Create(const std::string& unitId);

    void Load(const AdRequest& request) { RequestLoad(request); }
    // Not loaded, or already shown: OnAdFailedToShow.
    void Show() { RequestShow(); }

    // On the network's callback thread.
    DelegateList<> OnAdLoaded;
    DelegateList<const AdError&> OnAdFailedToLoad;
    DelegateList<> OnAdOpening;
    DelegateList<const AdError&> OnAdFailedToShow;
    DelegateList<> OnAdClosed;
    DelegateList<const AdValue&> OnAdPaid;

private:
    explicit InterstitialAd(const std::string& unitId) : NetworkAd(AdKind::Interstitial, unitId) {}

    void DeliverLoaded() override { OnAdLoaded.Invoke(); }
    void DeliverLoadFailed(const AdError& error) override { OnAdFailedToLoad.Invoke(error); }
    void DeliverOpened() override { OnAdOpening.Invoke(); }
    void DeliverShowFailed(const AdError& error) override { OnAdFailedToShow.Invoke(error); }
    void DeliverClosed() override { OnAdClosed.Invoke(); }
    void DeliverPaid(const AdValue& value) override { OnAdPaid.Invoke(value); }
};

}  // namespace engine
