#include "content/levels/FirstPatrolLevel.h"

namespace content {

using namespace engine;

PatrolSetup FirstPatrolLevel::Setup()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSetup setup;
    setup.level = kIndex;
    setup.gates = {{x, 0, 20}, {x, 0, 80}, {x, 0, 140}, {x, 0, 200}};
    setup.timeLimit = 60.0f;
    return setup;
}

void FirstPatrolLevel::Build(GameplayContext& context, GameObject* level) { PatrolCourse::Build(context, level, Setup()); }

LevelGuide FirstPatrolLevel::Guide() { return PatrolCourse::Guide(Setup()); }

}  // namespace content
