#include "content/levels/FirstPatrolLevel.h"

namespace content {

using namespace engine;

PatrolSpec FirstPatrolLevel::Spec()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSpec spec;
    spec.level = kIndex;
    spec.gates = {{x, 0, 20}, {x, 0, 80}, {x, 0, 140}, {x, 0, 200}};
    spec.timeLimit = 60.0f;
    return spec;
}

void FirstPatrolLevel::Build(GameplayContext& context, GameObject* level) { PatrolCourse::Build(context, level, Spec()); }

LevelGuide FirstPatrolLevel::Guide() { return PatrolCourse::Guide(Spec()); }

}  // namespace content
