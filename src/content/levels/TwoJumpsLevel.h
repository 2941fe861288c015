#pragma once
// Two jumps: two ramps between the gates.
#include "content/PatrolCourse.h"

namespace content {

class TwoJumpsLevel {
public:
    static constexpr int kIndex = 6;

    static PatrolSetup Setup();
};

}  // namespace content
