#include "platform/ui/UICollect.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIHitTrail.h"

namespace engine {

namespace {

struct Clip {
    bool on = false;
    Rect rect;
};

Clip Narrow(Clip clip, Rect r)
{
    if (!clip.on) return {true, r};
    float x0 = std::max(clip.rect.xMin(), r.xMin()), y0 = std::max(clip.rect.yMin(), r.yMin());
    float x1 = std::min(clip.rect.xMax(), r.xMax()), y1 = std::min(clip.rect.yMax(), r.yMax());
    return {true, Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0))};
}

Mask* ActiveMask(const GameObject* go)
{
    Mask* m = go->GetComponent<Mask>();
    return m && m->enabled() ? m : nullptr;
}

// The masks at `t` and above it, narrowed from the top down; the objects read noted in `trail`.
Clip ClipFrom(const Transform* t, UIHitTrail* trail)
{
    if (trail) trail->Note(t, t->gameObject()->GetComponent<RectTransform>(), false);
    Clip clip = t->parent() ? ClipFrom(t->parent(), trail) : Clip{};
    if (ActiveMask(t->gameObject())) clip = Narrow(clip, UILayout::Place(t).screenRect());
    return clip;
}

// Masks above a canvas that is nested in another one still clip it.
Clip ClipAbove(const Transform* t, UIHitTrail* trail = nullptr)
{
    return t->parent() ? ClipFrom(t->parent(), trail) : Clip{};
}

void Visit(UICanvasEntry& entry, const Transform* node, const UILayout::Placement& placement,
           CanvasGroupState group, Clip clip, bool isRoot)
{
    GameObject* go = node->gameObject();
    if (!go->activeSelf()) return;
    if (!isRoot) {
        if (Canvas* nested = go->GetComponent<Canvas>()) {
            if (!nested->enabled() || nested->overrideSorting()) return;
        }
    }
    group = CanvasGroup::Combine(group, go);
    Mask* mask = ActiveMask(go);
    Rect rect = placement.screenRect();
    go->ForEachComponent<Graphic>([&](Graphic* g) {
        if (!g->enabled()) return;
        UIGraphicEntry e;
        e.graphic = g;
        e.placement = placement;
        e.screenRect = rect;
        e.clipped = clip.on;
        e.clipRect = clip.rect;
        e.group = group;
        e.drawn = !mask || mask->showMaskGraphic();
        entry.graphics.push_back(e);
    });
    if (mask) clip = Narrow(clip, rect);
    for (const Transform* child : node->children())
        Visit(entry, child, UILayout::PlaceChild(placement, child), group, clip, false);
}

// What the pointer's search reads of one object's components, gathered in
// one pass over them: the first canvas, mask and rect transform, the last
// graphic that takes the pointer, and the groups applied in order.
struct Parts {
    Canvas* canvas = nullptr;
    Mask* mask = nullptr;
    RectTransform* rect = nullptr;
    Graphic* target = nullptr;
    CanvasGroupState group;
};

Parts Gather(const GameObject* go, CanvasGroupState above)
{
    Parts parts;
    parts.group = above;
    go->ForEachComponent<Component>([&parts](Component* c) {
        if (auto* g = ComponentAs<CanvasGroup>(c)) parts.group = g->Apply(parts.group);
        if (auto* g = ComponentAs<Graphic>(c); g && g->enabled() && g->raycastTarget()) parts.target = g;
        if (!parts.rect) parts.rect = ComponentAs<RectTransform>(c);
        if (!parts.canvas) parts.canvas = ComponentAs<Canvas>(c);
        if (!parts.mask) parts.mask = ComponentAs<Mask>(c);
    });
    return parts;
}

// A nested canvas that is off or sorts on its own is not part of its parent's drawing group.
bool LeavesGroup(const Parts& parts)
{
    return parts.canvas && (!parts.canvas->enabled() || parts.canvas->overrideSorting());
}

// Visit's walk read backwards, stopping at the first graphic that takes
// `point`: the active children from the last, each with its own children
// first, then the node's own graphics from the last. `node` is active and
// `parts` are its own. `targets` is set when a raycast target lies at or
// below `node` among what was walked; `trail`, when given, notes the walk.
Graphic* TopmostIn(const Transform* node, const UILayout::Placement& placement, const Parts& parts, Clip clip,
                   Vector2 point, UIHitTrail* trail, bool& targets)
{
    const std::size_t step = trail ? trail->Note(node, parts.rect, true) : 0;
    const Mask* mask = parts.mask && parts.mask->enabled() ? parts.mask : nullptr;
    const Rect rect = placement.screenRect();
    const Clip own = clip;
    if (mask) clip = Narrow(clip, rect);
    const auto& children = node->children();
    bool below = false;
    // Inactive children are passed over before they are looked into: hidden panels cost nothing.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const GameObject* go = (*child)->gameObject();
        if (!go->activeSelf()) continue;
        const Parts childParts = Gather(go, parts.group);
        if (LeavesGroup(childParts)) continue;
        if (Graphic* hit = TopmostIn(*child, UILayout::PlaceChild(placement, *child, childParts.rect), childParts,
                                     clip, point, trail, below)) {
            targets = true;
            return hit;
        }
    }
    // Where an object lies matters to the search only when a raycast target lies at or below it.
    if (!below && !parts.target) {
        if (trail) trail->Unplaced(step);
        return nullptr;
    }
    targets = true;
    if (!parts.group.blocksRaycasts || !rect.Contains(point) || (own.on && !own.rect.Contains(point))) return nullptr;
    return parts.target;
}

}  // namespace

std::vector<Canvas*> UISortingRoots()
{
    std::vector<Canvas*> roots = FindObjectsOfType<Canvas>();
    roots.erase(std::remove_if(roots.begin(), roots.end(), [](const Canvas* c) { return !c->isSortingRoot(); }),
                roots.end());
    // An insertion sort keeps ties in order without the buffer a stable sort asks for; there are few canvases.
    for (std::size_t i = 1; i < roots.size(); ++i)
        for (std::size_t j = i; j > 0 && roots[j - 1]->sortingOrder() > roots[j]->sortingOrder(); --j)
            std::swap(roots[j - 1], roots[j]);
    return roots;
}

UIPointerHit TopmostUnder(Vector2 screenPoint) { return TopmostUnder(screenPoint, UISortingRoots(), nullptr); }

UIPointerHit TopmostUnder(Vector2 screenPoint, const std::vector<Canvas*>& roots, UIHitTrail* trail)
{
    for (auto canvas = roots.rbegin(); canvas != roots.rend(); ++canvas) {
        const Transform* t = (*canvas)->transform();
        if (!t->gameObject()->activeSelf()) continue;
        // The groups, layout and masks above a nested root are read on the way up: ClipAbove notes them.
        const Clip above = ClipAbove(t, trail);
        CanvasGroupState groups = t->parent() ? CanvasGroup::Effective(t->parent()->gameObject()) : CanvasGroupState{};
        bool targets = false;
        if (Graphic* hit =
                TopmostIn(t, UILayout::Place(t), Gather(t->gameObject(), groups), above, screenPoint, trail, targets))
            return {hit, *canvas};
    }
    return {};
}

std::vector<UICanvasEntry> CollectUI()
{
    std::vector<UICanvasEntry> out;
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
        if (!canvas->isSortingRoot()) continue;
        const Transform* t = canvas->transform();
        UICanvasEntry entry;
        entry.canvas = canvas;
        CanvasGroupState above = t->parent() ? CanvasGroup::Effective(t->parent()->gameObject()) : CanvasGroupState{};
        Visit(entry, t, UILayout::Place(t), above, ClipAbove(t), true);
        out.push_back(std::move(entry));
    }
    std::stable_sort(out.begin(), out.end(), [](const UICanvasEntry& a, const UICanvasEntry& b) {
        return a.canvas->sortingOrder() < b.canvas->sortingOrder();
    });
    return out;
}

}  // namespace engine
