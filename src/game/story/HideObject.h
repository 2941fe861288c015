#pragma once
// Lets a scene binding hide the object it sits on.
#include "platform/core/Behaviour.h"

class HideObject : public engine::Behaviour {
public:
    void Hide();
};
