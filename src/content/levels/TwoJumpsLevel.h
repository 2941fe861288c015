#pragma once
// Two jumps: two ramps between the gates.
#include "content/LevelGuide.h"
#include "content/PatrolCourse.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

class TwoJumpsLevel {
public:
    static constexpr int kIndex = 6;

    static PatrolSetup Setup();
    static void Build(GameplayContext& context, engine::GameObject* level);
    static LevelGuide Guide();
};

}  // namespace content
