#pragma once
// Raises one scene event when its object becomes active and another when it
// becomes inactive.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

class ActiveInActiveEvent : public engine::Behaviour {
public:
    engine::SceneEvent<> enable;
    engine::SceneEvent<> disable;

    void OnEnable() override { enable.Invoke(); }
    void OnDisable() override { disable.Invoke(); }
};
