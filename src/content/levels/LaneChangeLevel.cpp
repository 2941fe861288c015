#include "content/levels/LaneChangeLevel.h"

namespace content {

using namespace engine;

PatrolSpec LaneChangeLevel::Spec()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSpec spec;
    spec.level = kIndex;
    spec.gates = {{x - 3, 0, 30}, {x + 3, 0, 80}, {x - 3, 0, 130}, {x + 3, 0, 180}, {x - 3, 0, 230}, {x, 0, 280}};
    spec.timeLimit = 75.0f;
    return spec;
}

void LaneChangeLevel::Build(GameplayContext& context, GameObject* level) { PatrolCourse::Build(context, level, Spec()); }

LevelGuide LaneChangeLevel::Guide() { return PatrolCourse::Guide(Spec()); }

}  // namespace content
