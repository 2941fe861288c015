#include "content/levels/NightChaseLevel.h"

namespace content {

using namespace engine;

PatrolSpec NightChaseLevel::Spec()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSpec spec;
    spec.level = kIndex;
    spec.gates = {{x, 0, 30}};
    spec.night = true;
    spec.runner = true;
    spec.runnerStart = {x, 0, 100};
    spec.runnerSpeed = 7.5f;
    spec.timeLimit = 90.0f;
    return spec;
}

void NightChaseLevel::Build(GameplayContext& context, GameObject* level) { PatrolCourse::Build(context, level, Spec()); }

LevelGuide NightChaseLevel::Guide() { return PatrolCourse::Guide(Spec()); }

}  // namespace content
