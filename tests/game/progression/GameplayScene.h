#pragma once
// A small gameplay scene: the hub, the HUD with its canvases, panels and
// loading screen, the level manager with two level parents, the saved
// progress, the experience bars, a barrier trigger and an inspector with
// guidance arrows that record what the hub asks of them.
#include <vector>

#include "game/progression/AddXpParticles.h"
#include "game/progression/BarrierTrigger.h"
#include "game/progression/GameManager.h"
#include "game/progression/OfficerGuidance.h"
#include "game/progression/LevelManager.h"
#include "game/progression/SaveManager.h"
#include "game/progression/UIManager.h"
#include "game/progression/XPManager.h"
#include "platform/core/Light.h"
#include "platform/core/Material.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace progression_test {

class RecordingBarrier : public BarrierTrigger {
public:
    std::vector<double> poolMoves;   // game times of PoolMove
    std::vector<double> pool2Moves;  // game times of PoolMove2
    void PoolMove() override;
    void PoolMove2() override;
};

class RecordingInspector : public OfficerGuidance {};

struct GameplaySetup {
    int mode1Levels = 10;
    int mode2Levels = 10;
    float xpBarMax = 5.0f;
};

// What the last build made; rebuilt on every load of the scene.
struct GameplayScene {
    engine::Ref<GameManager> game;
    engine::Ref<UIManager> ui;
    engine::Ref<LevelManager> levels;
    engine::Ref<SaveManager> save;
    engine::Ref<XPManager> xp;
    engine::Ref<RecordingBarrier> barrier;
    engine::Ref<RecordingInspector> inspector;
    engine::Ref<engine::Light> light;
    engine::MaterialRef daySky, nightSky;
    engine::Ref<engine::Slider> loadingSlider;
    engine::Ref<engine::Text> loadingLabel;
    engine::Ref<engine::Slider> xpBar, achievementBar;
    engine::Ref<engine::Text> totalLabel, cashLabel, otherCashLabel;
    int builds = 0;

    engine::GameObject* Level(int mode, int index) const;
};

class GameplayTest : public testing_support::EngineTest {
protected:
    GameplayTest();
    // Registers "Gameplay" (the constructor registers "MainMenu" as an empty scene).
    void RegisterGameplay(GameplaySetup setup = {});
    // Registers "Gameplay" and loads it; the start-up chain runs on the next frame.
    void LoadGameplay(GameplaySetup setup = {});
    // Loads and runs the first frame, so the start-up chain has run.
    void StartGameplay(GameplaySetup setup = {});
    // Game time at which the named scene was last entered, or -1.
    double SceneEnteredAt(const std::string& name) const;
    int SceneLoads(const std::string& name) const;

    GameplayScene scene;

private:
    std::vector<std::pair<std::string, double>> sceneLoads_;
};

}  // namespace progression_test
