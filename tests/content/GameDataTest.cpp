// The game's data files as the scenes read them: driver records with their
// planted mismatches, the dialogue and level texts, the remote
// configuration's defaults and the device-settings documents.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/Content.h"
#include "content/GameAssets.h"
#include "platform/core/Resources.h"
#include "services/device/DeviceSettingsJson.h"
#include "support/EngineTest.h"

using namespace engine;
using content::GameAssets;

namespace {

// Registers the game's assets before the test body runs, so that both Resources and
// GameAssets::current() can serve the documents. No scene is loaded.
class GameDataTest : public testing_support::EngineTest {
protected:
    GameDataTest() { content::RegisterAssets(engine()); }
    const GameAssets& assets() { return GameAssets::current(); }

    // Fields of a record where the papers and the register disagree.
    int Mismatches(const JsonValue& record)
    {
        // Goes through the fields of the papers, and each comparison adds 0 or 1. The match is
        // exact, so a difference in letter case counts as a mismatch, while a field found in the
        // register alone is not counted.
        int n = 0;
        for (const auto& [field, value] : record.Get("papers").AsObject())
            n += value.AsString() != record.Get("registry").Get(field).AsString();
        return n;
    }
};

TEST_F(GameDataTest, EveryFileParsesAndIsRegisteredAsAResource)
{
    for (const char* path : {GameAssets::kRecords, GameAssets::kDialogue, GameAssets::kRemoteConfig, GameAssets::kDeviceSettings}) {
        // Loads by resource path, which covers the registration as well as the parsing. The ASSERT
        // on the next line has to stop the test on null, because the document is dereferenced
        // right after it.
        const JsonValue* doc = Resources::LoadData<JsonValue>(path);
        ASSERT_NE(doc, nullptr) << path;
        EXPECT_TRUE(doc->isObject()) << path;
        EXPECT_GT(doc->size(), 0u) << path;
    }
}

TEST_F(GameDataTest, EachInspectionHasItsOwnDriverWhoseRecordGivesTheCriminalAway)
{
    // A driver names its record by position in this array, so inserting or reordering records
    // shifts what the drivers point to.
    const auto& records = assets().records().Get("records").AsArray();
    const auto& drivers = assets().records().Get("drivers").AsArray();
    EXPECT_GE(records.size(), 9u);
    std::set<int> levels, used;
    for (const JsonValue& driver : drivers) {
        // A missing level falls back to -1, which then turns up in the set of levels and fails the
        // comparison at the end. A missing record number falls back the same way and is stopped by
        // the range check.
        const int level = static_cast<int>(driver.Get("level").AsInt(-1));
        const int record = static_cast<int>(driver.Get("record").AsInt(-1));
        SCOPED_TRACE("level " + std::to_string(level));
        // Both bounds are asserted, not just expected, since the number indexes the records array
        // below.
        ASSERT_GE(record, 0);
        ASSERT_LT(record, static_cast<int>(records.size()));
        // insert reports false in second when the number is already in the set, which is how a
        // record shared by two drivers shows up.
        EXPECT_TRUE(used.insert(record).second) << "one record per driver";
        levels.insert(level);
        const int wrong = Mismatches(records[static_cast<size_t>(record)]);
        // The criminal flag and the planted mismatches have to be edited together: one or two
        // differing fields with the flag, none without it.
        if (driver.Get("criminal").AsBool()) {
            EXPECT_GE(wrong, 1) << "a criminal's papers differ from the register";
            EXPECT_LE(wrong, 2);
        } else {
            EXPECT_EQ(wrong, 0) << "an honest driver's papers match";
        }
    }
    // The set drops duplicates, so this proves which levels have a driver, not how many drivers a
    // level has.
    EXPECT_EQ(levels, (std::set<int>{2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(GameDataTest, ThePapersLevelsOwnerDiffersOnlyInTheCaseOfALetter)
{
    // Picked by position: the record at index 2 must stay the one whose owner differs in letter
    // case.
    const JsonValue& papers = assets().records().Get("records").AsArray()[2];
    const std::string a = papers.Get("papers").Get("owner").AsString();
    const std::string b = papers.Get("registry").Get("owner").AsString();
    // Without this, two identical names would pass the loop below. The equal sizes then keep b[i]
    // in range: "Ivan" against "ivan" passes, "Ivan" against "Iwan" fails at index 1.
    ASSERT_NE(a, b);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(std::tolower(a[i]), std::tolower(b[i]));
}

TEST_F(GameDataTest, TheRemoteDefaultsHoldEveryPlacementKeyAndTheDeviceDocument)
{
    const JsonValue& remote = assets().remoteConfig();
    for (const char* key : {"AppOpen_Ad_Active", "Banner_Ad_Active", "BigBanner_Ad_Active", "FirstTime_AppOpen_Ad",
                            "PlayButton_Ad", "SettingsButton_Ad", "Home_Button_Ad", "Next_Button_Ad", "Restart_Button_Ad",
                            "LevelComplete_Ad_Active", "LevelFailed_Ad", "PauseButton_Ad", "ShowAd_After_Video_Level"}) {
        // Checks the type alone; a default may be true or false.
        EXPECT_TRUE(remote.Get(key).isBool()) << key;
    }
    std::string error;
    // The device document sits inside the remote configuration as parsed JSON, while Read takes
    // text, so it is dumped first. The game's own document takes the same way below and is also
    // converted to settings.
    EXPECT_TRUE(DeviceSettingsJson::Read(remote.Get("DeviceSettingsJson").Dump(), &error)) << error;
    auto own = DeviceSettingsJson::Read(assets().deviceSettings().Dump(), &error);
    ASSERT_TRUE(own) << error;
    EXPECT_TRUE(own->ToSettings(nullptr, &error)) << error;
    EXPECT_FALSE(own->androidSettings.empty());
}

TEST_F(GameDataTest, DialogueAndLevelTextsCoverEveryLevel)
{
    const JsonValue& dialogue = assets().dialogue();
    EXPECT_GE(dialogue.At("chief.lines").size(), 2u);
    EXPECT_FALSE(dialogue.At("chief.speaker").AsString().empty());
    // Holds the end of the previous subtitle. After a line from 0 to 4 the next may start at 4.0
    // but not at 3.9, and the strict check on its end rules out a line of no length.
    double last = 0.0;
    for (const JsonValue& line : dialogue.Get("tour").AsArray()) {
        EXPECT_GE(line.Get("start").AsDouble(), last) << "subtitles in order, apart";
        EXPECT_GT(line.Get("end").AsDouble(), line.Get("start").AsDouble());
        last = line.Get("end").AsDouble();
    }
    std::set<int> talks;
    for (const JsonValue& exchange : dialogue.Get("exchanges").AsArray()) {
        EXPECT_FALSE(exchange.Get("lines").AsArray().empty());
        talks.insert(static_cast<int>(exchange.Get("level").AsInt()));
    }
    EXPECT_EQ(talks, (std::set<int>{2, 3, 4, 5, 6, 7, 8}));
    for (int mode = 0; mode < 2; ++mode)
        for (int level = 0; level < 10; ++level) {
            EXPECT_FALSE(assets().LevelTitle(mode, level).empty()) << mode << ":" << level;
            EXPECT_FALSE(assets().LevelObjective(mode, level).empty()) << mode << ":" << level;
        }
    // Modes run from 0 to 1 and levels from 0 to 9, so these two calls each step one past the end
    // of a range.
    EXPECT_EQ(assets().LevelTitle(0, 10), "");
    EXPECT_EQ(assets().LevelTitle(2, 0), "");
}

}  // namespace
