#pragma once
// Night patrol: the gates under the night sky.
#include "content/PatrolCourse.h"

namespace content {

class NightPatrolLevel {
public:
    static constexpr int kIndex = 7;

    static PatrolSetup Setup();
};

}  // namespace content
