#pragma once
// A banner view: a strip of the screen at an anchored position that loads and
// shows banner ads. It shows as soon as it has loaded unless hidden; each
// time it becomes visible with an ad it earns an impression (paid event).
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Rect.h"
#include "platform/services/AdSize.h"
#include "platform/services/NetworkAd.h"

namespace engine {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

class BannerView : public NetworkAd {
public:
    static std::shared_ptr<BannerView> Create(const std::string& unitId, AdSize size, AdPosition position);

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Shown (or to be shown once loaded); false after Hide.
    bool visible() const;
    const AdSize& size() const { return size_; }
    AdPosition position() const { return position_; }
    float GetWidthInPixels() const { return static_cast<float>(size_.WidthInPixels()); }
    float GetHeightInPixels() const { return static_cast<float>(size_.HeightInPixels()); }
    // Where it sits on the screen, in pixels, origin bottom-left.
    Rect screenRect() const;

    // On the network's callback thread.
    DelegateList<> OnAdLoaded;
    DelegateList<const AdError&> OnAdFailedToLoad;
    DelegateList<> OnAdOpening;
    DelegateList<const AdValue&> OnAdPaid;

private:
    friend class AdNetwork;
    BannerView(const std::string& unitId, AdSize size, AdPosition position);

    void DeliverLoaded() override { OnAdLoaded.Invoke(); }
    void DeliverLoadFailed(const AdError& error) override { OnAdFailedToLoad.Invoke(error); }
    void DeliverClicked() override { OnAdOpening.Invoke(); }
    void DeliverPaid(const AdValue& value) override { OnAdPaid.Invoke(value); }

    AdSize size_;
    AdPosition position_;
    bool visible_ = true;  // guarded by the network's lock
};

}  // namespace engine
