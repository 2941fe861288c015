#pragma once
// Puts the gameplay scene's sounds where they happen: the inspector's steps,
// the barrier arms and vehicle doors as they swing, the result stings as a
// panel opens, the patrol car's engine (its pitch following the speed) and
// siren, rain and the storm's thunder, and a click on every HUD button; the
// patrol levels get their own music. Everything plays at the player's
// effects volume.
#include "content/GameplayContext.h"
#include "platform/core/Transform.h"

namespace content {

class GameplaySounds {
public:
    static constexpr const char* kSiren = "Siren";
    static constexpr const char* kThunder = "Thunder";

    static void Bind(GameplayContext& c);
    // A click on every button under `root`, for the scenes' canvases.
    static void AddButtonClicks(engine::Transform* root);
};

}  // namespace content
