#pragma once
// A full-screen ad that the network creates on load and hands over to the
// load callback, or hands over the error instead. `Ad` is the concrete kind,
// so the callback receives it already typed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Event.h"
#include "platform/services/NetworkAd.h"

namespace engine {

template <class Ad>
class HandedOverAd : public NetworkAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;

    // On the network's callback thread.
    DelegateList<> OnAdPresented;
    DelegateList<const AdError&> OnAdFailedToPresent;
    DelegateList<> OnAdDismissed;
    DelegateList<const AdValue&> OnAdPaid;

protected:
    HandedOverAd(AdKind kind, const std::string& unitId) : NetworkAd(kind, unitId) {}

    // `onLoaded` runs on the network's callback thread with the ad, or with
    // no ad and the error.
    void LoadAndHandOver(const AdRequest& request, LoadCallback onLoaded)
    {
        onLoaded_ = std::move(onLoaded);
        RequestLoad(request);
    }

private:
    // The callback is handed over once; the caller holds the ad from here on.
    void DeliverLoaded() override
    {
        if (auto cb = std::exchange(onLoaded_, nullptr))
            cb(std::static_pointer_cast<Ad>(shared_from_this()), std::nullopt);
    }
    void DeliverLoadFailed(const AdError& error) override
    {
        if (auto cb = std::exchange(onLoaded_, nullptr)) cb(nullptr, error);
    }
    void DeliverOpened() override { OnAdPresented.Invoke(); }
    void DeliverShowFailed(const AdError& error) override { OnAdFailedToPresent.Invoke(error); }
    void DeliverClosed() override { OnAdDismissed.Invoke(); }
    void DeliverPaid(const AdValue& value) override { OnAdPaid.Invoke(value); }

    LoadCallback onLoaded_;
};

}  // namespace engine
