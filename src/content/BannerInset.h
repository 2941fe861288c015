#pragma once
// Keeps a full-screen part of the interface clear of the ad banners: while a
// banner shows along the bottom (or the top) edge, the node's rectangle
// stops at the banner's edge, so whatever is laid out in it (the HUD's
// buttons, the dialogue's line and its NEXT) moves up (or down) out from
// under the banner.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Rect.h"

namespace content {

class BannerInset : public engine::Behaviour {
public:
    struct Insets {
        float bottom = 0.0f;
        float top = 0.0f;
    };
    // How far the banners reach in from the bottom and the top of a screen
    // `height` pixels tall; a banner in the middle of the screen counts for neither.
    static Insets Measure(const std::vector<engine::Rect>& banners, float screenHeight);

    void LateUpdate() override;
};

}  // namespace content
