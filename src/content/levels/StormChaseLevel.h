#pragma once
// Storm chase: a jump, then a fleeing car, at night in the rain.
#include "content/LevelGuide.h"
#include "content/PatrolCourse.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

class StormChaseLevel {
public:
    static constexpr int kIndex = 9;

    static PatrolSetup Setup();
    static void Build(GameplayContext& context, engine::GameObject* level);
    static LevelGuide Guide();
};

}  // namespace content
