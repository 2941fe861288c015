/*
 * Reduces the interactable switch, the pointer flags and the selection to one state and hands that
 * state's colour to the target graphic. Handlers and setters change a field and then call
 * UpdateVisualState. The event system decides which object is selected; hasSelection_ mirrors that
 * through OnSelect and OnDeselect.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace engine {

void Selectable::set_interactable(bool v)
{
    if (interactable_ == v) return;
    interactable_ = v;
    // A control switched off gives up the selection, but only while the event system still names
    // this object, so that a selection already moved elsewhere is not cleared.
    if (!v && hasSelection_ && EventSystem::current().currentSelectedGameObject() == gameObject())
        EventSystem::current().SetSelectedGameObject(nullptr);
    UpdateVisualState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::Effective(gameObject()).interactable; }

void Selectable::set_targetGraphic(Graphic* g)
{
    // Nothing here touches the old graphic again after the swap, so its tint and alpha are reset
    // now or it would keep the last state's look.
    if (Graphic* old = targetGraphic_.get(); old && old != g) {
        old->CrossFadeColor(Color::white());
        old->CrossFadeAlpha(1.0f);
    }
    targetGraphic_ = g;
    UpdateVisualState();
}

void Selectable::set_transition(Transition t)
{
    transition_ = t;
    if (t == Transition::None && targetGraphic_) targetGraphic_->CrossFadeColor(Color::white());
    UpdateVisualState();
}

void Selectable::set_colors(const ColorBlock& c)
{
    colors_ = c;
    UpdateVisualState();
}

Selectable::SelectionState Selectable::currentSelectionState() const
{
    // The order of the tests is the priority: a pressed control under the pointer is Pressed, not
    // Highlighted, and one that cannot act is Disabled whatever its flags say.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    if (hasSelection_) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::UpdateVisualState()
{
    if (transition_ != Transition::ColorTint || !targetGraphic_) return;
    Color c = colors_.normalColor;
    switch (currentSelectionState()) {
    case SelectionState::Normal: c = colors_.normalColor; break;
    case SelectionState::Highlighted: c = colors_.highlightedColor; break;
    case SelectionState::Pressed: c = colors_.pressedColor; break;
    case SelectionState::Selected: c = colors_.selectedColor; break;
    case SelectionState::Disabled: c = colors_.disabledColor; break;
    }
    Color tinted = c * colors_.colorMultiplier;
    // Colour and alpha go through separate calls, so the 0.5 alpha of the default disabled colour
    // has to be passed on by the second one.
    targetGraphic_->CrossFadeColor(tinted);
    targetGraphic_->CrossFadeAlpha(tinted.a);
}

void Selectable::Select()
{
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    EventSystem::current().SetSelectedGameObject(gameObject());
}

void Selectable::OnSelect()
{
    hasSelection_ = true;
    UpdateVisualState();
}

void Selectable::OnDeselect()
{
    hasSelection_ = false;
    UpdateVisualState();
}

void Selectable::OnPointerDown(PointerEventData&)
{
    // A press on a control that cannot act is dropped whole: it neither selects nor sets
    // pointerDown_.
    if (!IsInteractable()) return;
    Select();
    pointerDown_ = true;
    UpdateVisualState();
}

void Selectable::OnPointerUp(PointerEventData&)
{
    // Cleared without asking whether the control can act, so one switched off in mid-press does
    // not come back as Pressed.
    pointerDown_ = false;
    UpdateVisualState();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    pointerInside_ = true;
    UpdateVisualState();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    pointerInside_ = false;
    UpdateVisualState();
}

void Selectable::Awake()
{
    // Keeps a graphic that was assigned before Awake.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable()
{
    Engine::current().GetSystem<EventSystem>();
    UpdateVisualState();
}

void Selectable::OnDisable()
{
    // A disabled control must not keep pointer flags, or it would show as pressed or highlighted
    // when enabled again.
    pointerDown_ = false;
    pointerInside_ = false;
    if (hasSelection_ && EventSystem::current().currentSelectedGameObject() == gameObject())
        EventSystem::current().SetSelectedGameObject(nullptr);
    // Cleared here too, so the flag is down whether or not the event system has called OnDeselect.
    hasSelection_ = false;
    if (targetGraphic_) {
        targetGraphic_->CrossFadeColor(Color::white());
        targetGraphic_->CrossFadeAlpha(1.0f);
    }
}

void Selectable::Update() { UpdateVisualState(); }

}  // namespace engine
