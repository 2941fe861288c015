/*
 * Four gates alternate 2 to either side of the middle, 60 apart; the fifth returns to it, in rain.
 */
#include "content/levels/RainRunLevel.h"

namespace content {

PatrolSetup RainRunLevel::Setup()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSetup setup;
    setup.level = kIndex;
    setup.gates = {{x - 2, 0, 30}, {x + 2, 0, 90}, {x - 2, 0, 150}, {x + 2, 0, 210}, {x, 0, 270}};
    setup.rain = true;
    setup.timeLimit = 75.0f;
    return setup;
}

}  // namespace content
