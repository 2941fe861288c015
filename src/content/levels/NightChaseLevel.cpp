#include "content/levels/NightChaseLevel.h"

namespace content {

using namespace engine;

PatrolSetup NightChaseLevel::Setup()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSetup setup;
    setup.level = kIndex;
    setup.gates = {{x, 0, 30}};
    setup.night = true;
    setup.runner = true;
    setup.runnerStart = {x, 0, 100};
    setup.runnerSpeed = 7.5f;
    setup.timeLimit = 90.0f;
    return setup;
}

void NightChaseLevel::Build(GameplayContext& context, GameObject* level) { PatrolCourse::Build(context, level, Setup()); }

LevelGuide NightChaseLevel::Guide() { return PatrolCourse::Guide(Setup()); }

}  // namespace content
