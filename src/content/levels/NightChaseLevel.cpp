/*
 * A single gate at z 30 and a runner that starts 70 beyond it at speed 7.5, at night.
 */
#include "content/levels/NightChaseLevel.h"

namespace content {

PatrolSetup NightChaseLevel::Setup()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSetup setup;
    setup.level = kIndex;
    setup.gates = {{x, 0, 30}};
    setup.night = true;
    setup.runner = true;
    setup.runnerStart = {x, 0, 100};
    setup.runnerSpeed = 7.5f;
    setup.timeLimit = 90.0f;
    return setup;
}

}  // namespace content
