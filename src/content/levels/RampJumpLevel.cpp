/*
 * A ramp at z 70 stands between the gates at 30 and 140, leaving 70 before the next gate.
 */
#include "content/levels/RampJumpLevel.h"

namespace content {

PatrolSetup RampJumpLevel::Setup()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSetup setup;
    setup.level = kIndex;
    setup.gates = {{x, 0, 30}, {x, 0, 140}, {x, 0, 200}};
    setup.ramps = {{{x, 0, 70}, 8.0f}};
    setup.timeLimit = 70.0f;
    return setup;
}

}  // namespace content
