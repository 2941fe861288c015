/*
 * Level 0's course: four gates on the highway's line, 60 apart from z 20 to 200.
 */
#include "content/levels/FirstPatrolLevel.h"

namespace content {

PatrolSetup FirstPatrolLevel::Setup()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSetup setup;
    setup.level = kIndex;
    setup.gates = {{x, 0, 20}, {x, 0, 80}, {x, 0, 140}, {x, 0, 200}};
    setup.timeLimit = 60.0f;
    return setup;
}

}  // namespace content
