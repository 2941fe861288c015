#include "content/SpeakerGestures.h"

#include "game/story/ActionCharge.h"
#include "game/story/DialogAction.h"
#include "game/story/HumanBehaviour.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/RuntimeAnimatorController.h"

namespace content {

using namespace engine;

namespace {

std::shared_ptr<RuntimeAnimatorController> Controller(const std::string& body, const std::string& head)
{
    auto controller = RuntimeAnimatorController::Create("Speaker");
    // Breathing, and a slow look about.
    auto idle = AnimationClip::Create(SpeakerGestures::kIdle, 3.0f, true);
    idle->SetLocalEulerKeys(head, {{0.0f, {0, -6, 0}}, {1.5f, {2, 6, 0}}, {3.0f, {0, -6, 0}}});
    // Quick nods while the words come.
    auto talk = AnimationClip::Create(SpeakerGestures::kTalk, 0.8f, true);
    talk->SetLocalEulerKeys(head, {{0.0f, {0, 0, 0}}, {0.2f, {-9, 0, 2}}, {0.4f, {3, 0, 0}}, {0.6f, {-7, 0, -2}}, {0.8f, {0, 0, 0}}});
    // The whole upper body turns and leans into the point being made.
    auto gesture = AnimationClip::Create(SpeakerGestures::kGesture, 1.2f, true);
    gesture->SetLocalEulerKeys(body, {{0.0f, {0, 0, 0}}, {0.3f, {6, -14, 4}}, {0.9f, {6, 14, -4}}, {1.2f, {0, 0, 0}}});
    gesture->SetLocalEulerKeys(head, {{0.0f, {0, 0, 0}}, {0.3f, {-6, 10, 12}}, {0.9f, {-6, -10, -12}}, {1.2f, {0, 0, 0}}});
    controller->AddState(SpeakerGestures::kIdle, idle);
    controller->AddState(SpeakerGestures::kTalk, talk);
    controller->AddState(SpeakerGestures::kGesture, gesture);
    return controller;
}

ActionCharge* Charge(GameObject* on, HumanBehaviour* speaker, const char* state)
{
    auto* charge = on->AddComponent<ActionCharge>();
    charge->Behaviour = speaker;
    charge->ChargeAction = state;
    return charge;
}

bool Gestures(const std::string& line, bool first) { return first || (!line.empty() && line.back() == '?'); }

}  // namespace

void SpeakerGestures::Animate(GameObject* character, const std::string& body, const std::string& head)
{
    character->AddComponent<Animator>()->set_runtimeAnimatorController(Controller(body, head));
}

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
