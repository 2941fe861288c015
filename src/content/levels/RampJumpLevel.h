#pragma once
// Over the ramp: a jump on the way, then the gates beyond it.
#include "content/LevelGuide.h"
#include "content/PatrolCourse.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

class RampJumpLevel {
public:
    static constexpr int kIndex = 3;

    static PatrolSetup Setup();
    static void Build(GameplayContext& context, engine::GameObject* level);
    static LevelGuide Guide();
};

}  // namespace content
