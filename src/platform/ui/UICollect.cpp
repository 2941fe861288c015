#include "platform/ui/UICollect.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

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

// Masks above a canvas that is nested in another one still clip it.
Clip ClipAbove(const Transform* t)
{
    Clip clip;
    std::vector<const Transform*> chain;
    for (const Transform* p = t->parent(); p; p = p->parent()) chain.push_back(p);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (ActiveMask((*it)->gameObject())) clip = Narrow(clip, UILayout::Place(*it).screenRect());
    return clip;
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

// Visit's walk read backwards, stopping at the first graphic that takes
// `point`: the active children from the last, each with its own children
// first, then the node's own graphics from the last. `node` is active.
Graphic* TopmostIn(const Transform* node, const UILayout::Placement& placement, CanvasGroupState group, Clip clip,
                   bool isRoot, Vector2 point)
{
    GameObject* go = node->gameObject();
    if (!isRoot) {
        if (Canvas* nested = go->GetComponent<Canvas>()) {
            if (!nested->enabled() || nested->overrideSorting()) return nullptr;
        }
    }
    group = CanvasGroup::Combine(group, go);
    Mask* mask = ActiveMask(go);
    const Rect rect = placement.screenRect();
    const Clip own = clip;
    if (mask) clip = Narrow(clip, rect);
    const auto& children = node->children();
    // Inactive children are passed over before they are laid out: hidden panels cost nothing.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->gameObject()->activeSelf())
            if (Graphic* hit = TopmostIn(*child, UILayout::PlaceChild(placement, *child), group, clip, false, point))
                return hit;
    if (!group.blocksRaycasts || !rect.Contains(point) || (own.on && !own.rect.Contains(point))) return nullptr;
    const std::vector<Graphic*> graphics = go->GetComponents<Graphic>();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
        if ((*g)->enabled() && (*g)->raycastTarget()) return *g;
    return nullptr;
}

// Canvases that start a drawing group, by ascending sorting order (ties: creation order).
std::vector<Canvas*> SortingRoots()
{
    std::vector<Canvas*> roots;
    for (Canvas* canvas : FindObjectsOfType<Canvas>())
        if (canvas->isSortingRoot()) roots.push_back(canvas);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return roots;
}

}  // namespace

UIPointerHit TopmostUnder(Vector2 screenPoint)
{
    const std::vector<Canvas*> roots = SortingRoots();
    for (auto canvas = roots.rbegin(); canvas != roots.rend(); ++canvas) {
        const Transform* t = (*canvas)->transform();
        if (!t->gameObject()->activeSelf()) continue;
        CanvasGroupState above = t->parent() ? CanvasGroup::Effective(t->parent()->gameObject()) : CanvasGroupState{};
        if (Graphic* hit = TopmostIn(t, UILayout::Place(t), above, ClipAbove(t), true, screenPoint))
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
