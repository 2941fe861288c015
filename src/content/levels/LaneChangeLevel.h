#pragma once
// Lane change: gates that swap from one side of the highway to the other.
#include "content/PatrolCourse.h"

namespace content {

class LaneChangeLevel {
public:
    static constexpr int kIndex = 1;

    static PatrolSetup Setup();
};

}  // namespace content
