#pragma once
// The older, simpler dialogue panel: a queue of sentences typed into one
// label a character per frame. Nothing fills the queue (StartDialogue takes
// no sentences), so NextDialogue closes the panel; the scene still binds it.
#include <queue>
#include <string>

#include "game/story/Dialgoue.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

class DialgoueManager : public engine::Behaviour {
public:
    std::queue<std::string> sentences;
    engine::Ref<engine::Text> dialogueText;
    engine::Ref<engine::GameObject> dialoguePenal;
    // Carried for the scene; no operation reads them.
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Animator> animator;
    Dialgoue currentDialogue;

    void Start() override;

    void StartDialogue(const Dialgoue& dialogue);
    void NextDialogue();
    engine::Routine TypeSentence(std::string sentence);
    void EndDialogue();
};
