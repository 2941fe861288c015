#pragma once
// Hand scanner: the driver steps out and is scanned; the scanner stays green.
#include "content/LevelGuide.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

class HandScannerLevel {
public:
    static constexpr int kIndex = 5;

    static void Build(GameplayContext& context, engine::GameObject* level);
    static LevelGuide Guide();
};

}  // namespace content
