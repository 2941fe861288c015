#pragma once
// The body language of the people who speak to the officer (the chief and
// the drivers): an animator with an idle, a talking and a gesturing state
// on the character's head and body, an action for each, and a
// conversation whose lines switch them: the opening line and every question
// come with a gesture, the other lines with talk, and at the end the speaker
// goes back to idle.
#include <string>
#include <vector>

#include "game/story/Dialoague.h"
#include "platform/core/GameObject.h"

class DialogAction;

namespace content {

class SpeakerGestures {
public:
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kTalk = "Talk";
    static constexpr const char* kGesture = "Gesture";

    // Before the character's HumanBehaviour is added, which takes the animator
    // of its own object: `body` and `head` name the character's parts.
    static void Animate(engine::GameObject* character, const std::string& body, const std::string& head);
    // After the HumanBehaviour and the conversation's lines are in place.
    static void Bind(engine::GameObject* character, DialogAction& conversation);
};

}  // namespace content
