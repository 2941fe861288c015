#include "content/levels/RampJumpLevel.h"

namespace content {

using namespace engine;

PatrolSpec RampJumpLevel::Spec()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSpec spec;
    spec.level = kIndex;
    spec.gates = {{x, 0, 30}, {x, 0, 140}, {x, 0, 200}};
    spec.ramps = {{{x, 0, 70}, 8.0f}};
    spec.timeLimit = 70.0f;
    return spec;
}

void RampJumpLevel::Build(GameplayContext& context, GameObject* level) { PatrolCourse::Build(context, level, Spec()); }

LevelGuide RampJumpLevel::Guide() { return PatrolCourse::Guide(Spec()); }

}  // namespace content
