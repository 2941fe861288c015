#include "content/levels/StormChaseLevel.h"

namespace content {

using namespace engine;

PatrolSetup StormChaseLevel::Setup()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSetup setup;
    setup.level = kIndex;
    setup.gates = {{x, 0, 30}, {x, 0, 130}};
    setup.ramps = {{{x, 0, 70}, 8.0f}};
    setup.night = true;
    setup.rain = true;
    setup.runner = true;
    setup.runnerStart = {x, 0, 170};
    setup.runnerSpeed = 7.5f;
    setup.timeLimit = 100.0f;
    return setup;
}

void StormChaseLevel::Build(GameplayContext& context, GameObject* level) { PatrolCourse::Build(context, level, Setup()); }

LevelGuide StormChaseLevel::Guide() { return PatrolCourse::Guide(Setup()); }

}  // namespace content
