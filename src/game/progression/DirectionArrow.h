#pragma once
// The guidance arrows that point the inspector to the next step, by role:
// 0 attendance terminal, 1 barrier switch, 2 driver, 3 truck load, 4 computer.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class DirectionArrow {
public:
    std::vector<engine::Ref<engine::GameObject>> Arrows;

    // Switches arrow `index` on or off; an index without an arrow is skipped.
    void Show(int index, bool on) const;
};
