#include "content/levels/NightPatrolLevel.h"

namespace content {

using namespace engine;

PatrolSetup NightPatrolLevel::Setup()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSetup setup;
    setup.level = kIndex;
    setup.gates = {{x, 0, 30}, {x - 3, 0, 90}, {x + 3, 0, 150}, {x, 0, 210}, {x, 0, 270}};
    setup.night = true;
    setup.timeLimit = 75.0f;
    return setup;
}

void NightPatrolLevel::Build(GameplayContext& context, GameObject* level) { PatrolCourse::Build(context, level, Setup()); }

LevelGuide NightPatrolLevel::Guide() { return PatrolCourse::Guide(Setup()); }

}  // namespace content
