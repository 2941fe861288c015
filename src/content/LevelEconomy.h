#pragma once
// How the gameplay scene pays: the level's result on the hub (its name, par
// time and failure reason come from the level's builder), the result panels
// bound to it as they open, the won level's cash bound to the saved cash,
// the double-cash and second-chance offers bought with a rewarded ad, the
// HUD's cash label, and the fade in from black as the level starts.
namespace engine {
class GameObject;
}

class SaveManager;

namespace content {

struct GameplayContext;

class LevelEconomy {
public:
    // Game seconds of the fade at the level's start.
    static constexpr float kStartFadeSeconds = 0.5f;
    // Game seconds a checkpoint level may take for its time star.
    static constexpr float kCheckpointParSeconds = 45.0f;

    // Before the levels are built: they set the result's par and failure reasons.
    static void Bind(GameplayContext& context, engine::GameObject* hub, SaveManager* save);
};

}  // namespace content
