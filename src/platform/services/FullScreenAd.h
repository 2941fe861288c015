#pragma once
// A full-screen ad the holder creates, loads and then shows once; every
// outcome arrives as one of its events.
#include <string>

#include "platform/core/Event.h"
#include "platform/services/NetworkAd.h"

namespace engine {

class FullScreenAd : public NetworkAd {
public:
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

protected:
    FullScreenAd(AdKind kind, const std::string& unitId) : NetworkAd(kind, unitId) {}

private:
    void DeliverLoaded() override { OnAdLoaded.Invoke(); }
    void DeliverLoadFailed(const AdError& error) override { OnAdFailedToLoad.Invoke(error); }
    void DeliverOpened() override { OnAdOpening.Invoke(); }
    void DeliverShowFailed(const AdError& error) override { OnAdFailedToShow.Invoke(error); }
    void DeliverClosed() override { OnAdClosed.Invoke(); }
    void DeliverPaid(const AdValue& value) override { OnAdPaid.Invoke(value); }
};

}  // namespace engine
