#pragma once
// The gameplay scene: the checkpoint shared by every level, the inspector
// on foot, the patrol car, the HUD, the sound, the hub with its level manager
// and the two level parents with ten levels each (the checkpoint career and
// the highway patrol), of which the start-up chain switches on the one the
// saved mode and level name.
namespace content {

class GameplayScene {
public:
    static constexpr const char* kName = "Gameplay";
    // Object names the built-in player and the tests look up.
    static constexpr const char* kPlayer = "MainPlayer";
    static constexpr const char* kPlayerCamera = "PlayerCamera";
    static constexpr const char* kHub = "GameManager";
    static constexpr const char* kLevelParentMode1 = "LevelParentMode1";
    static constexpr const char* kLevelParentMode2 = "LevelParentMode2";

    static void Build();
};

}  // namespace content
