/*
 * Connects a banner to the ad network and places it on the screen. Showing and hiding go through
 * the network, which holds the lock for the visible flag, and do nothing when there is no network.
 */
#include "platform/services/BannerView.h"

#include <mutex>

#include "platform/core/Screen.h"

namespace engine {

BannerView::BannerView(const std::string& unitId, AdSize size, AdPosition position)
    : NetworkAd(AdKind::Banner, unitId), size_(size), position_(position)
{
}

std::shared_ptr<BannerView> BannerView::Create(const std::string& unitId, AdSize size, AdPosition position)
{
    std::shared_ptr<BannerView> view(new BannerView(unitId, size, position));
    // Registration takes a shared_ptr, which does not exist yet inside the constructor, so it has
    // to follow here.
    if (AdNetwork* n = view->network()) n->RegisterBanner(view);
    return view;
}

void BannerView::LoadAd(const AdRequest& request) { RequestLoad(request); }

void BannerView::Show()
{
    if (AdNetwork* n = network()) n->SetBannerVisible(std::static_pointer_cast<BannerView>(shared_from_this()), true);
}

void BannerView::Hide()
{
    if (AdNetwork* n = network()) n->SetBannerVisible(std::static_pointer_cast<BannerView>(shared_from_this()), false);
}

bool BannerView::visible() const
{
    AdNetwork* n = network();
    if (!n) return false;
    // The mutex is recursive, so a thread that already holds the network's lock can call this
    // without deadlock.
    std::lock_guard lock(n->mutex_);
    return visible_ && state() != State::Destroyed;
}

Rect BannerView::screenRect() const
{
    const float w = GetWidthInPixels(), h = GetHeightInPixels();
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    // Starts centred, and each case replaces only the axes it anchors. A 640x100 banner at Top on
    // a 1920x1080 screen gets x = 640 and y = 980.
    float x = (sw - w) * 0.5f, y = (sh - h) * 0.5f;
    switch (position_) {
    case AdPosition::Top: y = sh - h; break;
    case AdPosition::Bottom: y = 0.0f; break;
    case AdPosition::TopLeft: x = 0.0f; y = sh - h; break;
    case AdPosition::TopRight: x = sw - w; y = sh - h; break;
    case AdPosition::BottomLeft: x = 0.0f; y = 0.0f; break;
    case AdPosition::BottomRight: x = sw - w; y = 0.0f; break;
    case AdPosition::Center: break;
    }
    return Rect(x, y, w, h);
}

}  // namespace engine
