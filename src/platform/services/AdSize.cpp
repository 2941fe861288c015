/*
 * Works out a banner's size in dp and pixels from the current screen on each call, so a stored
 * size follows a change of resolution or dpi.
 */
#include "platform/services/AdSize.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"

namespace engine {

namespace {
int ScreenWidthDp() { return static_cast<int>(std::lround(Screen::width() / AdSize::Density())); }
int ScreenHeightDp() { return static_cast<int>(std::lround(Screen::height() / AdSize::Density())); }
}  // namespace

float AdSize::Density()
{
    float dpi = Screen::dpi();
    // A dpi of zero or less counts as 160, one pixel per dp, which also keeps the divisions by the
    // density valid.
    return dpi > 0.0f ? dpi / 160.0f : 1.0f;
}

int AdSize::width() const { return width_ == kFullWidth ? ScreenWidthDp() : width_; }

int AdSize::height() const
{
    switch (type_) {
    case Type::Smart: {
        int h = ScreenHeightDp();
        return h <= 400 ? 32 : h <= 720 ? 50 : 90;
    }
    case Type::AnchoredAdaptive: {
        // A sixth of the landscape height, kept between the standard and the tall banner.
        int landscapeHeight = std::min(ScreenWidthDp(), ScreenHeightDp());
        // A 1920x1080 screen at 480 dpi is 640x360 dp, so the height is 360 / 6 = 60.
        return std::clamp(landscapeHeight / 6, 50, 90);
    }
    case Type::Fixed: break;
    }
    return height_;
}

int AdSize::WidthInPixels() const { return static_cast<int>(std::lround(width() * Density())); }
int AdSize::HeightInPixels() const { return static_cast<int>(std::lround(height() * Density())); }

}  // namespace engine
