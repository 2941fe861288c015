#pragma once
// Holds an event that another component raises, such as the attendance
// terminal's action raised by the inspector controller.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class EventCall : public engine::Behaviour {
public:
    // The last one created.
    static inline engine::Ref<EventCall> instance;

    engine::SceneEvent<> eventcall;

    void Awake() override;
};
