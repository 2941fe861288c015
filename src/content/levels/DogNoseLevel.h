#pragma once
// The dog's nose: the sniffer dog walks round the car and barks where the item is hidden.
#include "content/LevelGuide.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

class DogNoseLevel {
public:
    static constexpr int kIndex = 3;

    static void Build(GameplayContext& context, engine::GameObject* level);
    static LevelGuide Guide();
};

}  // namespace content
