#pragma once
// Night chase: a fleeing car in the dark.
#include "content/PatrolCourse.h"

namespace content {

class NightChaseLevel {
public:
    static constexpr int kIndex = 8;

    static PatrolSetup Setup();
};

}  // namespace content
