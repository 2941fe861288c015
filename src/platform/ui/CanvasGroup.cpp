/*
 * Folds the alpha and switches of the groups on an object and its ancestors into one state, from
 * which the pointer code learns what can be hit and what may act.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/ui/UIRevision.h"

namespace engine {

void CanvasGroup::set_alpha(float v) { alpha_ = Mathf::Clamp01(v); }

void CanvasGroup::set_interactable(bool v)
{
    UIRevision::Set(interactable_, v);
}

void CanvasGroup::set_blocksRaycasts(bool v)
{
    UIRevision::Set(blocksRaycasts_, v);
}

void CanvasGroup::set_ignoreParentGroups(bool v)
{
    UIRevision::Set(ignoreParentGroups_, v);
}

CanvasGroupState CanvasGroup::Apply(CanvasGroupState state) const
{
    if (!enabled()) return state;
    // Only what came from above is dropped; this group's own values still apply. With 0.5 above
    // and 0.8 here the result is 0.8, not 0.4.
    if (ignoreParentGroups_) state = {};
    state.alpha *= alpha_;
    state.interactable = state.interactable && interactable_;
    state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts_;
    return state;
}

CanvasGroupState CanvasGroup::Combine(CanvasGroupState state, const GameObject* go)
{
    go->ForEachComponent<CanvasGroup>([&state](const CanvasGroup* g) { state = g->Apply(state); });
    return state;
}

CanvasGroupState CanvasGroup::Effective(const GameObject* go)
{
    // Groups combine from the root down, so a group that ignores its parents resets what is above it.
    const Transform* parent = go->transform()->parent();
    // The recursion ends at an object without a parent, which starts from the default state.
    return Combine(parent ? Effective(parent->gameObject()) : CanvasGroupState{}, go);
}

}  // namespace engine
