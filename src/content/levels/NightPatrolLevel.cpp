/*
 * Five gates 60 apart in z, at night; the second and third stand 3 to either side of the middle.
 */
#include "content/levels/NightPatrolLevel.h"

namespace content {

PatrolSetup NightPatrolLevel::Setup()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSetup setup;
    setup.level = kIndex;
    setup.gates = {{x, 0, 30}, {x - 3, 0, 90}, {x + 3, 0, 150}, {x, 0, 210}, {x, 0, 270}};
    setup.night = true;
    setup.timeLimit = 75.0f;
    return setup;
}

}  // namespace content
