#pragma once
// A full-screen app-open ad for a screen orientation: the load hands over the
// ad or an error.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Screen.h"
#include "platform/services/NetworkAd.h"

namespace engine {

class AppOpenAd : public NetworkAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;

    // `onLoaded` runs on the network's callback thread with the ad, or with
    // no ad and the error.
    static void Load(const std::string& unitId, Screen::ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback onLoaded);
    void Show() { RequestShow(); }
    Screen::ScreenOrientation orientation() const { return orientation_; }

    // On the network's callback thread.
    DelegateList<> OnAdPresented;
    DelegateList<const AdError&> OnAdFailedToPresent;
    DelegateList<> OnAdDismissed;
    DelegateList<const AdValue&> OnAdPaid;

private:
    AppOpenAd(const std::string& unitId, Screen::ScreenOrientation orientation)
        : NetworkAd(AdKind::AppOpen, unitId), orientation_(orientation)
    {
    }

    void DeliverLoaded() override;
    void DeliverLoadFailed(const AdError& error) override;
    void DeliverOpened() override { OnAdPresented.Invoke(); }
    void DeliverShowFailed(const AdError& error) override { OnAdFailedToPresent.Invoke(error); }
    void DeliverClosed() override { OnAdDismissed.Invoke(); }
    void DeliverPaid(const AdValue& value) override { OnAdPaid.Invoke(value); }

    Screen::ScreenOrientation orientation_;
    LoadCallback onLoaded_;
};

}  // namespace engine
