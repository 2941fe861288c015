// The game's scenes as built: their order in the build, the way from the
// logo to the main menu with the ad controller kept across scenes, the
// menus, and the gameplay scene switching on the saved level of either mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdController.h"
#include "content/CheckpointSite.h"
#include "content/Content.h"
#include "content/GameplayHud.h"
#include "content/GameplayScene.h"
#include "content/LevelCatalog.h"
#include "content/LevelSelectionScene.h"
#include "content/LogoScene.h"
#include "content/MainMenuScene.h"
#include "content/PatrolRig.h"
#include "content/SplashScene.h"
#include "core/ProgressKeys.h"
#include "game/checkpoint/FPS.h"
#include "game/progression/GameManager.h"
#include "game/progression/LevelManager.h"
#include "game/progression/SoundManager.h"
#include "game/story/EventCall.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/RenderSettings.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "SceneTest.h"

using namespace engine;

namespace {

// Adds a log of scene names to the shared scene fixture, in the order the engine traces them, so a
// test can check the way taken as well as the scene it ended in.
class GameScenesTest : public content_test::SceneTest {
protected:
    GameScenesTest()
    {
        // Set in the constructor, ahead of any load, so that the first scene is logged too. Other
        // trace lines are ignored.
        engine().trace().SetObserver([this](const std::string& type, const JsonValue& line) {
            if (type == "scene") scenes.push_back(line.Get("name").AsString());
        });
    }
    // False for an object that is inactive as well as for one that does not exist, since Find
    // passes over inactive objects.
    static bool Shown(const std::string& name) { return GameObject::Find(name) != nullptr; }
    std::vector<std::string> scenes;
};

TEST_F(GameScenesTest, TheBuildOrderStartsWithTheLogo)
{
    // The position in this list is the build index. Inserting or moving a scene among these seven
    // breaks the test; appending one after them does not.
    const std::vector<std::string> order = {"Logo", "Splash", "MainMenu", "LevelSelection", "Gameplay", "AdsTestBench", "FreeDrive"};
    for (int i = 0; i < static_cast<int>(order.size()); ++i) EXPECT_EQ(engine().scenes().NameOf(i), order[static_cast<size_t>(i)]);
}

TEST_F(GameScenesTest, TheLogoLeadsThroughTheSplashToTheMainMenuKeepingOneAdController)
{
    Load(content::LogoScene::kName);
    // Kept as a plain pointer to compare identity later: the same object must still be the
    // instance after two scene changes, and the count at the end shows that no second controller
    // was made on the way.
    AdController* controller = AdController::instance.get();
    ASSERT_NE(controller, nullptr);
    Seconds(20.0);
    // Guards the begin() + 3 below. Three scenes are compared and whatever follows the menu is
    // left open.
    ASSERT_GE(scenes.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 3),
              (std::vector<std::string>{"Logo", "Splash", "MainMenu"}));
    EXPECT_EQ(AdController::instance.get(), controller) << "the controller lives on";
    EXPECT_EQ(engine().FindObjectsOfType<AdController>().size(), 1u);
}

TEST_F(GameScenesTest, TheSplashMovesOnWithoutAnAdController)
{
    // Starts at the splash directly, skipping the logo scene after which the test above finds a
    // controller.
    Load(content::SplashScene::kName);
    EXPECT_EQ(AdController::instance.get(), nullptr);
    EXPECT_TRUE(Shown(content::SplashScene::kAppOpenLoading));
    EXPECT_FALSE(Shown(content::SplashScene::kNormalLoading));
    // After 7 s the normal loading screen must be up, and after 4 more, 11 s in all, the main menu
    // must have been reached.
    Seconds(7.0);
    EXPECT_TRUE(Shown(content::SplashScene::kNormalLoading));
    Seconds(4.0);
    EXPECT_EQ(scenes.back(), "MainMenu");
}

TEST_F(GameScenesTest, MainMenuPlayOpensTheLevelSelection)
{
    Load(content::MainMenuScene::kName);
    // Fires the button's event directly, so neither the pointer nor the button's place on the
    // screen plays a part here.
    GameObject::Find(content::MainMenuScene::kPlayButton)->GetComponent<Button>()->onClick.Invoke();
    Seconds(3.0);
    EXPECT_EQ(scenes.back(), "LevelSelection");
}

TEST_F(GameScenesTest, TheFirstVisitOfTheLevelSelectionAsksForAProfileAndHidesTheLevelPanels)
{
    using S = content::LevelSelectionScene;
    Load(S::kName);
    Seconds(1.0);
    EXPECT_TRUE(Shown(S::kProfilePopup));
    for (int i = 0; i < S::kAvatars; ++i) EXPECT_TRUE(Shown(S::AvatarButton(i))) << i;
    // The popup has to be closed first; the play button then leads on to the choice of mode.
    GameObject::Find(S::kContinueButton)->GetComponent<Button>()->onClick.Invoke();
    Seconds(1.0);
    EXPECT_FALSE(Shown(S::kProfilePopup));
    GameObject::Find(S::kPlayButton)->GetComponent<Button>()->onClick.Invoke();
    Frames(1);
    EXPECT_TRUE(Shown(S::kModePanel));
    EXPECT_TRUE(Shown(S::ModeButton(0)) && Shown(S::ModeButton(1)));
    EXPECT_FALSE(Shown(S::LevelsButton(0))) << "a first visit goes straight into a mode";
}

TEST_F(GameScenesTest, ALevelPanelShowsTheLocksOfItsMode)
{
    using S = content::LevelSelectionScene;
    // The saved state goes in before Load so that the scene starts as for a returning player; with
    // these values the button to the level panel can be found, unlike on a first visit.
    PlayerPrefs::SetInt(ProgressKeys::ModeInstruction, 1);
    PlayerPrefs::SetString("IsRegistered", "true");
    // The unlock keys count modes from 1 while the scene's names count them from 0, so 2 here is
    // the mode whose panel and saved mode number are 1 below. The level is 3 in both.
    PlayerPrefs::SetInt(ProgressKeys::UnlockLevel(2, 3), 1);
    Load(S::kName);
    GameObject::Find(S::kPlayButton)->GetComponent<Button>()->onClick.Invoke();
    Frames(1);
    GameObject::Find(S::LevelsButton(1))->GetComponent<Button>()->onClick.Invoke();
    Frames(1);
    ASSERT_TRUE(Shown(S::LevelPanel(1)));
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::ModeNumber), 1);
    for (int level = 0; level < S::kLevelsPerMode; ++level) {
        GameObject* button = GameObject::Find(S::LevelButton(1, level));
        ASSERT_NE(button, nullptr) << level;
        // Level 0 is open without any key saved and level 3 through the key set above; the rest
        // must be locked.
        const bool open = level == 0 || level == 3;
        EXPECT_EQ(button->GetComponent<Button>()->interactable(), open) << level;
        // The button's first child is its lock, which shows exactly when the button cannot be
        // pressed.
        EXPECT_EQ(button->transform()->GetChild(0)->gameObject()->activeSelf(), !open) << level << " lock";
    }
}

// Mode and level as LoadLevel takes them, both counted from 0.
struct LevelCase {
    int mode;
    int level;
};
// GoogleTest finds this through the type's own namespace, so it must stay beside LevelCase.
// Failures then name the mode and level instead of printing raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << "mode " << c.mode << " level " << c.level; }

class GameplayLevels : public GameScenesTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(GameplayLevels, TheSavedLevelIsTheOneOn)
{
    const auto [mode, level] = GetParam();
    LoadLevel(mode, level);
    for (int m = 0; m < content::LevelCatalog::kModes; ++m) {
        // Find returns null for a parent that is switched off, so the search itself tells which
        // mode is on.
        GameObject* parent = GameObject::Find(m == 0 ? content::GameplayScene::kLevelParentMode1
                                                     : content::GameplayScene::kLevelParentMode2);
        EXPECT_EQ(parent != nullptr, m == mode);
        // Has to come before the parent is used, as it is expected to be null for the other mode.
        if (m != mode) continue;
        ASSERT_EQ(parent->transform()->childCount(), 10);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(parent->transform()->GetChild(i)->gameObject()->activeSelf(), i == level) << i;
    }
    // The second mode drives: the patrol car in the inspector's place.
    EXPECT_EQ(Shown(content::GameplayScene::kPlayer), mode == 0);
    EXPECT_EQ(Shown(content::PatrolRig::kCar), mode == 1);
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->gameObject()->name, mode == 0 ? content::GameplayScene::kPlayerCamera
                                                             : content::PatrolRig::kChaseCamera);
}

// Covers the first, a middle and the last level of both modes, plus level 2 of the first mode,
// rather than all twenty pairs. Each case loads the gameplay scene anew.
INSTANTIATE_TEST_SUITE_P(Table, GameplayLevels,
                         ::testing::Values(LevelCase{0, 0}, LevelCase{0, 2}, LevelCase{0, 4}, LevelCase{0, 9},
                                           LevelCase{1, 0}, LevelCase{1, 4}, LevelCase{1, 9}));

TEST_F(GameScenesTest, ASavedLevelThatDoesNotExistPlaysTheHighestUnlockedOneFurnished)
{
    // Unlocks levels 0 to 2 of the first mode, which the keys number 1.
    for (int level : {0, 1, 2}) PlayerPrefs::SetInt(ProgressKeys::UnlockLevel(1, level), 1);
    // Levels end at 9, so 12 cannot be played. The game falls back to the highest unlocked level,
    // 2, and writes that number back to the saved progress, as the last check shows.
    LoadLevel(0, 12);
    GameObject* parent = GameObject::Find(content::GameplayScene::kLevelParentMode1);
    ASSERT_NE(parent, nullptr);
    GameObject* shown = parent->transform()->GetChild(2)->gameObject();
    EXPECT_TRUE(shown->activeSelf());
    // An active parent is not enough: the fallback has to happen before the level is furnished, or
    // the one shown would have no children.
    EXPECT_GT(shown->transform()->childCount(), 0) << "the level played is built, not an empty placeholder";
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::Level), 2);
}

TEST_F(GameScenesTest, ThePatrolsChaseCameraKeepsUpWithTheCar)
{
    LoadLevel(1, 0);
    GameObject* car = GameObject::Find(content::PatrolRig::kCar);
    ASSERT_NE(car, nullptr);
    engine().GetSystem<InputSystem>().scripted()->HoldKey(KeyCode::UpArrow, 300);
    Seconds(5.0);
    const Vector3 carAt = car->transform()->position();
    const Vector3 cameraAt = Camera::main()->transform()->position();
    // Needed alongside the distance check, which a car that had not moved would pass as well.
    EXPECT_GT(carAt.z, 20.0f) << "the car drove off";
    EXPECT_LT((carAt - cameraAt).magnitude(), 12.0f) << "the camera stayed behind at " << cameraAt.z << ", the car is at " << carAt.z;
}

TEST_F(GameScenesTest, TheNightNewsLevelIsUnderTheNightSky)
{
    LoadLevel(0, 9);
    auto* levels = GameObject::Find(content::GameplayScene::kHub)->GetComponent<LevelManager>();
    // Sky[0] is the day sky and Sky[1] the night sky; the size is asserted because the next line
    // indexes the second.
    ASSERT_EQ(levels->Sky.size(), 2u);
    EXPECT_EQ(RenderSettings::skybox(), levels->Sky[1]);
    EXPECT_FLOAT_EQ(levels->LG->intensity, 0.01f);
    ASSERT_TRUE(Shown(content::GameplayHud::kVideoScreen)) << "the video plays at once";
    // The screen shows the news as it plays: the studio's blue, then the breaking-news red at 5 s.
    auto* screen = GameObject::Find(content::GameplayHud::kVideoScreen)->GetComponent<Image>();
    Seconds(2.0);
    EXPECT_GT(screen->color().b, 0.4f);
    // Brings the total to 5.1 s, just past the change at 5 s.
    Seconds(3.1);
    EXPECT_GT(screen->color().r, 0.7f);
}

TEST_F(GameScenesTest, ADayLevelIsUnderTheDaySky)
{
    LoadLevel(0, 3);
    auto* levels = GameObject::Find(content::GameplayScene::kHub)->GetComponent<LevelManager>();
    EXPECT_EQ(RenderSettings::skybox(), levels->Sky[0]);
    EXPECT_FLOAT_EQ(levels->LG->intensity, 1.0f);
}

TEST_F(GameScenesTest, ANightPatrolSetsItsOwnSkyAfterTheLevelManager)
{
    PlayerPrefs::SetInt(ProgressKeys::Level, 2);
    LoadLevel(1, 7);
    auto* levels = GameObject::Find(content::GameplayScene::kHub)->GetComponent<LevelManager>();
    // If the day settings were applied last, the sky would be Sky[0] and the light at 1.0, as in
    // the day level above, and both checks would fail.
    EXPECT_EQ(RenderSettings::skybox(), levels->Sky[1]);
    EXPECT_LT(levels->LG->intensity, 0.5f);
}

TEST_F(GameScenesTest, MarkingAttendanceAgainAfterTheLeverDoesNotAskForTheLeverAgain)
{
    LoadLevel(0, 2);
    auto* terminal = GameObject::Find(content::CheckpointSite::kTerminal)->GetComponent<EventCall>();
    auto* game = GameObject::Find(content::GameplayScene::kHub)->GetComponent<GameManager>();
    ASSERT_NE(FPS::instance.get(), nullptr);
    // Taken before the first call so that the same arrow is followed throughout; at() throws if
    // there are fewer than two arrows.
    Ref<GameObject> leverArrow = FPS::instance->DA.Arrows.at(1);
    Text* instruction = GameObject::Find(content::GameplayHud::kInstructionBar)->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    // The first marking points to the lever, and SwitchChanger then stands for pulling it. The
    // order matters, since the second marking is expected to behave differently only because the
    // lever has been pulled in between.
    terminal->eventcall.Invoke();
    EXPECT_TRUE(leverArrow->activeSelf());
    game->SwitchChanger();
    ASSERT_FALSE(leverArrow->activeSelf());
    const std::string afterLever = "Wait for the vehicle.";
    // A known text is planted so that the second marking would give itself away by writing over
    // it.
    instruction->set_text(afterLever);
    terminal->eventcall.Invoke();
    EXPECT_FALSE(leverArrow->activeSelf()) << "the lever is pulled already";
    EXPECT_EQ(instruction->text(), afterLever);
}

TEST_F(GameScenesTest, TheHudHoldsEveryPanelAndTheSoundItsEffects)
{
    using H = content::GameplayHud;
    LoadLevel(0, 2);
    for (const char* name : {H::kHudCanvas, H::kInstructionBar, H::kInstructionToggle, H::kObjectivePanel, H::kPauseButton})
        EXPECT_TRUE(Shown(name)) << name;
    // Inactive until the game calls for them, but in the scene.
    auto present = [this](const std::string& name) {
        for (const auto& go : engine().objects())
            if (go && go->name == name) return true;
        return false;
    };
    // Panels share the kinds of button they carry, so the names of the next, restart and home
    // buttons are built from the panel they belong to.
    const std::vector<std::string> parts = {H::kHandButton, H::kDogButton, H::kScannerButton, H::kRecordsButton, H::kPickButton,
                             H::kVerdictPanel, H::kJailButton, H::kAccessButton, H::kRecordsPanel, H::kRecordsDone,
                             H::kDialoguePanel, H::kDialogueNext, H::kSkipButton, H::kSubtitle, H::kVideoScreen,
                             H::kCompletePanel, H::kFailPanel, H::kPausePanel, H::kResumeButton, H::kGroomingPanel,
                             H::NextButton(H::kCompletePanel), H::RestartButton(H::kFailPanel), H::HomeButton(H::kPausePanel)};
    for (const std::string& name : parts) EXPECT_TRUE(present(name)) << name;
    SoundManager* sound = SoundManager::instance.get();
    ASSERT_NE(sound, nullptr);
    ASSERT_FALSE(sound->mainMusicClip.empty());
    // These three slots must hold a clip; the others are not checked. The size is asserted first
    // so that a short list stops the test before it is indexed.
    for (int effect : {2, 7, 8}) {
        ASSERT_LT(effect, static_cast<int>(sound->sfxClip.size()));
        EXPECT_TRUE(sound->sfxClip[static_cast<size_t>(effect)]) << effect;
    }
    ASSERT_NE(FPS::instance.get(), nullptr);
    EXPECT_EQ(FPS::instance->DA.Arrows.size(), 5u);
}

}  // namespace
