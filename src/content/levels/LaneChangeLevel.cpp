#include "content/levels/LaneChangeLevel.h"

namespace content {

using namespace engine;

PatrolSetup LaneChangeLevel::Setup()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSetup setup;
    setup.level = kIndex;
    setup.gates = {{x - 3, 0, 30}, {x + 3, 0, 80}, {x - 3, 0, 130}, {x + 3, 0, 180}, {x - 3, 0, 230}, {x, 0, 280}};
    setup.timeLimit = 75.0f;
    return setup;
}

void LaneChangeLevel::Build(GameplayContext& context, GameObject* level) { PatrolCourse::Build(context, level, Setup()); }

LevelGuide LaneChangeLevel::Guide() { return PatrolCourse::Guide(Setup()); }

}  // namespace content
