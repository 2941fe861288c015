#pragma once
// Stands a character upright on a scene event: pitch and roll go to zero and
// the heading becomes the current rotation's y component read as degrees.
#include "platform/core/Behaviour.h"

class SetRotationNPC : public engine::Behaviour {
public:
    void SetRotation();
};
