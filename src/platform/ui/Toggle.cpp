/*
 * Keeps an on/off state in step with its check mark, its group and its listeners. Changes of state
 * go through Set(), which may refuse one on the group's behalf. The toggle is registered with its
 * group only while active and enabled.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace engine {

void Toggle::set_graphic(Graphic* g)
{
    graphic_ = g;
    ShowGraphic();
}

void Toggle::set_group(ToggleGroup* g)
{
    if (group_.get() == g) return;
    if (group_ && isActiveAndEnabled()) group_->UnregisterToggle(this);
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool v, bool notify)
{
    if (isOn_ == v) return;
    // In a group that must keep one toggle on, the one that is on cannot go off by itself.
    if (!v && group_ && group_->isActiveAndEnabled() && !group_->allowSwitchOff() && isActiveAndEnabled()) {
        bool another = false;
        // ActiveToggles() lists toggles that are on, so this one may go off only if another is on
        // too.
        for (Toggle* t : group_->ActiveToggles()) another = another || t != this;
        if (!another) return;
    }
    // Stored before the group is told: the others may go off only because they find this one on.
    isOn_ = v;
    if (v && group_ && isActiveAndEnabled()) group_->NotifyToggleOn(this);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic()
{
    if (graphic_) graphic_->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&)
{
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    set_isOn(!isOn_);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (group_) {
        group_->RegisterToggle(this);
        // Turning on while disabled did not reach the group, so the others go off now.
        if (isOn_) group_->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDisable()
{
    if (group_) group_->UnregisterToggle(this);
    Selectable::OnDisable();
}

}  // namespace engine
