/*
 * Ties a character's animation states to its conversation. Idle, talk and gesture each get a
 * charge, and every dialogue line's event switches on the talk or gesture one. When the
 * conversation ends, the default charge, idle, takes over again.
 */
#include "content/SpeakerGestures.h"

#include <string>

#include "game/story/ActionCharge.h"
#include "game/story/DialogAction.h"
#include "game/story/HumanBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/anim/RuntimeAnimatorController.h"

namespace content {

using namespace engine;

namespace {

ActionCharge* Charge(GameObject* on, HumanBehaviour* speaker, const char* state)
{
    auto* charge = on->AddComponent<ActionCharge>();
    charge->Behaviour = speaker;
    charge->ChargeAction = state;
    return charge;
}

// An opening "Hello." gestures, a later "Papers, please." only talks, and "Any luggage?" gestures.
// The question mark must be the very last character.
bool Gestures(const std::string& line, bool first) { return first || (!line.empty() && line.back() == '?'); }

}  // namespace

void SpeakerGestures::Animate(GameObject* character, std::shared_ptr<RuntimeAnimatorController> states)
{
    auto* animator = character->GetComponent<Animator>();
    if (!animator) animator = character->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(std::move(states));
}

// A character without a HumanBehaviour is left unbound. Call this once the dialogue lines are in
// place, and once only, since each call adds charges and listeners.
void SpeakerGestures::Bind(GameObject* character, DialogAction& conversation)
{
    auto* speaker = character->GetComponent<HumanBehaviour>();
    if (!speaker) return;
    // Idle sits on the character itself, so the character starts in it; the
    // other two sit apart so that only a line switches them on.
    speaker->defaultChargeAction = Charge(character, speaker, kIdle);
    GameObject* actions = GameObject::Create("SpeakerActions", character->transform());
    Ref<ActionCharge> talk = Charge(actions, speaker, kTalk);
    Ref<ActionCharge> gesture = Charge(actions, speaker, kGesture);
    for (size_t i = 0; i < conversation.Dialogues.size(); ++i) {
        Dialoague& line = conversation.Dialogues[i];
        Ref<ActionCharge> action = Gestures(line.dialoague, i == 0) ? gesture : talk;
        line.DialogEvent.AddListener([action] {
            if (action) action->setAction(true);
        });
    }
    conversation.EndWithDefaultAction = true;
}

}  // namespace content
