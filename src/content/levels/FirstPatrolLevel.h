#pragma once
// First patrol: four gates down the straight highway.
#include "content/PatrolCourse.h"

namespace content {

class FirstPatrolLevel {
public:
    static constexpr int kIndex = 0;

    static PatrolSetup Setup();
};

}  // namespace content
