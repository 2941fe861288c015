#pragma once
// An animation action of a character that conversation lines switch on and
// off; it can also move the character to a marked place.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class HumanBehaviour;

class ActionCharge : public engine::Behaviour {
public:
    engine::Ref<HumanBehaviour> Behaviour;
    // Name of the animation state to play.
    std::string ChargeAction;
    bool shouldTeleport = false;
    engine::Ref<engine::Transform> Teleportposition;
    // Selects which debug line PlayerActionState writes for the player.
    bool stateReset = false;

    // A character begins in the action that sits on its own object.
    void Start() override;

    // True plays this action; false plays the character's default action.
    // Either way the played state becomes the character's `defaultAction`.
    void setAction(bool state);
    // True puts the character back to its default action.
    void StopAction(bool state);
    void PlayerActionState(bool state);
};
