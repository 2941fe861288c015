#pragma once
// A conversation record of the older dialogue set; the scene still carries
// such records, but no operation reads them.
#include <string>

#include "platform/core/Event.h"

struct Dialgoue {
    std::string name;
    std::string Dilog1;
    std::string Dilog2;
    engine::SceneEvent<> dialogueEvent;
};
