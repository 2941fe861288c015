#pragma once
// Raises its scene event a given time after it is asked to.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

class DelayEvent : public engine::Behaviour {
public:
    engine::SceneEvent<> CallEvent;

    // Raises CallEvent after `f` seconds of game time; calls do not cancel one another.
    void CallDelay(float f);
    engine::Routine Delay(float f);
};
