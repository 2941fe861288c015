#pragma once
// Papers: the driver's papers against the records; one field does not match.
#include "content/LevelGuide.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

class PapersLevel {
public:
    static constexpr int kIndex = 2;

    static void Build(GameplayContext& context, engine::GameObject* level);
    static LevelGuide Guide();
};

}  // namespace content
