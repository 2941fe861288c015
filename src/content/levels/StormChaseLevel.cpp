/*
 * Fills a night and rain patrol setup whose ramp at z 70 lies between the gates at 30 and 130,
 * with the runner starting 40 units past the second.
 */
#include "content/levels/StormChaseLevel.h"

namespace content {

PatrolSetup StormChaseLevel::Setup()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSetup setup;
    setup.level = kIndex;
    setup.gates = {{x, 0, 30}, {x, 0, 130}};
    setup.ramps = {{{x, 0, 70}, 8.0f}};
    setup.night = true;
    setup.rain = true;
    setup.runner = true;
    setup.runnerStart = {x, 0, 170};
    setup.runnerSpeed = 7.5f;
    setup.timeLimit = 100.0f;
    return setup;
}

}  // namespace content
