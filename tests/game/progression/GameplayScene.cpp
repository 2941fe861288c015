/*
 * Builds the gameplay scene the progression tests run against and gives their fixture its loading
 * and timing helpers. Build makes the object tree in code, wires the managers to one another and
 * to their panels, and leaves references to the pieces in the GameplayScene the fixture owns.
 * RegisterGameplay and LoadGameplay hand that builder to the engine, so loading the scene again
 * runs it again and replaces those references. The constructor listens to the engine trace, and
 * SceneEnteredAt and SceneLoads answer from the log that listener fills.
 */
#include "GameplayScene.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace progression_test {

// Stores the game time of the call instead of a bare count, so a test can check both how often and
// when the move was asked for. The base version is not called, so recording is the whole effect.
void RecordingBarrier::PoolMove() { poolMoves.push_back(Engine::current().time().time); }
void RecordingBarrier::PoolMove2() { pool2Moves.push_back(Engine::current().time().time); }

// Mode 0 picks the first parent and any other value the second. The index is a child position; it
// equals the level number because Build adds the levels in rising order and puts nothing else
// under those parents.
GameObject* GameplayScene::Level(int mode, int index) const
{
    GameObject* parent = mode == 0 ? levels->LevelParentMode1.get() : levels->LevelParentMode2.get();
    return parent->transform()->GetChild(index)->gameObject();
}

namespace {

// A null parent is allowed and leaves the object without one, which is how Build makes the root.
GameObject* Child(const char* name, GameObject* parent, bool active = true)
{
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->SetActive(active);
    return go;
}

Slider* AddSlider(GameObject* go, float max)
{
    auto* slider = go->AddComponent<Slider>();
    slider->set_maxValue(max);
    return slider;
}

// Each run makes a whole new tree. The build count is the one field that carries over between
// runs; the others are overwritten, so a pointer copied out before a reload belongs to the old
// tree.
void Build(GameplayScene& s, const GameplaySetup& setup)
{
    ++s.builds;
    GameObject* root = Child("Gameplay", nullptr);

    // HUD: canvas > fading group > player controls; the touch panel beside it.
    GameObject* hud = Child("HudCanvas", root, false);
    hud->AddComponent<Canvas>();
    GameObject* group = Child("HudGroup", hud);
    auto* canvasGroup = group->AddComponent<CanvasGroup>();
    // Both canvas groups start fully transparent, so the fade-in that the HUD tests measure begins
    // at zero.
    canvasGroup->set_alpha(0.0f);
    GameObject* controls = Child("PlayerControls", group);
    GameObject* touch = Child("TouchPanel", group);
    auto* touchGroup = touch->AddComponent<CanvasGroup>();
    touchGroup->set_alpha(0.0f);

    // Overlay canvas with the loading screen and the panels.
    GameObject* overlay = Child("OverlayCanvas", root, false);
    overlay->AddComponent<Canvas>();
    GameObject* loading = Child("LoadingScreen", overlay, false);
    Child("Background", loading);
    // With a maximum of 100 the slider can hold the percent count itself, 50 at "50%".
    s.loadingSlider = AddSlider(Child("Slider", loading), 100.0f);
    s.loadingLabel = Child("Label", loading)->AddComponent<Text>();
    GameObject* complete = Child("CompletePanel", overlay, false);
    GameObject* fail = Child("FailPanel", overlay, false);
    GameObject* pause = Child("PausePanel", overlay, false);
    GameObject* fading = Child("FadingPanel", overlay, false);
    // Black with zero alpha: a fade to black then has to change the alpha alone, and red stays 0
    // throughout.
    fading->AddComponent<Image>()->set_color(Color{0.0f, 0.0f, 0.0f, 0.0f});
    GameObject* uiCamera = Child("UiCamera", root, false);

    // Experience bars and labels on the complete panel.
    auto* xp = complete->AddComponent<XPManager>();
    s.xpBar = AddSlider(Child("XpBar", complete), setup.xpBarMax);
    s.achievementBar = AddSlider(Child("AchievementBar", complete), 100.0f);
    s.totalLabel = Child("TotalXp", complete)->AddComponent<Text>();
    xp->XPBar = {s.xpBar};
    xp->AchievmentBar = {s.achievementBar};
    xp->XpCountText = {s.totalLabel};
    s.xp = xp;

    s.cashLabel = Child("Cash", group)->AddComponent<Text>();
    // This label sits outside the HUD group, and both labels go into the cash list below, so one
    // update has to reach the two of them.
    s.otherCashLabel = Child("CashOnPanel", overlay)->AddComponent<Text>();

    auto* ui = root->AddComponent<UIManager>();
    ui->canvas = hud;
    ui->UiCanvas = overlay;
    ui->canvasGroup = canvasGroup;
    ui->PlayerControls = controls;
    ui->FadingPanel = fading;
    ui->LoadingScreen = loading;
    ui->uiCamera = uiCamera;
    ui->controlfreekPenal = touchGroup;
    ui->ObjectiveCompletePanel = complete;
    ui->ObjectiveFailPanel = fail;
    ui->cash = {s.cashLabel, s.otherCashLabel};
    ui->pauseScreen = pause;
    ui->XPM = xp;
    s.ui = ui;

    // Levels: every level object starts active, so the activation shows.
    auto* levels = root->AddComponent<LevelManager>();
    GameObject* mode1 = Child("LevelParentMode1", root);
    GameObject* mode2 = Child("LevelParentMode2", root);
    // The temporary string lives until the end of the full expression, so its c_str stays valid
    // for the whole Child call.
    for (int i = 0; i < setup.mode1Levels; ++i) Child(("Mode1Level" + std::to_string(i)).c_str(), mode1);
    for (int i = 0; i < setup.mode2Levels; ++i) Child(("Mode2Level" + std::to_string(i)).c_str(), mode2);
    levels->LevelParentMode1 = mode1;
    levels->LevelParentMode2 = mode2;
    s.daySky = MakeMaterial("DaySky", Color::white());
    s.nightSky = MakeMaterial("NightSky", Color::black());
    levels->Sky = {s.daySky, s.nightSky};
    s.light = Child("Sun", root)->AddComponent<Light>();
    s.light->intensity = 0.5f;
    levels->LG = s.light;
    s.levels = levels;

    s.save = root->AddComponent<SaveManager>();

    // The checkpoint: a barrier with its stop collider, the lever, the arrows.
    GameObject* barrierObject = Child("Barrier", root);
    auto* barrier = barrierObject->AddComponent<RecordingBarrier>();
    barrier->PollCollider = Child("PollCollider", barrierObject)->AddComponent<BoxCollider>();
    s.barrier = barrier;
    auto* inspector = Child("Inspector", root)->AddComponent<RecordingInspector>();
    // The first two of the five arrows start active and the other three inactive, so switching
    // arrows on and switching them off both leave a visible change.
    for (int i = 0; i < 5; ++i) inspector->DA.Arrows.push_back(Child(("Arrow" + std::to_string(i)).c_str(), root, i < 2));
    s.inspector = inspector;

    auto* game = root->AddComponent<GameManager>();
    game->uIManager = ui;
    game->levelManager = levels;
    game->saveManager = s.save;
    game->Switch = Child("Switch", root);
    game->Switch->transform()->set_localEulerAngles({0.0f, 120.0f, 0.0f});
    game->DataPanelBtn = Child("DataPanelBtn", root, false);
    s.game = game;
}

}  // namespace

GameplayTest::GameplayTest()
{
    // The listener gets every type of trace line and keeps the scene entries, each with its name
    // and the game time at that moment.
    engine().trace().SetObserver([this](const std::string& type, const JsonValue& line) {
        if (type == "scene") sceneLoads_.emplace_back(line.At("name").AsString(), engine().time().time);
    });
    engine().scenes().Register("MainMenu", [] {});
}

void GameplayTest::RegisterGameplay(GameplaySetup setup)
{
    // The setup is captured by value because the builder can run long after this call has
    // returned.
    engine().scenes().Register("Gameplay", [this, setup] { Build(scene, setup); });
}

void GameplayTest::LoadGameplay(GameplaySetup setup)
{
    LoadScene("Gameplay", [this, setup] { Build(scene, setup); });
}

void GameplayTest::StartGameplay(GameplaySetup setup)
{
    LoadGameplay(setup);
    Frames(1);
}

double GameplayTest::SceneEnteredAt(const std::string& name) const
{
    // Walks from the newest entry back, so a scene entered several times reports its latest entry.
    for (auto it = sceneLoads_.rbegin(); it != sceneLoads_.rend(); ++it)
        if (it->first == name) return it->second;
    return -1.0;
}

int GameplayTest::SceneLoads(const std::string& name) const
{
    int n = 0;
    // The comparison adds 1 or 0. The loop's own name "scene" hides the fixture member of the same
    // name here.
    for (const auto& [scene, at] : sceneLoads_) n += scene == name;
    return n;
}

}  // namespace progression_test
