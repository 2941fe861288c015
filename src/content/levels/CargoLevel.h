#pragma once
// Cargo: a truck's load is searched box by box; one box holds a weapon.
#include "content/LevelGuide.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

class CargoLevel {
public:
    static constexpr int kIndex = 4;

    static void Build(GameplayContext& context, engine::GameObject* level);
    static LevelGuide Guide();
};

}  // namespace content
