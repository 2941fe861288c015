#pragma once
// A one-time object: once it is switched off it is gone.
#include "platform/core/Behaviour.h"

class EnableDisable : public engine::Behaviour {
public:
    void OnDisable() override;
};
