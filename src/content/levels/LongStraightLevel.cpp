#include "content/levels/LongStraightLevel.h"

namespace content {

using namespace engine;

PatrolSpec LongStraightLevel::Spec()
{
    constexpr float x = PatrolCourse::kHighwayX;
    PatrolSpec spec;
    spec.level = kIndex;
    spec.gates = {{x, 0, 60}, {x, 0, 170}, {x, 0, 280}, {x, 0, 390}};
    spec.timeLimit = 70.0f;
    return spec;
}

void LongStraightLevel::Build(GameplayContext& context, GameObject* level) { PatrolCourse::Build(context, level, Spec()); }

LevelGuide LongStraightLevel::Guide() { return PatrolCourse::Guide(Spec()); }

}  // namespace content
