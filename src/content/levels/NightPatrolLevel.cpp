#include "content/levels/NightPatrolLevel.h"

namespace content {

using namespace engine;

PatrolSpec NightPatrolLevel::Spec()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSpec spec;
    spec.level = kIndex;
    spec.gates = {{x, 0, 30}, {x - 3, 0, 90}, {x + 3, 0, 150}, {x, 0, 210}, {x, 0, 270}};
    spec.night = true;
    spec.timeLimit = 75.0f;
    return spec;
}

void NightPatrolLevel::Build(GameplayContext& context, GameObject* level) { PatrolCourse::Build(context, level, Spec()); }

LevelGuide NightPatrolLevel::Guide() { return PatrolCourse::Guide(Spec()); }

}  // namespace content
