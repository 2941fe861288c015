/*
 * Level 2's course: four gates on the highway's line, 110 apart from z 60 to 390.
 */
#include "content/levels/LongStraightLevel.h"

namespace content {

PatrolSetup LongStraightLevel::Setup()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSetup setup;
    setup.level = kIndex;
    setup.gates = {{x, 0, 60}, {x, 0, 170}, {x, 0, 280}, {x, 0, 390}};
    setup.timeLimit = 70.0f;
    return setup;
}

}  // namespace content
