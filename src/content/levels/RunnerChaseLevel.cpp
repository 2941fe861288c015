#include "content/levels/RunnerChaseLevel.h"

namespace content {

using namespace engine;

PatrolSpec RunnerChaseLevel::Spec()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSpec spec;
    spec.level = kIndex;
    spec.gates = {{x, 0, 30}, {x, 0, 90}};
    spec.runner = true;
    spec.runnerStart = {x, 0, 130};
    spec.runnerSpeed = 7.0f;
    spec.timeLimit = 90.0f;
    return spec;
}

void RunnerChaseLevel::Build(GameplayContext& context, GameObject* level) { PatrolCourse::Build(context, level, Spec()); }

LevelGuide RunnerChaseLevel::Guide() { return PatrolCourse::Guide(Spec()); }

}  // namespace content
