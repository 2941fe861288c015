#pragma once
// A character of the checkpoint: the name and portrait the dialogue panel
// shows, its animator, and the action it falls back to.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

class ActionCharge;

class HumanBehaviour : public engine::Behaviour {
public:
    std::string playerName;
    engine::SpriteRef playerImage;
    engine::Ref<ActionCharge> defaultChargeAction;
    // The animation state the character is in.
    std::string defaultAction = "none";
    engine::Ref<engine::Animator> animator;

    void Awake() override;
};
