#pragma once
// One line of a conversation: its text, the character action it switches and
// the scene event raised when it starts.
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class ActionCharge;

struct Dialoague {
    std::string dialoague;
    engine::Ref<ActionCharge> action;       // none: the line switches no action
    engine::SceneEvent<> DialogEvent;       // empty: nothing is raised
};
