#pragma once
// Gives a control a press-and-release feel: its object shrinks to `minimum`
// while pressed and grows to `maximum` when let go.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ui/EventTrigger.h"

class ScaleIncreaseDecreaseManager : public engine::Behaviour {
public:
    // A slight press unless the scene sets its own scales and time.
    engine::Vector3 minimum{0.9f, 0.9f, 0.9f};
    engine::Vector3 maximum = engine::Vector3::one();
    // Seconds each scale change takes.
    float speed = 0.1f;
    // Carried for the scene; the pointer events are bound to the operations below.
    engine::Ref<engine::EventTrigger> triggers;

    void onpointdown();
    void onpointup();
};
