#pragma once
// Over the ramp: a jump on the way, then the gates beyond it.
#include "content/PatrolCourse.h"

namespace content {

class RampJumpLevel {
public:
    static constexpr int kIndex = 3;

    static PatrolSetup Setup();
};

}  // namespace content
