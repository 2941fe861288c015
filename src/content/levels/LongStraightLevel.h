#pragma once
// Long straight: few gates, far apart, on a tight clock.
#include "content/PatrolCourse.h"

namespace content {

class LongStraightLevel {
public:
    static constexpr int kIndex = 2;

    static PatrolSetup Setup();
};

}  // namespace content
