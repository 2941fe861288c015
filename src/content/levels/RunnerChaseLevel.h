#pragma once
// Catch the runner: two gates, then the fleeing car.
#include "content/PatrolCourse.h"

namespace content {

class RunnerChaseLevel {
public:
    static constexpr int kIndex = 4;

    static PatrolSetup Setup();
};

}  // namespace content
