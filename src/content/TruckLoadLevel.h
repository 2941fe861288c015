#pragma once
// An inspection level of a truck: the driver is asked about the load, one
// box is taken off the back and put down to open; where the load holds a
// weapon it is taken out of the open box before the verdict.
#include "content/LevelGuide.h"
#include "platform/core/Color.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

struct TruckLoadSetup {
    int level = 4;
    engine::Color paint{0.6f, 0.6f, 0.65f, 1.0f};
    // A weapon among the boxes, or fruit only.
    bool weaponInLoad = false;
};

class TruckLoadLevel {
public:
    static void Build(GameplayContext& context, engine::GameObject* level, const TruckLoadSetup& setup);
    static LevelGuide Guide(const TruckLoadSetup& setup);
};

}  // namespace content
