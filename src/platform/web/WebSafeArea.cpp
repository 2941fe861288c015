/*
 * Measures the insets by letting the browser lay out a hidden element padded with them, then turns
 * the four padding values into a rectangle. Nothing is cached, so each Read measures afresh.
 */
#include "platform/web/WebSafeArea.h"

#include <emscripten/em_macros.h>
#include <emscripten/em_js.h>

#include <algorithm>

// Insets in CSS pixels, top, right, bottom, left, read off a probe element.
EM_JS(void, checkpoint_safe_area_insets, (double* out), {
    const probe = document.createElement("div");
    probe.style.cssText = "position:fixed;visibility:hidden;pointer-events:none;" +
        "padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)";
    document.body.appendChild(probe);
    const style = getComputedStyle(probe);
    const sides = [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft];
    sides.forEach((v, i) => { HEAPF64[(out >> 3) + i] = parseFloat(v) || 0; });
    probe.remove();
});

namespace engine {

std::optional<Rect> WebSafeArea::Read(int width, int height, double pixelRatio)
{
    double insets[4] = {};
    checkpoint_safe_area_insets(insets);
    const double top = insets[0] * pixelRatio, right = insets[1] * pixelRatio;
    const double bottom = insets[2] * pixelRatio, left = insets[3] * pixelRatio;
    if (top <= 0.0 && right <= 0.0 && bottom <= 0.0 && left <= 0.0) return std::nullopt;
    // With a ratio of 3, a 1170 x 2532 buffer and insets of 47 at the top and 34 at the bottom,
    // the rectangle starts at (0, 102) and measures 1170 x 2289. Width and height stay at least 1
    // however large the insets are.
    return Rect(static_cast<float>(left), static_cast<float>(bottom),
                static_cast<float>(std::max(1.0, width - left - right)),
                static_cast<float>(std::max(1.0, height - top - bottom)));
}

}  // namespace engine
