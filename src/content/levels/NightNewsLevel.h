#pragma once
// Night news: the evening news on the full screen; its end moves on to the next level.
#include "content/LevelGuide.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

class NightNewsLevel {
public:
    static constexpr int kIndex = 9;

    static void Build(GameplayContext& context, engine::GameObject* level);
    static LevelGuide Guide();
};

}  // namespace content
