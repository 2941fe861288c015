#pragma once
// The older set's conversation source: it holds records, and its start
// operation, still bound in the scene, has nothing to start.
#include <vector>

#include "game/story/Dialgoue.h"
#include "platform/core/Behaviour.h"

class DialogueTrigger : public engine::Behaviour {
public:
    std::vector<Dialgoue> dialoguestring;

    void RunDialogue();
};
