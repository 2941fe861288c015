/*
 * Plays a named animator state on the character held in `Behaviour` and records it as that
 * character's default action. Start and StopAction both lead to setAction, which can first move
 * the character to a set place. PlayerActionState stands apart and only writes to the log.
 */
#include "game/story/ActionCharge.h"

#include "game/story/HumanBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

using namespace engine;

namespace {
void PlayState(HumanBehaviour& character, const std::string& state)
{
    if (character.animator) character.animator->Play(state);
    character.defaultAction = state;
}
}  // namespace

void ActionCharge::Start()
{
    // Starts by itself only when a HumanBehaviour sits on this same object; the character acted on
    // is still the one in `Behaviour`.
    if (GetComponent<HumanBehaviour>()) setAction(true);
}

void ActionCharge::setAction(bool state)
{
    HumanBehaviour* character = Behaviour.get();
    if (!character) return;
    // Applies to stopping as well as starting, and comes first so that the animation begins at the
    // new place.
    if (shouldTeleport && Teleportposition) {
        Transform* body = character->transform();
        body->set_position(Teleportposition->position());
        body->set_rotation(Teleportposition->rotation());
    }
    // Stopping plays the ChargeAction of the character's fallback; without a fallback the current
    // animation and default action stay.
    if (state) {
        PlayState(*character, ChargeAction);
    } else if (ActionCharge* fallback = character->defaultChargeAction.get()) {
        PlayState(*character, fallback->ChargeAction);
    }
}

void ActionCharge::StopAction(bool state)
{
    if (state) setAction(false);
}

void ActionCharge::PlayerActionState(bool state)
{
    HumanBehaviour* character = Behaviour.get();
    if (!character || !character->CompareTag("Player")) return;
    const std::string value = state ? "true" : "false";
    if (stateReset)
        Debug::Log("Player action state reset: " + value);
    else
        Debug::Log("Player action state: " + value);
}
