/*
 * Fills a patrol setup with two gates 60 units apart and a runner that starts 40 units past the
 * second.
 */
#include "content/levels/RunnerChaseLevel.h"

namespace content {

PatrolSetup RunnerChaseLevel::Setup()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSetup setup;
    setup.level = kIndex;
    setup.gates = {{x, 0, 30}, {x, 0, 90}};
    setup.runner = true;
    setup.runnerStart = {x, 0, 130};
    setup.runnerSpeed = 7.0f;
    setup.timeLimit = 90.0f;
    return setup;
}

}  // namespace content
