#include "content/levels/TwoJumpsLevel.h"

namespace content {

using namespace engine;

PatrolSpec TwoJumpsLevel::Spec()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSpec spec;
    spec.level = kIndex;
    spec.gates = {{x, 0, 30}, {x, 0, 130}, {x, 0, 240}, {x, 0, 300}};
    spec.ramps = {{{x, 0, 70}, 8.0f}, {{x, 0, 180}, 10.0f}};
    spec.timeLimit = 85.0f;
    return spec;
}

void TwoJumpsLevel::Build(GameplayContext& context, GameObject* level) { PatrolCourse::Build(context, level, Spec()); }

LevelGuide TwoJumpsLevel::Guide() { return PatrolCourse::Guide(Spec()); }

}  // namespace content
