#pragma once
// What a career level shows as its level object comes on: one guidance arrow
// or none, the verdict panel down (unless the level's own setup raises it),
// and the level's objective and first instruction on the bar.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

class LevelStart {
public:
    static constexpr int kNoArrow = -1;

    // `instruction` empty leaves the bar's instruction as it is; `then` sets
    // up what the level itself needs, before the bar is filled.
    static void Bind(GameplayContext& context, engine::GameObject* level, int index, int arrow,
                     const std::string& instruction, std::function<void()> then = {});
};

}  // namespace content
