#pragma once
// Runs the gameplay scene's dialogue panel: the queue of lines still to show,
// the line being typed out letter by letter, and the end of a conversation.
//
// Panel children by index: 0 the speaker's portrait (image), 1 the speaker's
// name (label), 2 an object shown while a line is up, 3 the line's label.
// The panel's animator has an int parameter "state": 0 while a line is
// shown, 1 at the end.
#include <deque>
#include <string>
#include <vector>

#include "game/story/Dialoague.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class DialogAction;
class HumanBehaviour;

class CoversationManager : public engine::Behaviour {
public:
    std::deque<Dialoague> Dialog;
    // The line being shown; it stays after the queue has run out.
    Dialoague DequeDialogue;
    engine::Ref<DialogAction> ActionToHappen;
    engine::Ref<engine::GameObject> DialoguePanel;
    // Seconds of game time between two typed characters.
    float duration = 0.07f;

    // Loads a conversation and shows its first line.
    void DisplayDialog(const std::vector<Dialoague>& dialoagues, HumanBehaviour* behaviour, DialogAction* action,
                       bool usePicture);
    // The next line, or the end of the conversation when none is left.
    void DisplayDialogue();
    void DialogueAnimation(int index);
    // Types `CharArr` into the line's label.
    engine::Routine delayedText(std::string CharArr);

private:
    engine::GameObject* PanelChild(int index) const;
};
