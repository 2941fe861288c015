#pragma once
// Cargo in the rain: a truck's load is searched; the boxes hold only fruit.
#include "content/LevelGuide.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

class RainCargoLevel {
public:
    static constexpr int kIndex = 7;

    static void Build(GameplayContext& context, engine::GameObject* level);
    static LevelGuide Guide();
};

}  // namespace content
