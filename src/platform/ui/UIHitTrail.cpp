#include "platform/ui/UIHitTrail.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/RectTransform.h"

namespace engine {

UIHitTrail::Layout UIHitTrail::LayoutOf(const Transform* t, const RectTransform* rect)
{
    Layout layout{};
    layout.localPosition = t->localPosition();
    layout.localScale = t->localScale();
    if (rect) {
        layout.anchorMin = rect->anchorMin();
        layout.anchorMax = rect->anchorMax();
        layout.pivot = rect->pivot();
        layout.anchoredPosition = rect->anchoredPosition();
        layout.sizeDelta = rect->sizeDelta();
    }
    return layout;
}

void UIHitTrail::Clear()
{
    steps_.clear();
    children_.clear();
}

std::size_t UIHitTrail::Note(const Transform* t, const RectTransform* rect, bool withChildren)
{
    Step step;
    step.transform = const_cast<Transform*>(t);
    step.parent = t->parent();
    step.rect = rect;
    step.layout = LayoutOf(t, rect);
    step.withChildren = withChildren;
    if (withChildren) {
        step.firstChild = children_.size();
        step.childCount = t->children().size();
        children_.insert(children_.end(), t->children().begin(), t->children().end());
    }
    steps_.push_back(std::move(step));
    return steps_.size() - 1;
}

bool UIHitTrail::Holds() const
{
    // A rectangle made or destroyed since is an edit of the UI, so `rect` is
    // still the object's own while the revision is unchanged.
    for (const Step& step : steps_) {
        const Transform* t = step.transform.get();
        if (!t || t->parent() != step.parent) return false;
        if (step.placed) {
            // The same bits: a zero of the other sign or a NaN counts as a change.
            const Layout now = LayoutOf(t, step.rect);
            if (std::memcmp(&now, &step.layout, sizeof now) != 0) return false;
        }
        if (!step.withChildren) continue;
        const auto& children = t->children();
        const auto first = children_.begin() + static_cast<std::ptrdiff_t>(step.firstChild);
        if (children.size() != step.childCount || !std::equal(children.begin(), children.end(), first)) return false;
    }
    return true;
}

}  // namespace engine
