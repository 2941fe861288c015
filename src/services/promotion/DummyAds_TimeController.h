#pragma once
// Holds the time scale a scene starts with; nothing reads it.
#include "platform/core/Behaviour.h"

class DummyAds_TimeController : public engine::Behaviour {
public:
    float initial_TimeScale = 1.0f;
};
