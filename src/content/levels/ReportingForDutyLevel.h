#pragma once
// Reporting for duty: attendance, the chief's welcome and a tour of the checkpoint.
#include "content/LevelGuide.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

class ReportingForDutyLevel {
public:
    static constexpr int kIndex = 0;

    static void Build(GameplayContext& context, engine::GameObject* level);
    static LevelGuide Guide();
};

}  // namespace content
