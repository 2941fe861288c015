/*
 * Fills a patrol setup whose ramps at z 70 and 180 each lie between two gates, leaving the last
 * stretch without one.
 */
#include "content/levels/TwoJumpsLevel.h"

namespace content {

PatrolSetup TwoJumpsLevel::Setup()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSetup setup;
    setup.level = kIndex;
    setup.gates = {{x, 0, 30}, {x, 0, 130}, {x, 0, 240}, {x, 0, 300}};
    setup.ramps = {{{x, 0, 70}, 8.0f}, {{x, 0, 180}, 10.0f}};
    setup.timeLimit = 85.0f;
    return setup;
}

}  // namespace content
