#include "game/story/DialogueTrigger.h"

// The older set never hands its records to a manager; conversations run
// through DialogAction.
void DialogueTrigger::RunDialogue() {}
