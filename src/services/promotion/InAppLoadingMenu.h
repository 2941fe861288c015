#pragma once
// Closes a loading overlay: removes the whole hierarchy it belongs to.
// Invoked by a button or an animation event.
#include "platform/core/Behaviour.h"

class InAppLoadingMenu : public engine::Behaviour {
public:
    void destroyMe();
};
