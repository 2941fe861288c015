#pragma once
// Long straight: few gates, far apart, on a tight clock.
#include "content/LevelGuide.h"
#include "content/PatrolCourse.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

class LongStraightLevel {
public:
    static constexpr int kIndex = 2;

    static PatrolSetup Setup();
    static void Build(GameplayContext& context, engine::GameObject* level);
    static LevelGuide Guide();
};

}  // namespace content
