#pragma once
// Body scanner: the driver walks through the body scanner, which finds a weapon.
#include "content/LevelGuide.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

class BodyScannerLevel {
public:
    static constexpr int kIndex = 8;

    static void Build(GameplayContext& context, engine::GameObject* level);
    static LevelGuide Guide();
};

}  // namespace content
