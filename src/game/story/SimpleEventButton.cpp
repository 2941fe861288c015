#include "game/story/SimpleEventButton.h"

#include "platform/core/GameObject.h"

using namespace engine;

void SimpleEventButton::AssignButtonEvent()
{
    if (!simpleButton) return;
    simpleButton->gameObject()->SetActive(true);
    // Clearing first keeps repeated arming from stacking listeners, which would raise the event
    // several times per click.
    simpleButton->onClick.RemoveAllListeners();
    // Holds a reference that is checked on each click, so a button that outlives this component
    // does nothing.
    simpleButton->onClick.AddListener([self = Ref<SimpleEventButton>(this)] {
        if (self) self->CallFunction();
    });
}

void SimpleEventButton::CallFunction()
{
    callevent.Invoke();
    if (simpleButton) simpleButton->set_enabled(false);
}

void SimpleEventButton::Offbutton()
{
    if (simpleButton) simpleButton->gameObject()->SetActive(false);
}
