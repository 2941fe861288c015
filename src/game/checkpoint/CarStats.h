#pragma once
// Which vehicle of the scene this is.
#include "platform/core/Behaviour.h"

class CarStats : public engine::Behaviour {
public:
    int CarIndex = 0;
};
