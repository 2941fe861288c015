/*
 * Five gates alternate 3 to either side of kHighwayX, 50 apart in z; the sixth returns to the
 * middle.
 */
#include "content/levels/LaneChangeLevel.h"

namespace content {

PatrolSetup LaneChangeLevel::Setup()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSetup setup;
    setup.level = kIndex;
    setup.gates = {{x - 3, 0, 30}, {x + 3, 0, 80}, {x - 3, 0, 130}, {x + 3, 0, 180}, {x - 3, 0, 230}, {x, 0, 280}};
    setup.timeLimit = 75.0f;
    return setup;
}

}  // namespace content
