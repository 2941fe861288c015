#pragma once
// Plays a named state on its object's animator whenever the object is switched on.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class CallAnimationOnEnable : public engine::Behaviour {
public:
    std::string animationName;
    engine::Ref<engine::Animator> anim;

    void OnEnable() override;
};
