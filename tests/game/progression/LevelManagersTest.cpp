/*
 * Checks LevelManagers in a small scene of its own: which level object is shown for a saved count,
 * and what Next, Restart and LevelWin change. Load registers and loads that scene, and each build
 * refills the fixture's references and raises the build count, which is how a reload is noticed.
 * Progress crosses a reload through PlayerPrefs, so the tests write the saved count before they
 * load.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/progression/LevelManagers.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A scene with four levels side by side and a win panel.
class Switcher : public testing_support::EngineTest {
protected:
    void Load()
    {
        LoadScene("Levels", [this] {
            ++builds;
            GameObject* root = GameObject::Create("Levels");
            // The builder runs again on a reload, and without this the entries of the old scene
            // would stay in front of the new ones.
            levels.clear();
            for (int i = 0; i < 4; ++i) levels.push_back(GameObject::Create("Level" + std::to_string(i), root->transform()));
            win = GameObject::Create("WinPanel", root->transform());
            win->SetActive(false);
            switcher = root->AddComponent<LevelManagers>();
            switcher->Levels.assign(levels.begin(), levels.end());
            switcher->WinPanel = win;
        });
    }
    // Gives the index of the one active level, -1 if none is active and -2 if several are, so a
    // check against an index also proves that the other levels are hidden.
    int Shown() const
    {
        int shown = -1;
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }

    std::vector<Ref<GameObject>> levels;
    Ref<GameObject> win;
    Ref<LevelManagers> switcher;
    int builds = 0;
};

TEST_F(Switcher, ShowsTheSavedCountsEntryAndKeepsPastTheEndOnTheLast)
{
    struct Case {
        std::optional<int> saved;
        int shown;
    };
    // The saved count serves as a zero-based index held within the list: 2 shows Level2, 4 and 17
    // show the last one, Level3, and -2 or no saved value shows Level0.
    for (const Case& c : {Case{{}, 0}, Case{2, 2}, Case{3, 3}, Case{4, 3}, Case{17, 3}, Case{-2, 0}}) {
        PlayerPrefs::DeleteAll();
        if (c.saved) PlayerPrefs::SetInt(LevelManagers::kDefaultPrefNameTotal, *c.saved);
        // No case uses 1 as its total, so mixing up the two keys would be noticed.
        PlayerPrefs::SetInt(LevelManagers::kDefaultPrefNameCurrent, 1);
        Load();
        EXPECT_EQ(Shown(), c.shown) << "saved count " << c.saved.value_or(0);
        // The field keeps the count as saved, 17 for instance; just the choice of the shown level
        // is limited.
        EXPECT_EQ(switcher->TotalLevelUnlcked, c.saved.value_or(0));
        EXPECT_EQ(switcher->CurrentLevel, 1);
        EXPECT_EQ(LevelManagers::instance.get(), switcher.get());
    }
}

TEST_F(Switcher, KeyNamesComeFromTheScene)
{
    PlayerPrefs::SetInt("BonusTotal", 1);
    LoadScene("Custom", [this] {
        GameObject* root = GameObject::Create("Levels");
        auto* custom = root->AddComponent<LevelManagers>();
        custom->PrefNameTotal = "BonusTotal";
        custom->PrefNameCurrent = "BonusCurrent";
        for (int i = 0; i < 3; ++i) custom->Levels.push_back(GameObject::Create("L", root->transform()));
        switcher = custom;
    });
    EXPECT_TRUE(switcher->Levels[1]->activeSelf());
    EXPECT_FALSE(switcher->Levels[0]->activeSelf());
    switcher->Next();
    EXPECT_EQ(PlayerPrefs::GetInt("BonusTotal"), 2);
    // The default key must stay absent, which shows that Next wrote to the custom one.
    EXPECT_FALSE(PlayerPrefs::HasKey(LevelManagers::kDefaultPrefNameTotal));
}

TEST_F(Switcher, NextCountsOnAndReloadsTheActiveSceneAtFullSpeed)
{
    PlayerPrefs::SetInt(LevelManagers::kDefaultPrefNameTotal, 1);
    Load();
    Time::set_timeScale(0.0001f);
    switcher->Next();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt(LevelManagers::kDefaultPrefNameTotal), 2);
    // The reload needs a frame to take effect; the time scale and the saved count were already
    // changed inside the call.
    Frames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(Switcher, RestartReloadsWithoutCountingOn)
{
    PlayerPrefs::SetInt(LevelManagers::kDefaultPrefNameTotal, 1);
    Load();
    Time::set_timeScale(0.0f);
    switcher->Restart();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    Frames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(Switcher, AWinOpensThePanelAfterItsGameTime)
{
    Load();
    switcher->LevelWin(2.0f);
    // The checks at 1.9 s and 2.1 s bracket the requested 2 s.
    Seconds(1.9);
    EXPECT_FALSE(win->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(win->activeSelf());
    switcher->Home();
    EXPECT_EQ(builds, 1);
}

}  // namespace
