#include "platform/ui/CanvasGroup.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"

namespace engine {

void CanvasGroup::set_alpha(float v) { alpha_ = Mathf::Clamp01(v); }

CanvasGroupState CanvasGroup::Combine(CanvasGroupState state, const GameObject* go)
{
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        if (g->ignoreParentGroups_) state = {};
        state.alpha *= g->alpha_;
        state.interactable = state.interactable && g->interactable_;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts_;
    }
    return state;
}

CanvasGroupState CanvasGroup::Effective(const GameObject* go)
{
    std::vector<const GameObject*> chain;
    for (const Transform* t = go->transform(); t; t = t->parent()) chain.push_back(t->gameObject());
    CanvasGroupState state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = Combine(state, *it);
    return state;
}

}  // namespace engine
