#pragma once
// Rain run: the gates in the rain.
#include "content/PatrolCourse.h"

namespace content {

class RainRunLevel {
public:
    static constexpr int kIndex = 5;

    static PatrolSetup Setup();
};

}  // namespace content
