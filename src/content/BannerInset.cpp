/*
 * Each LateUpdate collects the visible banners' screen rectangles, lets Measure reduce them to a
 * bottom and a top inset in pixels, and writes these as the node's offsets in canvas units.
 */
#include "content/BannerInset.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/BannerView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace content {

using namespace engine;

BannerInset::Insets BannerInset::Measure(const std::vector<Rect>& banners, float screenHeight)
{
    Insets in;
    for (const Rect& r : banners) {
        // Half a pixel of tolerance absorbs rounding. On a 720 pixel screen, a banner from 620 to
        // 720 gives a top inset of 100.
        if (r.yMin() <= 0.5f)
            in.bottom = std::max(in.bottom, r.yMax());
        else if (r.yMax() >= screenHeight - 0.5f)
            in.top = std::max(in.top, screenHeight - r.yMin());
    }
    return in;
}

void BannerInset::LateUpdate()
{
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    std::vector<Rect> banners;
    if (const auto* ads = Engine::current().FindSystem<AdNetwork>())
        for (const auto& banner : ads->VisibleBanners()) banners.push_back(banner->screenRect());
    const Insets in = Measure(banners, static_cast<float>(Screen::height()));
    const Canvas* canvas = GetComponentInParent<Canvas>();
    // At scale 1.5, 150 pixels become 100 units; the lower bound prevents division by zero.
    const float scale = canvas ? std::max(1e-3f, canvas->rootCanvas()->scaleFactor()) : 1.0f;
    const Vector2 low{0.0f, in.bottom / scale}, high{0.0f, -in.top / scale};
    if (rect->offsetMin() != low) rect->set_offsetMin(low);
    if (rect->offsetMax() != high) rect->set_offsetMax(high);
}

}  // namespace content
