#include "content/levels/StormChaseLevel.h"

namespace content {

using namespace engine;

PatrolSpec StormChaseLevel::Spec()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSpec spec;
    spec.level = kIndex;
    spec.gates = {{x, 0, 30}, {x, 0, 130}};
    spec.ramps = {{{x, 0, 70}, 8.0f}};
    spec.night = true;
    spec.rain = true;
    spec.runner = true;
    spec.runnerStart = {x, 0, 170};
    spec.runnerSpeed = 7.5f;
    spec.timeLimit = 100.0f;
    return spec;
}

void StormChaseLevel::Build(GameplayContext& context, GameObject* level) { PatrolCourse::Build(context, level, Spec()); }

LevelGuide StormChaseLevel::Guide() { return PatrolCourse::Guide(Spec()); }

}  // namespace content
