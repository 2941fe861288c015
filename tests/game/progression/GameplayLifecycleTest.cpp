/*
 * Runs the gameplay scene from start-up through level choice, level changes, button ad steps and
 * smaller scene actions. Progress is kept in PlayerPrefs, so a test saves mode and level first,
 * then starts the scene and reads the outcome from the saved keys, the active flags of scene
 * objects and the ordered call list of a recording ad controller. The ad layer has to be added
 * before the scene starts if its start-up calls matter. Leaving a level takes about ten seconds of
 * game time behind the loading screen, and a reloaded scene needs one more frame before its level
 * is switched on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>

#include "AdJournal.h"
#include "GameplayScene.h"
#include "core/ProgressKeys.h"
#include "game/progression/ProgressionBindings.h"
#include "platform/services/AnalyticsService.h"
#include "platform/ui/Button.h"
#include "platform/core/RenderSettings.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"

using namespace engine;
using namespace progression_test;

namespace {

// Which child of a level parent is active; -1 none, -2 more than one.
int ActiveChild(GameObject* parent)
{
    // Looks at each child's own flag, so children of a switched-off parent still count. A parent
    // whose several children were all left on gives -2, which the activation table uses for
    // "untouched".
    int found = -1;
    for (int i = 0; i < parent->transform()->childCount(); ++i) {
        if (!parent->transform()->GetChild(i)->gameObject()->activeSelf()) continue;
        if (found != -1) return -2;
        found = i;
    }
    return found;
}

std::vector<std::string> UnlockKeys()
{
    // Matches keys by prefix and ignores their values. A key is the prefix, the mode counted from
    // 1 and the level index: UnlockLevelMode14 is the first mode's level 4, and UnlockLevelMode211
    // the second mode's level 11.
    std::vector<std::string> keys;
    const JsonValue all = Engine::current().GetSystem<PrefsStore>().All();
    for (const auto& [key, value] : all.AsObject())
        if (key.rfind("UnlockLevelMode", 0) == 0) keys.push_back(key);
    return keys;
}

// ---- start-up chain --------------------------------------------------------

using StartUp = GameplayTest;

TEST_F(StartUp, AdStepsRunBeforeTheChainWhichEndsWithTheLevelSwitchedOn)
{
    RecordingAdController* ads = AddRecordingAdLayer();
    // Loads without letting the start-up chain run yet, which leaves room to set the observer and
    // add a further link before the single frame below runs both the ad steps and the chain.
    LoadGameplay();
    std::vector<std::string> hudStateAtEvent;
    // Samples the HUD at the moment the event is sent. It must still be off, which shows that the
    // ad steps come before the chain that switches it on.
    ads->observe = [&](const std::string& entry) {
        if (entry == "CustomEvent(Gameplay_Started)")
            hudStateAtEvent.push_back(scene.ui->canvas->activeSelf() ? "hud on" : "hud off");
    };
    // A link added after the scene's own ones sees the chain's result.
    std::vector<std::string> chain;
    GameManager::init.Add([&] {
        chain.push_back(scene.ui->canvas->activeSelf() ? "hud on" : "hud off");
        chain.push_back(scene.ui->FadeImage ? "fade image taken" : "no fade image");
        chain.push_back("level " + std::to_string(ActiveChild(scene.levels->LevelParentMode1.get())));
    });
    Frames(1);

    EXPECT_EQ(ads->calls, (std::vector<std::string>{"CheckMyInternet", "hideNativeBannerAd", "ShowBannerAd",
                                                    "CustomEvent(Gameplay_Started)"}));
    EXPECT_EQ(hudStateAtEvent, std::vector<std::string>{"hud off"});
    EXPECT_EQ(chain, (std::vector<std::string>{"hud on", "fade image taken", "level 0"}));
}

TEST_F(StartUp, WithoutAnAdControllerTheChainStillRuns)
{
    // No ad layer was added, so the ad steps have no controller to call; the HUD and level 0 must
    // come on all the same.
    StartGameplay();
    EXPECT_TRUE(scene.ui->canvas->activeSelf());
    EXPECT_EQ(ActiveChild(scene.levels->LevelParentMode1.get()), 0);
}

TEST_F(StartUp, AReloadedSceneRunsOnlyItsOwnLinks)
{
    StartGameplay();
    EXPECT_EQ(GameManager::init.count(), 3);
    // Kept to show that the first hub is destroyed with its scene. The count stays 3 after the
    // second start; links left over from the first scene would raise it to 6 and call into
    // destroyed objects.
    Ref<GameManager> first = scene.game;
    StartGameplay();
    EXPECT_FALSE(first);
    EXPECT_EQ(GameManager::init.count(), 3);
    EXPECT_EQ(GameManager::instance.get(), scene.game.get());
}

TEST_F(StartUp, TheHubTakesTheBarrierTriggerAndALaterHubDoesNotReplaceIt)
{
    StartGameplay();
    EXPECT_EQ(scene.game->TS.get(), scene.barrier.get());
    // A second hub stays alive but does not become the instance. This differs from AdController,
    // where a later one removes its whole object.
    auto* later = GameObject::Create("LateHub")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::instance.get(), scene.game.get());
    EXPECT_TRUE(later->alive());
}

// ---- level activation ------------------------------------------------------

struct ActivationCase {
    const char* name;
    // An empty optional leaves its key unwritten, so FirstStart runs on the defaults of a new
    // save.
    std::optional<int> mode, level, levelMode2;
    bool parent1On, parent2On;
    int child1, child2;  // active child per parent; -2 for untouched (all on)
    bool night;
};

class LevelActivation : public GameplayTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(LevelActivation, SwitchesOnTheSavedLevelUnderItsSky)
{
    const ActivationCase& c = GetParam();
    if (c.mode) PlayerPrefs::SetInt(ProgressKeys::ModeNumber, *c.mode);
    if (c.level) PlayerPrefs::SetInt(ProgressKeys::Level, *c.level);
    if (c.levelMode2) PlayerPrefs::SetInt(ProgressKeys::LevelMode2, *c.levelMode2);
    StartGameplay();

    EXPECT_EQ(scene.levels->LevelParentMode1->activeSelf(), c.parent1On);
    EXPECT_EQ(scene.levels->LevelParentMode2->activeSelf(), c.parent2On);
    EXPECT_EQ(ActiveChild(scene.levels->LevelParentMode1.get()), c.child1);
    EXPECT_EQ(ActiveChild(scene.levels->LevelParentMode2.get()), c.child2);
    // The sky and light follow the key ProgressKeys::Level in both modes, not the level being
    // played: NightInSecondMode plays level 3 of the second mode but is dark because Level is 9.
    EXPECT_EQ(RenderSettings::skybox(), c.night ? scene.nightSky : scene.daySky);
    EXPECT_FLOAT_EQ(scene.light->intensity, c.night ? 0.01f : 1.0f);
    EXPECT_EQ(scene.levels->TotalNumberOfLevels, 10);
}

// SecondModeLevel2 saves 6 for the first mode and 2 for the second: the second parent keeps child
// 2 alone, while the first parent is switched off and its children stay as they were, hence -2.
// Modes other than 0 and 1 leave both parents and their children on, yet the sky is still chosen,
// as ModeTwoTouchesNothing shows with Level 9.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelActivation,
    ::testing::Values(ActivationCase{"FirstStart", {}, {}, {}, true, false, 0, -2, false},
                      ActivationCase{"FirstModeLevel4", 0, 4, 7, true, false, 4, -2, false},
                      ActivationCase{"SecondModeLevel2", 1, 6, 2, false, true, -2, 2, false},
                      ActivationCase{"NightInFirstMode", 0, 9, {}, true, false, 9, -2, true},
                      ActivationCase{"NightInSecondMode", 1, 9, 3, false, true, -2, 3, true},
                      ActivationCase{"ModeTwoTouchesNothing", 2, 9, 3, true, true, -2, -2, true},
                      ActivationCase{"NegativeModeTouchesNothing", -1, 1, 1, true, true, -2, -2, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct OutOfRangeCase {
    const char* name;
    // The saved value is written under the mode's own key. The expected number is both the child
    // switched on and the value found in that key afterwards.
    int mode, saved;
    std::vector<int> unlocked;
    int expected;
};

class SavedLevelOutOfRange : public GameplayTest, public ::testing::WithParamInterface<OutOfRangeCase> {};

// A save of an older or edited game may name a level that does not exist.
TEST_P(SavedLevelOutOfRange, PlaysTheHighestUnlockedLevelAndSavesIt)
{
    const OutOfRangeCase& c = GetParam();
    PlayerPrefs::SetInt(ProgressKeys::ModeNumber, c.mode);
    PlayerPrefs::SetInt(ProgressKeys::LevelOfMode(c.mode), c.saved);
    // UnlockLevel counts modes from 1 while the saved mode counts from 0, hence the + 1.
    for (int level : c.unlocked) PlayerPrefs::SetInt(ProgressKeys::UnlockLevel(c.mode + 1, level), 1);
    StartGameplay();

    GameObject* parent = c.mode == 0 ? scene.levels->LevelParentMode1.get() : scene.levels->LevelParentMode2.get();
    EXPECT_EQ(ActiveChild(parent), c.expected);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::LevelOfMode(c.mode)), c.expected);
}

// With ten levels the valid indices are 0 to 9, so 10 is the first one past the end. The highest
// unlocked index wins even across gaps: {0, 5} gives 5. With nothing unlocked the choice falls
// back to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, SavedLevelOutOfRange,
    ::testing::Values(OutOfRangeCase{"PastTheEnd", 0, 12, {0, 1, 2, 3}, 3},
                      OutOfRangeCase{"Negative", 0, -1, {0, 5}, 5},
                      OutOfRangeCase{"JustPastTheEnd", 0, 10, {0, 9}, 9},
                      OutOfRangeCase{"NothingUnlocked", 0, 40, {}, 0},
                      OutOfRangeCase{"SecondMode", 1, 12, {0, 1, 6}, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- moving on -------------------------------------------------------------

using MovingOn = GameplayTest;

TEST_F(MovingOn, NextAtLevelThreeSavesUnlocksAndReloadsBehindTheLoadingScreen)
{
    PlayerPrefs::SetInt(ProgressKeys::Level, 3);
    StartGameplay();
    int builds = scene.builds;
    // The pause's time scale is set on purpose, to show that moving on puts it back to 1.
    Time::set_timeScale(0.0001f);
    scene.levels->NextLevelLoad();

    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::Level), 4);
    // Going from 3 to 4 writes a single unlock key, for the level just reached and not for the one
    // left.
    EXPECT_EQ(UnlockKeys(), std::vector<std::string>{"UnlockLevelMode14"});
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockLevelMode14"), 1);
    EXPECT_TRUE(scene.ui->LoadingScreen->activeSelf());
    EXPECT_TRUE(scene.ui->uiCamera->activeSelf());
    EXPECT_TRUE(scene.ui->UiCanvas->activeSelf());
    EXPECT_FALSE(scene.ui->canvas->activeSelf());
    EXPECT_FALSE(scene.ui->canvasGroup->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    // The reload comes about 10.1 seconds after the request, so 12 seconds cover it once; the
    // extra frame below lets the new scene's start-up chain switch on level 4.
    Seconds(12.0);
    EXPECT_EQ(scene.builds, builds + 1);
    Frames(1);
    EXPECT_EQ(ActiveChild(scene.levels->LevelParentMode1.get()), 4);
}

class RandomAtTheEnd : public GameplayTest, public ::testing::WithParamInterface<int> {};

// The draw lands in the played mode's own key; the other mode's place is kept.
TEST_P(RandomAtTheEnd, NextAtTheLastLevelPlaysARandomLevelOfThatModeWithoutUnlocking)
{
    const int mode = GetParam();
    const char* ownKey = ProgressKeys::LevelOfMode(mode);
    const char* otherKey = ProgressKeys::LevelOfMode(1 - mode);
    std::set<int> drawn;
    // The draw overwrites the saved level, so each run puts 9, the last of ten, back first. Twelve
    // runs make a repeat of one number throughout very unlikely: with even, independent draws the
    // chance is 1 in 10 to the power of 11.
    for (int run = 0; run < 12; ++run) {
        PlayerPrefs::SetInt(ProgressKeys::ModeNumber, mode);
        PlayerPrefs::SetInt(ownKey, 9);
        PlayerPrefs::SetInt(otherKey, 4);
        StartGameplay();
        scene.levels->NextLevelLoad();
        int level = PlayerPrefs::GetInt(ownKey);
        EXPECT_GE(level, 0);
        EXPECT_LE(level, 9);
        drawn.insert(level);
        EXPECT_EQ(PlayerPrefs::GetInt(otherKey), 4) << "the other mode keeps its place";
        EXPECT_TRUE(scene.ui->LoadingScreen->activeSelf()) << "the random level is loaded too";
    }
    EXPECT_TRUE(UnlockKeys().empty());
    EXPECT_GT(drawn.size(), 1u) << "the level is drawn, not fixed";
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomAtTheEnd, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Checkpoint" : "Patrol"; });

TEST_F(MovingOn, TheSecondModeIsBoundedByTheFirstModesCount)
{
    // Twelve levels in the first mode and fifteen in the second. The bound comes from the first,
    // so in the second mode moving on from 10 gives 11, and from 11 it draws at random instead of
    // going to 12.
    const GameplaySetup setup{12, 15};
    PlayerPrefs::SetInt(ProgressKeys::ModeNumber, 1);
    PlayerPrefs::SetInt(ProgressKeys::Level, 5);
    PlayerPrefs::SetInt(ProgressKeys::LevelMode2, 10);
    StartGameplay(setup);
    scene.levels->NextLevelLoad();
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::LevelMode2), 11);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::Level), 5);
    EXPECT_EQ(UnlockKeys(), std::vector<std::string>{"UnlockLevelMode211"});

    StartGameplay(setup);
    scene.levels->NextLevelLoad();
    // Index 11 is the last of a 12-level count: the next one is a random draw among those 12.
    EXPECT_LE(PlayerPrefs::GetInt(ProgressKeys::LevelMode2), 11);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::Level), 5);
    // Still the one key from the first move: a random draw unlocks nothing.
    EXPECT_EQ(UnlockKeys(), std::vector<std::string>{"UnlockLevelMode211"});
    EXPECT_TRUE(scene.ui->LoadingScreen->activeSelf());
}

TEST_F(MovingOn, UnlockWritesOnlyInTheTwoModes)
{
    struct Case {
        int mode, index;
        std::vector<std::string> keys;
    };
    for (const Case& c : {Case{0, 12, {"UnlockLevelMode112"}}, Case{1, 12, {"UnlockLevelMode212"}}, Case{2, 12, {}}}) {
        // Clears the keys of the previous case, which would otherwise show up in this one's list.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(ProgressKeys::ModeNumber, c.mode);
        StartGameplay();
        scene.levels->unlockLevel(c.index);
        // The saved mode picks the key: index 12 gives UnlockLevelMode112 in mode 0 and
        // UnlockLevelMode212 in mode 1, while mode 2 writes none.
        EXPECT_EQ(UnlockKeys(), c.keys) << "mode " << c.mode;
    }
}

TEST_F(MovingOn, RestartReloadsTheSameLevel)
{
    PlayerPrefs::SetInt(ProgressKeys::Level, 6);
    StartGameplay();
    scene.levels->RestartThisLevel();
    double requested = engine().time().time;
    Seconds(12.0);
    // One load from StartGameplay and one from the restart.
    EXPECT_EQ(SceneLoads("Gameplay"), 2);
    EXPECT_NEAR(SceneEnteredAt("Gameplay") - requested, 10.1, 0.1);
    Frames(1);
    EXPECT_EQ(ActiveChild(scene.levels->LevelParentMode1.get()), 6);
    // Unlike moving on, a restart leaves the saved level and the unlock keys alone.
    EXPECT_TRUE(UnlockKeys().empty());
}

TEST_F(MovingOn, HomeLoadsTheMainMenuBehindTheLoadingScreenAlsoWithoutAds)
{
    StartGameplay();
    scene.levels->MainMenu();
    EXPECT_TRUE(scene.ui->LoadingScreen->activeSelf());
    EXPECT_FALSE(scene.ui->canvas->activeSelf());
    Seconds(12.0);
    EXPECT_EQ(SceneLoads("MainMenu"), 1);
}

// ---- button ad steps -------------------------------------------------------

struct ButtonCase {
    const char* name;
    // A pointer to the handler lets one test body press all three buttons; key names the remote
    // switch asked for, event the report sent last.
    void (LevelManager::*press)();
    const char* key;
    const char* event;
};

class ButtonAdSteps : public GameplayTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonAdSteps, BannerThenRemoteSwitchThenInterstitialThenEvent)
{
    const ButtonCase& c = GetParam();
    for (bool on : {true, false}) {
        // The round ends by destroying this controller at once. A later controller removes its own
        // object while an earlier one exists, so a leftover would spoil the second round.
        RecordingAdController* ads = AddRecordingAdLayer();
        SetRemoteSwitches({{c.key, on}});
        StartGameplay();
        // Drops the calls made during start-up, leaving those of the button press.
        ads->calls.clear();
        (scene.levels.get()->*c.press)();
        // The remote switch is asked in both rounds; its answer decides only whether the
        // interstitial is shown, and the event is sent either way.
        std::vector<std::string> expected{"HideBannerAd", "showNativeBannerAd", std::string("RemoteBool(") + c.key + ")"};
        if (on) expected.push_back("ShowAd(INTERSTITIAL)");
        expected.push_back(std::string("CustomEvent(") + c.event + ")");
        EXPECT_EQ(ads->calls, expected) << "remote switch " << on;
        Object::DestroyImmediate(ads->gameObject());
    }
}

TEST_P(ButtonAdSteps, WithoutAnAdControllerNothingIsReported)
{
    StartGameplay();
    (scene.levels.get()->*GetParam().press)();
    // A missing file proves something only after a report has had time to be written, hence the
    // short wait.
    Seconds(0.5);
    // The event would have reached the analytics service through the controller.
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "analytics" / "service_events.jsonl"));
}

// MainMenu both runs the ad steps and leaves the scene, whereas Next and Restart have separate
// handlers for the ad steps. The call list is compared right after the press, before the menu
// loads.
INSTANTIATE_TEST_SUITE_P(Table, ButtonAdSteps,
                         ::testing::Values(ButtonCase{"Next", &LevelManager::NextButtonClicked, "Next_Button_Ad",
                                                      "Next_Button_Clicked"},
                                           ButtonCase{"Restart", &LevelManager::RestartButtonClicked,
                                                      "Restart_Button_Ad", "Restart_Button_Clicked"},
                                           ButtonCase{"Home", &LevelManager::MainMenu, "Home_Button_Ad",
                                                      "Home_Button_Clicked"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- small scene actions ---------------------------------------------------

using SceneActions = GameplayTest;

TEST_F(SceneActions, PauseSlowsTimeToATenThousandthNotZero)
{
    StartGameplay();
    scene.game->IsGamePaused(true);
    // Since the scale is not zero, waits on game time keep advancing, ten thousand times slower.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0001f);
    scene.game->IsGamePaused(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(SceneActions, AudioListenerChoiceStopsAtTheFirstEmptyEntry)
{
    StartGameplay();
    struct Case {
        int index;
        bool withGap;
        std::vector<bool> enabled;
    };
    // Index 1 leaves just that listener on, and 7 or -1 match no entry, so all three go off. With
    // the gap at entry 1 the walk switches listener 0 off and stops there: listeners 1 and 2 stay
    // on because they were never reached, not because index 2 was chosen.
    for (const Case& c : {Case{1, false, {false, true, false}}, Case{7, false, {false, false, false}},
                          Case{-1, false, {false, false, false}}, Case{2, true, {false, true, true}}}) {
        std::vector<AudioListener*> listeners;
        scene.game->audioListeners.clear();
        for (int i = 0; i < 3; ++i) {
            auto* l = GameObject::Create("Listener")->AddComponent<AudioListener>();
            listeners.push_back(l);
            // The gap is made in the hub's list alone; the listener itself is kept in the local
            // list so its state can still be checked.
            scene.game->audioListeners.push_back(c.withGap && i == 1 ? nullptr : l);
        }
        scene.game->AudioListnerState(c.index);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(listeners[i]->enabled(), c.enabled[i]) << "index " << c.index << ", listener " << i;
    }
}

TEST_F(SceneActions, TheLeverTurnsAndTwoSecondsLaterOpensTheBarrier)
{
    StartGameplay();
    Transform* lever = scene.game->Switch->transform();
    double pressed = engine().time().time;
    scene.game->SwitchChanger();

    // The first press turns the flag to false and swaps the arrows at once; the barrier follows on
    // a two-second delay.
    EXPECT_FALSE(scene.game->isOpened);
    EXPECT_FALSE(scene.inspector->DA.Arrows[1]->activeSelf());
    EXPECT_TRUE(scene.inspector->DA.Arrows[2]->activeSelf());
    // Stops just short of the two seconds to show nothing has moved yet; the further 0.2 seconds
    // then cross the mark.
    Seconds(1.9);
    EXPECT_TRUE(scene.barrier->poolMoves.empty());
    EXPECT_TRUE(scene.barrier->PollCollider->enabled());
    Seconds(0.2);
    ASSERT_EQ(scene.barrier->poolMoves.size(), 1u);
    EXPECT_NEAR(scene.barrier->poolMoves[0] - pressed, 2.0, 1.0 / 30);
    EXPECT_FALSE(scene.barrier->PollCollider->enabled());
    // The lever rests at 0 degrees when isOpened is false and at 120 when it is true.
    EXPECT_NEAR(lever->localEulerAngles().y, 0.0f, 0.01f);

    scene.game->SwitchChanger();
    EXPECT_TRUE(scene.game->isOpened);
    Seconds(2.1);
    EXPECT_NEAR(lever->localEulerAngles().y, 120.0f, 0.01f);
    // The second press moves the barrier too, so the delayed step does not depend on the direction
    // of the lever.
    EXPECT_EQ(scene.barrier->poolMoves.size(), 2u);
}

TEST_F(SceneActions, AccessAndTheRecordsButtonReachTheirObjects)
{
    StartGameplay();
    scene.game->AccessGranted();
    // Access uses the barrier's second move and does so at once, without the lever's delay.
    EXPECT_EQ(scene.barrier->pool2Moves.size(), 1u);
    scene.game->ShowButton();
    EXPECT_TRUE(scene.game->DataPanelBtn->activeSelf());
}

TEST_F(SceneActions, TheLeverWithoutABarrierOrInspectorStillTurns)
{
    StartGameplay();
    // Both objects go after start-up, so the hub has already taken its reference to the barrier
    // and must cope with it having become empty.
    Object::DestroyImmediate(scene.barrier->gameObject());
    Object::DestroyImmediate(scene.inspector->gameObject());
    scene.game->SwitchChanger();
    // Runs past the two-second mark, where the barrier would be moved, so that step is met without
    // a barrier as well.
    Seconds(2.5);
    EXPECT_NEAR(scene.game->Switch->transform()->localEulerAngles().y, 0.0f, 0.01f);
}

}  // namespace

namespace {

using Wiring = GameplayTest;

TEST_F(Wiring, TheNextButtonRunsItsAdStepThenMovesTheLevelOn)
{
    RecordingAdController* ads = AddRecordingAdLayer();
    PlayerPrefs::SetInt(ProgressKeys::Level, 2);
    StartGameplay();
    ads->calls.clear();
    std::vector<int> levelAtAdStep;
    // Notes the saved level at each ad call. All entries must be 2, because the button's handlers
    // have to run in order: ad step first, then the move that saves 3.
    ads->observe = [&](const std::string&) { levelAtAdStep.push_back(PlayerPrefs::GetInt(ProgressKeys::Level)); };
    auto* button = GameObject::Create("Next")->AddComponent<Button>();
    ProgressionBindings::BindNextButton(*button, scene.levels);
    button->onClick.Invoke();
    EXPECT_EQ(ads->calls.front(), "HideBannerAd");
    EXPECT_EQ(ads->calls.back(), "CustomEvent(Next_Button_Clicked)");
    EXPECT_EQ(levelAtAdStep, std::vector<int>(ads->calls.size(), 2)) << "the ad step comes first";
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::Level), 3);
    EXPECT_TRUE(scene.ui->LoadingScreen->activeSelf());
}

TEST_F(Wiring, RestartAndHomeButtonsRunTheirAdStepsAndLeave)
{
    StartGameplay();
    auto* restart = GameObject::Create("Restart")->AddComponent<Button>();
    ProgressionBindings::BindRestartButton(*restart, scene.levels);
    restart->onClick.Invoke();
    // Just over the roughly 10.1 seconds a load takes.
    Seconds(10.3);
    EXPECT_EQ(SceneLoads("Gameplay"), 2);
    Frames(1);
    // Made after the reload and bound to the new scene's LevelManager, since the one used for the
    // restart went with its scene.
    auto* home = GameObject::Create("Home")->AddComponent<Button>();
    ProgressionBindings::BindHomeButton(*home, scene.levels);
    home->onClick.Invoke();
    Seconds(10.3);
    EXPECT_EQ(SceneLoads("MainMenu"), 1);
}

TEST_F(Wiring, ThePauseButtonSlowsTimeAndOpensThePanelAndResumeUndoesBoth)
{
    StartGameplay();
    auto* pause = GameObject::Create("Pause")->AddComponent<Button>();
    auto* resume = GameObject::Create("Resume")->AddComponent<Button>();
    // Pausing needs both objects, the hub for the time scale and the UI for the panel. Resuming is
    // bound to the UI alone, which therefore has to restore the time scale as well.
    ProgressionBindings::BindPauseButton(*pause, scene.game, scene.ui);
    ProgressionBindings::BindResumeButton(*resume, scene.ui);
    pause->onClick.Invoke();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0001f);
    EXPECT_TRUE(scene.ui->pauseScreen->activeSelf());
    resume->onClick.Invoke();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(scene.ui->pauseScreen->activeSelf());
}

// ---- the ad layer as the game reaches it ---------------------------------------------

using AdLayer = GameplayTest;

TEST_F(AdLayer, WithoutARemoteConfigurationEverySwitchReadsFalse)
{
    RecordingAdController* ads = AddRecordingAdLayer();
    StartGameplay();
    ads->calls.clear();
    // No remote switches were set. The switch is still asked, but reads as false, so the list
    // holds no ShowAd entry.
    scene.levels->NextButtonClicked();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"HideBannerAd", "showNativeBannerAd", "RemoteBool(Next_Button_Ad)",
                                                    "CustomEvent(Next_Button_Clicked)"}));
}

TEST_F(AdLayer, ALaterControllerRemovesItsObjectAndTheFirstStays)
{
    RecordingAdController* first = AddRecordingAdLayer();
    GameObject* second = GameObject::Create("SecondAds");
    second->AddComponent<AdController>();
    // The Ref tells whether the object is still there, which the raw pointer cannot once it is
    // destroyed. The frame after it gives the removal time to take effect.
    Ref<GameObject> secondRef = second;
    Frames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(AdController::instance.get(), first);
}

TEST_F(AdLayer, GameEventsReachTheAnalyticsServiceAndAFailingServiceIsOnlyLogged)
{
    std::vector<std::string> events, errors;
    // The trace shows which events got through to the service, and the log listener below collects
    // the errors; together they separate a delivered event from a failed one.
    engine().trace().SetObserver([&](const std::string& type, const JsonValue& line) {
        if (type == "analytics") events.push_back(line.At("name").AsString());
    });
    engine().log().AddListener([&](const std::string& text, LogType t) {
        if (t == LogType::Error) errors.push_back(text);
    });
    GameObject* go = GameObject::Create("Ads");
    // The controller is made before StartGameplay and has to outlive the scene load in order to
    // report the start event.
    Object::DontDestroyOnLoad(go);
    auto* ads = go->AddComponent<AdController>();
    ads->analyticsHandler = go->AddComponent<TrelixAnalysisManager>();
    StartGameplay();
    EXPECT_EQ(events, std::vector<std::string>{"Gameplay_Started"});

    engine().GetSystem<AnalyticsService>().set_failing(true);
    // Pausing reports an event as well. With the service failing, the panel must still open, the
    // list of events stays at one and a single error is logged.
    scene.ui->PauseGame();
    EXPECT_TRUE(scene.ui->pauseScreen->activeSelf());
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
