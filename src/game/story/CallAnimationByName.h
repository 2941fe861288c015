#pragma once
// Lets scene bindings blend its object's animator into a named state.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class CallAnimationByName : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;

    void Start() override;
    // Cross-fades over a tenth of the state's length.
    void CallAnimation(const std::string& name);
};
