// The built-in player on every level of both modes, each verdict: it plays
// the level through the input a person uses, and the level ends as the
// verdict calls for. A level whose walkthrough cannot be followed (a broken
// binding) stops the player with a message naming the level and the step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/AutoPlayer.h"
#include "content/Content.h"
#include "content/GameplayHud.h"
#include "content/GameplayScene.h"
#include "content/LevelCatalog.h"
#include "core/ProgressKeys.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "support/EngineTest.h"

using namespace engine;
using app::autoplay::AutoPlayer;
using app::autoplay::Verdict;

namespace {

// Game seconds no level takes: the longest patrol clock with time to spare.
constexpr double kLevelLimit = 300.0;

// Shared fixture: the constructor hooks the trace and registers scenes and assets, Start picks a
// level and loads the gameplay scene, and Play runs frames until the player finishes or game time
// runs out. Tests then read the player's own records and the trace lines kept in `records`.
class AutoplayTest : public testing_support::EngineTest {
protected:
    AutoplayTest()
    {
        // The observer captures `this` and drops every other type of trace line, so tests can
        // check the exact number of records.
        engine().trace().SetObserver([this](const std::string& type, const JsonValue& line) {
            if (type == "result" || type == "summary") records.push_back(line);
        });
        content::RegisterScenes(engine().scenes());
        content::RegisterAssets(engine());
    }
    AutoPlayer& Start(int mode, int level, Verdict verdict)
    {
        // The mode and level go in twice, through the prefs and through the player's own Start,
        // and the two must agree. Both are set before the scene is loaded.
        PlayerPrefs::SetInt(ProgressKeys::ModeNumber, mode);
        PlayerPrefs::SetInt(ProgressKeys::LevelOfMode(mode), level);
        AutoPlayer& player = engine().GetSystem<AutoPlayer>();
        player.Start({mode, level, verdict});
        engine().scenes().LoadScene(content::GameplayScene::kName);
        return player;
    }
    // Returns both when the player finishes and when time runs out, so callers must assert
    // finished() before reading results. The limit is checked only once per 30 frames, so a run
    // can go slightly past it.
    void Play(AutoPlayer& player)
    {
        while (!player.finished() && engine().time().time < kLevelLimit) Frames(30);
    }
    // Kept in the order the trace emits them, which the level test relies on.
    std::vector<JsonValue> records;
};

// One row of the level table; `outcome` is the text expected in both the player's record and the
// trace.
struct LevelCase {
    int mode;
    int level;
    Verdict verdict;
    const char* outcome;
};

// Also serves as the parameterized test's name suffix, as in "mode0_level3_" plus the verdict's
// name. GoogleTest wants these unique and made of letters, digits and underscores.
std::string Name(const LevelCase& c)
{
    return "mode" + std::to_string(c.mode) + "_level" + std::to_string(c.level) + "_" + app::autoplay::VerdictName(c.verdict);
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// LevelCase.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << Name(c); }

// Every level with both verdicts: the right one wins, the wrong one loses,
// except where the level asks for no decision (the first mode's duty,
// grooming and news levels).
std::vector<LevelCase> AllLevels()
{
    std::vector<LevelCase> cases;
    for (int mode = 0; mode < 2; ++mode)
        for (int level = 0; level < 10; ++level) {
            // Mode 1 decides on every level, mode 0 on levels 2 to 8. Mode 0 level 9 with the
            // wrong verdict thus expects "complete", while mode 1 level 9 expects "failed". That
            // makes 40 cases, 17 of them expecting "failed".
            const bool decides = mode == 1 || (level != 0 && level != 1 && level != 9);
            cases.push_back({mode, level, Verdict::Right, "complete"});
            cases.push_back({mode, level, Verdict::Wrong, decides ? "failed" : "complete"});
        }
    return cases;
}

// The parameter interface is mixed in separately because AutoplayTest already brings in the
// GoogleTest fixture base.
class AutoplayLevels : public AutoplayTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(AutoplayLevels, EndsAsTheVerdictCallsFor)
{
    const LevelCase& c = GetParam();
    AutoPlayer& player = Start(c.mode, c.level, c.verdict);
    Play(player);
    ASSERT_TRUE(player.finished()) << Name(c) << " did not end within " << kLevelLimit << " s";
    ASSERT_FALSE(player.failed()) << player.problem();
    // Fatal on a mismatch, since front() below needs an entry.
    ASSERT_EQ(player.levels().size(), 1u);
    const app::autoplay::LevelRecord& played = player.levels().front();
    EXPECT_EQ(played.mode, c.mode);
    EXPECT_EQ(played.level, c.level);
    EXPECT_EQ(played.outcome, c.outcome);
    EXPECT_GT(played.seconds, 0.0);
    const content::LevelGuide guide = content::LevelCatalog::Guide(c.mode, c.level);
    // A level whose guide has no verdict records "none", whichever verdict the case asked for.
    EXPECT_EQ(played.verdict, guide.hasVerdict ? app::autoplay::VerdictName(c.verdict) : "none");
    EXPECT_EQ(played.criminal, guide.criminal);

    // The trace: one result, then the summary of the one level.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Get("type").AsString(), "result");
    EXPECT_EQ(records[0].Get("mode").AsInt(), c.mode);
    EXPECT_EQ(records[0].Get("level").AsInt(), c.level);
    EXPECT_EQ(records[0].Get("outcome").AsString(), c.outcome);
    EXPECT_EQ(records[1].Get("type").AsString(), "summary");
    const auto& levels = records[1].Get("levels").AsArray();
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].Get("outcome").AsString(), c.outcome);
    EXPECT_EQ(levels[0].Get("verdict").AsString(), played.verdict);
    EXPECT_EQ(levels[0].Get("criminal").AsBool(), played.criminal);
    EXPECT_NEAR(levels[0].Get("seconds").AsDouble(), played.seconds, 1e-6);
    EXPECT_TRUE(engine().quitRequested()) << "the run ends with the level";
}

INSTANTIATE_TEST_SUITE_P(Table, AutoplayLevels, ::testing::ValuesIn(AllLevels()),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return Name(info.param); });

// At a low frame rate the player sees each thing it looks at for fewer
// frames: every inspection level still plays to its end.
class AutoplayLowFrameRate : public AutoplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(AutoplayLowFrameRate, EveryInspectionLevelEndsAtFiveFramesASecond)
{
    // Set before Start so the whole run uses it. At 0.2 s a frame, each batch of 30 in Play covers
    // 6 s of game time.
    frameStep = 1.0 / 5.0;
    AutoPlayer& player = Start(0, GetParam(), Verdict::Right);
    Play(player);
    ASSERT_TRUE(player.finished()) << "level " << GetParam() << " did not end within " << kLevelLimit << " s";
    ASSERT_FALSE(player.failed()) << player.problem();
    ASSERT_EQ(player.levels().size(), 1u);
    EXPECT_EQ(player.levels().front().outcome, "complete");
}

// Range excludes its end, so this runs levels 2 to 8, the mode 0 levels that AllLevels treats as
// asking for a decision.
INSTANTIATE_TEST_SUITE_P(Levels, AutoplayLowFrameRate, ::testing::Range(2, 9),
                         [](const ::testing::TestParamInfo<int>& info) { return "level" + std::to_string(info.param); });

struct BrokenCase {
    // Used unchanged as the test name, so it must be unique and hold only characters GoogleTest
    // accepts.
    const char* label;
    int level;
    const char* button;  // whose bindings go
    const char* where;   // what the message names
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.label; }

class AutoplayBroken : public AutoplayTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(AutoplayBroken, StopsWithAMessageNamingTheLevelAndTheStep)
{
    const BrokenCase& c = GetParam();
    AutoPlayer& player = Start(0, c.level, Verdict::Right);
    // The scene's objects and their listeners have to exist before the button can be found and
    // stripped.
    Frames(2);
    GameObject* button = GameObject::Find(c.button);
    // If Find comes back empty, the engine's full object list is searched by name, skipping null
    // entries. There is no break, so the last match wins.
    if (!button) {
        for (const auto& go : engine().objects())
            if (go && go->name == c.button) button = go.get();
    }
    ASSERT_NE(button, nullptr) << c.button;
    // Only the click listeners go; the button object itself stays, so the player meets a control
    // that does nothing.
    button->GetComponent<Button>()->onClick.RemoveAllListeners();
    Play(player);
    ASSERT_TRUE(player.finished());
    // A stuck player counts as finished as well as failed, which is why both are asserted.
    ASSERT_TRUE(player.failed());
    const std::string title = content::LevelCatalog::Guide(0, c.level).title;
    EXPECT_NE(player.problem().find("mode 0 level " + std::to_string(c.level) + " (" + title + ")"), std::string::npos)
        << player.problem();
    EXPECT_NE(player.problem().find(c.where), std::string::npos) << player.problem();
    ASSERT_EQ(player.levels().size(), 1u);
    EXPECT_EQ(player.levels().front().outcome, "stuck");
    // A summary line is still allowed here; only a "result" line breaks the rule.
    for (const JsonValue& r : records) EXPECT_NE(r.Get("type").AsString(), "result") << "a stuck level has no result";
}

// The expected texts hold step numbers and totals, so adding or removing a walkthrough step in
// level 2 or 3 means updating them. The step named is where the player notices the trouble, which
// can come after the broken button: with the records button dead, it stops at the verdict because
// 'JailButton' is not on screen.
INSTANTIATE_TEST_SUITE_P(
    Table, AutoplayBroken,
    ::testing::Values(
        BrokenCase{"deafDogButton", 3, content::GameplayHud::kDogButton,
                   "stuck at step 7 of 11 (wait for the dog to find something): 'Level3Weapon' never showed"},
        BrokenCase{"deadHandButton", 2, content::GameplayHud::kHandButton,
                   "stuck at step 3 of 15 (wait for the vehicle at the station)"},
        BrokenCase{"deafRecordsDone", 2, content::GameplayHud::kRecordsDone,
                   "stuck at step 14 of 15 (give the verdict): 'JailButton' is not on screen"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.label); });

}  // namespace
