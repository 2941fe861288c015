#pragma once
// The part of the page a notch or rounded corners leave free, from the
// browser's safe-area insets (CSS env(safe-area-inset-*), which the page's
// viewport-fit=cover exposes), in drawing-buffer pixels with the origin at
// the bottom-left.
#include <optional>

#include "platform/core/Rect.h"

namespace engine {

class WebSafeArea {
public:
    // nullopt when the whole canvas is safe.
    static std::optional<Rect> Read(int width, int height, double pixelRatio);
};

}  // namespace engine
