#include "content/levels/RainRunLevel.h"

namespace content {

using namespace engine;

PatrolSpec RainRunLevel::Spec()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSpec spec;
    spec.level = kIndex;
    spec.gates = {{x - 2, 0, 30}, {x + 2, 0, 90}, {x - 2, 0, 150}, {x + 2, 0, 210}, {x, 0, 270}};
    spec.rain = true;
    spec.timeLimit = 75.0f;
    return spec;
}

void RainRunLevel::Build(GameplayContext& context, GameObject* level) { PatrolCourse::Build(context, level, Spec()); }

LevelGuide RainRunLevel::Guide() { return PatrolCourse::Guide(Spec()); }

}  // namespace content
