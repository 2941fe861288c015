#pragma once
// Lane change: gates that swap from one side of the highway to the other.
#include "content/LevelGuide.h"
#include "content/PatrolCourse.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

class LaneChangeLevel {
public:
    static constexpr int kIndex = 1;

    static PatrolSetup Setup();
    static void Build(GameplayContext& context, engine::GameObject* level);
    static LevelGuide Guide();
};

}  // namespace content
