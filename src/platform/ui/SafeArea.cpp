/*
 * Turns the pixel edges of the safe area into anchor fractions of the screen, leaving the anchors
 * of an axis that does not conform as they were.
 */
#include "platform/ui/SafeArea.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Rect SafeArea::safeArea() const { return Screen::safeArea(); }

void SafeArea::Apply()
{
    auto* rt = GetComponent<RectTransform>();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (!rt || w <= 0.0f || h <= 0.0f) return;
    Rect area = safeArea();
    Vector2 amin = rt->anchorMin(), amax = rt->anchorMax();
    if (conformX_) {
        // On a screen 2000 pixels wide with a safe area from 100 to 1900, the anchors become 0.05
        // and 0.95.
        amin.x = area.xMin() / w;
        amax.x = area.xMax() / w;
    }
    if (conformY_) {
        amin.y = area.yMin() / h;
        amax.y = area.yMax() / h;
    }
    rt->set_anchorMin(amin);
    rt->set_anchorMax(amax);
}

}  // namespace engine
