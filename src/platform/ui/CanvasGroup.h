#pragma once
// Fades and locks a whole UI subtree. Nested groups multiply their alpha and
// AND their switches, up to a group that ignores its parents.
// `interactable` false: controls below still catch the pointer but do not act.
// `blocksRaycasts` false: the pointer passes through to whatever lies beneath.
#include "platform/ui/UIPart.h"

namespace engine {

class GameObject;

struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class CanvasGroup final : public UIPart {
public:
    float alpha() const { return alpha_; }
    void set_alpha(float v);
    bool interactable() const { return interactable_; }
    void set_interactable(bool v);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void set_blocksRaycasts(bool v);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void set_ignoreParentGroups(bool v);

    // What the enabled groups on `go` and above it add up to.
    static CanvasGroupState Effective(const GameObject* go);
    // `parent` combined with the enabled groups on `go` itself.
    static CanvasGroupState Combine(CanvasGroupState parent, const GameObject* go);
    // `above` combined with this group alone (unchanged while it is disabled).
    CanvasGroupState Apply(CanvasGroupState above) const;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
