/*
 * Finds a UI object's place by climbing to its topmost canvas and then working back down, each
 * level computed from the Placement of the one above. The chain starts from the root canvas's
 * placement, or from the plain screen rectangle when no canvas is found. Nothing is cached, so
 * each call to Place walks the ancestors again; a caller already descending the tree can pass the
 * parent's Placement to PlaceChild instead.
 */
#include "platform/ui/UILayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine::UILayout {

Rect Placement::screenRect() const
{
    Vector2 a = ToScreen({local.xMin(), local.yMin()});
    Vector2 b = ToScreen({local.xMax(), local.yMax()});
    // A negative scale swaps the two corners on that axis, so they are sorted to keep width and
    // height from going negative.
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Canvas* RootCanvasOf(const Transform* transform)
{
    Canvas* root = nullptr;
    // The walk goes on after a hit, so with nested canvases the one nearest the top wins.
    for (const Transform* t = transform; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

namespace {

Placement ScreenPlacement()
{
    Placement p;
    p.local = Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    return p;
}

Placement RootCanvasPlacement(Canvas* canvas)
{
    float s = canvas->scaleFactor();
    Vector2 pivot{0.5f, 0.5f};
    if (auto* rt = canvas->GetComponent<RectTransform>()) pivot = rt->pivot();
    Vector2 size{static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
    Placement p;
    p.canvas = canvas;
    p.scale = {s, s};
    // With a screen 1920 wide, scale 2 and pivot 0.5, the width is 960 units, local x runs from
    // -480 to 480 and the origin is at pixel 960, which maps back to pixels 0 to 1920.
    p.local = Rect(-size.x * pivot.x, -size.y * pivot.y, size.x, size.y);
    p.origin = {static_cast<float>(Screen::width()) * pivot.x, static_cast<float>(Screen::height()) * pivot.y};
    return p;
}

}  // namespace

Placement PlaceChild(const Placement& parent, const Transform* child)
{
    return PlaceChild(parent, child, child->gameObject()->GetComponent<RectTransform>());
}

Placement PlaceChild(const Placement& parent, const Transform* child, const RectTransform* rt)
{
    Vector2 amin{0, 0}, amax{1, 1}, pivot{0.5f, 0.5f}, anchored{}, sizeDelta{};
    if (rt) {
        amin = rt->anchorMin();
        amax = rt->anchorMax();
        pivot = rt->pivot();
        anchored = rt->anchoredPosition();
        sizeDelta = rt->sizeDelta();
    }
    const Rect& r = parent.local;
    Vector3 lp = child->localPosition();
    Vector3 ls = child->localScale();
    // The pivot picks a point between the two anchors. In a parent with x = -100 and width 200,
    // anchors 0 and 1 with pivot 0.5 give -100 + 200 * 0.5 = 0; a sizeDelta of -20 then leaves a
    // width of 180.
    Vector2 anchorRef{r.x + r.width * (amin.x + (amax.x - amin.x) * pivot.x),
                      r.y + r.height * (amin.y + (amax.y - amin.y) * pivot.y)};
    Vector2 pivotInParent{anchorRef.x + anchored.x + lp.x, anchorRef.y + anchored.y + lp.y};
    Vector2 size{r.width * (amax.x - amin.x) + sizeDelta.x, r.height * (amax.y - amin.y) + sizeDelta.y};

    Placement p;
    p.canvas = parent.canvas;
    p.origin = parent.ToScreen(pivotInParent);
    // The child's own scale goes into the mapping, not into `local`, so its descendants inherit it
    // while its size in units stays unscaled.
    p.scale = {parent.scale.x * ls.x, parent.scale.y * ls.y};
    p.local = Rect(-size.x * pivot.x, -size.y * pivot.y, size.x, size.y);
    return p;
}

Rect ParentRect(const Transform* transform)
{
    if (transform->parent()) return Place(transform->parent()).local;
    return ScreenPlacement().local;
}

namespace {

// Lays out from the root canvas (or the top of the tree) down to `t`.
Placement PlaceBelow(const Transform* t, Canvas* root)
{
    if (!t) return ScreenPlacement();
    // Stops here, so transforms above the root canvas have no effect on the layout.
    if (root && t->gameObject() == root->gameObject()) return RootCanvasPlacement(root);
    return PlaceChild(PlaceBelow(t->parent(), root), t);
}

}  // namespace

Placement Place(const Transform* transform) { return PlaceBelow(transform, RootCanvasOf(transform)); }

}  // namespace engine::UILayout
