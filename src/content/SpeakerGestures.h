#pragma once
// The body language of the people who speak to the officer (the chief and
// the drivers): an animator with an idle, a talking and a gesturing state
// (the clips of the character's model), an action for each, and a
// conversation whose lines switch them: the opening line and every question
// come with a gesture, the other lines with talk, and at the end the speaker
// goes back to idle.
#include <memory>
#include <vector>

#include "game/story/Dialoague.h"
#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/core/GameObject.h"

class DialogAction;

namespace content {

class SpeakerGestures {
public:
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kTalk = "Talk";
    static constexpr const char* kGesture = "Gesture";

    // Before the character's HumanBehaviour is added, which takes the animator
    // of its own object: `states` has the three states by the names below
    // (an animator the character has already takes them).
    static void Animate(engine::GameObject* character, std::shared_ptr<engine::RuntimeAnimatorController> states);
    // After the HumanBehaviour and the conversation's lines are in place.
    static void Bind(engine::GameObject* character, DialogAction& conversation);
};

}  // namespace content
