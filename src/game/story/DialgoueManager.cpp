/*
 * Takes sentences off a queue one request at a time and types each into the label; a request on an
 * empty queue hides the panel instead.
 */
#include "game/story/DialgoueManager.h"

using namespace engine;

void DialgoueManager::Start() { sentences = {}; }

// The older set takes no sentences from its records; the queue stays as it is.
void DialgoueManager::StartDialogue(const Dialgoue&) {}

void DialgoueManager::NextDialogue()
{
    if (sentences.empty()) {
        EndDialogue();
        return;
    }
    // Copied before the pop, which destroys the element that front() refers to.
    std::string sentence = sentences.front();
    sentences.pop();
    // Ends the sentence still being typed; otherwise two coroutines would append their letters to
    // the same label.
    StopAllCoroutines();
    StartCoroutine(TypeSentence(std::move(sentence)));
}

Routine DialgoueManager::TypeSentence(std::string sentence)
{
    Ref<Text> label = dialogueText;
    if (label) label->set_text("");
    for (char letter : sentence) {
        if (label) label->set_text(label->text() + letter);
        co_await NextFrame();
    }
}

void DialgoueManager::EndDialogue()
{
    if (dialoguePenal) dialoguePenal->SetActive(false);
}
