#pragma once
// Holds an event that another component raises, such as the attendance
// terminal's action raised by the inspector controller.
#include "core/SingletonStorage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class EventCall : public engine::Behaviour, public SingletonStorage<EventCall> {
public:
    // The last one created.
    using SingletonStorage<EventCall>::instance;

    engine::SceneEvent<> eventcall;

    void Awake() override;
};
