#pragma once
// Dog care: the sniffer dog is groomed with the four tools of the grooming mini-game.
#include "content/LevelGuide.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

class DogCareLevel {
public:
    static constexpr int kIndex = 1;

    static void Build(GameplayContext& context, engine::GameObject* level);
    static LevelGuide Guide();
};

}  // namespace content
