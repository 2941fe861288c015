#pragma once
// Storm chase: a jump, then a fleeing car, at night in the rain.
#include "content/PatrolCourse.h"

namespace content {

class StormChaseLevel {
public:
    static constexpr int kIndex = 9;

    static PatrolSetup Setup();
};

}  // namespace content
