#pragma once
// Licence: the driver's licence is carried to the computer and checked there.
#include "content/LevelGuide.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

class LicenceLevel {
public:
    static constexpr int kIndex = 6;

    static void Build(GameplayContext& context, engine::GameObject* level);
    static LevelGuide Guide();
};

}  // namespace content
