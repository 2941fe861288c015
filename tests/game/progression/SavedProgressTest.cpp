/*
 * Checks that SaveManager is a thin layer over PlayerPrefs, with the stored keys as the single
 * source of progress. Each test starts the gameplay scene, then writes on one side, through the
 * manager or by key, and reads on the other. Starting the scene again inside a test keeps the
 * stored values, which shows that progress outlives a scene.
 */
#include <gtest/gtest.h>

#include "GameplayScene.h"
#include "core/SharedPref.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"

using namespace engine;
using namespace progression_test;

namespace {

using SavedProgress = GameplayTest;

TEST_F(SavedProgress, AFirstStartReadsEveryKeyAsItsAbsentValue)
{
    StartGameplay();
    EXPECT_EQ(scene.save->Mode(), 0);
    EXPECT_EQ(scene.save->CurrentLevel(), 0);
    EXPECT_EQ(scene.save->CurrentLevelMode2(), 0);
    EXPECT_EQ(scene.save->Cash(), 0);
    // These reads pass no default, so 0 is what an absent key gives; the last check of the test
    // confirms that the store is empty.
    for (const char* key : {"XPValue", "totalachievCount", "AchievmentValue", "AchievementLevelCount"})
        EXPECT_EQ(PlayerPrefs::GetFloat(key), 0.0f) << key;
    for (const char* key : {"ModeInstruction", "MuteSFX", "MainmusicState", SharedPref::PlayerAvatarNum})
        EXPECT_EQ(PlayerPrefs::GetInt(key), 0) << key;
    EXPECT_EQ(PlayerPrefs::GetString(SharedPref::UserName), "");
    EXPECT_EQ(PlayerPrefs::GetString(SharedPref::IsRegistered, "false"), "false");

    // Starting the gameplay scene writes no progress of its own.
    const JsonValue all = Engine::current().GetSystem<PrefsStore>().All();
    EXPECT_TRUE(all.AsObject().empty()) << all.Dump();
}

TEST_F(SavedProgress, EachPropertyReadsAndWritesItsOwnKey)
{
    StartGameplay();
    // Member pointers let one loop body test each key with its own setter and getter.
    struct Case {
        const char* key;
        void (SaveManager::*set)(int);
        int (SaveManager::*get)() const;
    };
    for (const Case& c : {Case{"Level", &SaveManager::set_CurrentLevel, &SaveManager::CurrentLevel},
                          Case{"LevelMode2", &SaveManager::set_CurrentLevelMode2, &SaveManager::CurrentLevelMode2},
                          Case{"ModeNumber", &SaveManager::set_Mode, &SaveManager::Mode}}) {
        // An empty store makes the size check below meaningful: a setter that also touched another
        // key would leave two entries.
        PlayerPrefs::DeleteAll();
        (scene.save.get()->*c.set)(7);
        const JsonValue all = Engine::current().GetSystem<PrefsStore>().All();
        ASSERT_EQ(all.AsObject().size(), 1u) << c.key;
        EXPECT_EQ(all.AsObject()[0].first, c.key);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), 7);
        // Written past the manager, so a getter that remembered the 7 would be caught.
        PlayerPrefs::SetInt(c.key, 3);
        EXPECT_EQ((scene.save.get()->*c.get)(), 3) << "nothing is cached: " << c.key;
    }
}

TEST_F(SavedProgress, SettingCashAddsAndShowsTheTotalOnTheHud)
{
    StartGameplay();
    // The setter adds its argument to the total instead of replacing it: 50 and 50 give 100, and
    // AdCash(-30) then leaves 70.
    scene.save->set_Cash(50);
    scene.save->set_Cash(50);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 100);
    scene.save->AdCash(-30);
    EXPECT_EQ(scene.save->Cash(), 70);
    EXPECT_EQ(scene.cashLabel->text(), "$70");
    EXPECT_EQ(scene.otherCashLabel->text(), "$70");
}

TEST_F(SavedProgress, EverySceneSeesTheSameProgress)
{
    StartGameplay();
    scene.save->set_CurrentLevel(5);
    // Nothing is set through this second manager, so its 5 must come from the shared store.
    auto* other = GameObject::Create("OtherSave")->AddComponent<SaveManager>();
    EXPECT_EQ(other->CurrentLevel(), 5);
    StartGameplay();
    EXPECT_EQ(scene.save->CurrentLevel(), 5);
}

}  // namespace
