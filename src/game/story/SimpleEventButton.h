#pragma once
// A one-shot button: once armed, its first click raises the event and
// switches the button off.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

class SimpleEventButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> simpleButton;
    engine::SceneEvent<> callevent;

    // Shows the button with CallFunction as its only click listener.
    void AssignButtonEvent();
    // Raises callevent, then disables the button so further clicks do nothing.
    void CallFunction();
    void Offbutton();
};
