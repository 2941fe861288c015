/*
 * Checks the behaviour of PrefsStore: typed reads and writes, deletion, what reaches the file,
 * trace lines, the static PlayerPrefs calls and reading a store without an engine. Tests on the
 * fixture use the store of the fixture's engine and open a second PrefsStore on the same file to
 * see what was really committed. The round-trip table runs each write once and its check on both
 * stores. The tests at the end build their own Engine, or none, because they depend on a
 * particular data directory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/prefs/DataDirOptions.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/TempDir.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class PrefsStoreTest : public testing_support::EngineTest {
protected:
    // Returns the engine's own store, the same one that PlayerPrefs writes to.
    PrefsStore& store() { return engine().GetSystem<PrefsStore>(); }
    // A second connection to the same file sees only what was committed.
    JsonValue Reopened()
    {
        // Built directly and not through GetSystem, so it is a separate instance that shares no
        // memory with store(). No Save is needed first: a write is expected to be in the file as
        // soon as the call returns.
        PrefsStore other(engine());
        return other.All();
    }
};

TEST_F(PrefsStoreTest, AbsentKeysReadAsTheGivenDefault)
{
    EXPECT_EQ(store().GetInt("Level"), 0);
    // A default other than zero tells "absent" apart from a stored or hard-wired 0.
    EXPECT_EQ(store().GetInt("Level", 7), 7);
    EXPECT_EQ(store().GetFloat("XPValue"), 0.0f);
    EXPECT_EQ(store().GetFloat("XPValue", 1.5f), 1.5f);
    EXPECT_EQ(store().GetString("UserName"), "");
    EXPECT_EQ(store().GetString("IsRegistered", "false"), "false");
    EXPECT_FALSE(store().HasKey("Level"));
    EXPECT_TRUE(store().ok());
    EXPECT_EQ(store().path(), dataDir() / "prefs.sqlite3");
}

// One value to store under key "k". The check runs twice, on the store that wrote the value and on
// a reopened one, so it must only read.
struct RoundTrip {
    const char* name;
    std::function<void(PrefsStore&)> write;
    std::function<void(const PrefsStore&)> check;
    JsonValue stored;  // what All() and a reopened store report for key "k"
};

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from the engine fixture.
class PrefsRoundTrip : public PrefsStoreTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(PrefsRoundTrip, KeepsValueAndType)
{
    GetParam().write(store());
    GetParam().check(store());
    // Comparing the whole object also catches stray keys, and shows that the type as well as the
    // value was kept.
    EXPECT_EQ(store().All(), JsonValue(JsonValue::Object{{"k", GetParam().stored}}));
    EXPECT_EQ(Reopened(), store().All());
    // Typed reads are repeated here because JSON cannot show everything: an infinite float and a
    // NaN both appear as null, yet GetFloat must return them unchanged.
    PrefsStore reopened(engine());
    GetParam().check(reopened);
}

// Floats are expected in JSON as their short decimal: the case for 0.8f lists 0.8, although
// widening 0.8f to double gives about 0.800000012. NaN is checked with isnan because it never
// equals itself.
std::vector<RoundTrip> RoundTrips()
{
    // The binary string is built with an explicit length of 6, namely a, a zero byte, b, a newline
    // and the two UTF-8 bytes of one letter. Without the length it would end at the zero byte.
    return {
        {"int", [](PrefsStore& s) { s.SetInt("k", 42); }, [](const PrefsStore& s) { EXPECT_EQ(s.GetInt("k", -1), 42); },
         JsonValue(42)},
        {"int_negative", [](PrefsStore& s) { s.SetInt("k", -30); },
         [](const PrefsStore& s) { EXPECT_EQ(s.GetInt("k"), -30); }, JsonValue(-30)},
        {"int_limits",
         [](PrefsStore& s) {
             // The lower limit has to be checked inside the write step, since the key keeps just
             // the last value, the upper limit.
             s.SetInt("k", kMin);
             EXPECT_EQ(s.GetInt("k"), kMin);
             s.SetInt("k", kMax);
         },
         [](const PrefsStore& s) { EXPECT_EQ(s.GetInt("k"), kMax); }, JsonValue(kMax)},
        {"float", [](PrefsStore& s) { s.SetFloat("k", 0.8f); },
         [](const PrefsStore& s) { EXPECT_EQ(s.GetFloat("k"), 0.8f); }, JsonValue(0.8)},
        {"float_tiny", [](PrefsStore& s) { s.SetFloat("k", 1e-30f); },
         [](const PrefsStore& s) { EXPECT_EQ(s.GetFloat("k"), 1e-30f); }, JsonValue(1e-30)},
        {"float_infinite", [](PrefsStore& s) { s.SetFloat("k", -std::numeric_limits<float>::infinity()); },
         [](const PrefsStore& s) { EXPECT_EQ(s.GetFloat("k"), -std::numeric_limits<float>::infinity()); },
         JsonValue(nullptr)},
        {"float_nan", [](PrefsStore& s) { s.SetFloat("k", std::nanf("")); },
         [](const PrefsStore& s) { EXPECT_TRUE(std::isnan(s.GetFloat("k", 1.0f))); }, JsonValue(nullptr)},
        {"string", [](PrefsStore& s) { s.SetString("k", "Officer"); },
         [](const PrefsStore& s) { EXPECT_EQ(s.GetString("k"), "Officer"); }, JsonValue("Officer")},
        {"string_empty_is_a_value",
         [](PrefsStore& s) { s.SetString("k", ""); },
         [](const PrefsStore& s) {
             // An empty string counts as present, so the caller's default must not replace it.
             EXPECT_TRUE(s.HasKey("k"));
             EXPECT_EQ(s.GetString("k", "default"), "");
         },
         JsonValue("")},
        {"string_binary_and_unicode", [](PrefsStore& s) { s.SetString("k", std::string("a\0b\n\xC3\xA9", 6)); },
         [](const PrefsStore& s) { EXPECT_EQ(s.GetString("k"), std::string("a\0b\n\xC3\xA9", 6)); },
         JsonValue(std::string("a\0b\n\xC3\xA9", 6))},
        {"string_sql_text", [](PrefsStore& s) { s.SetString("k", "x'); DELETE FROM prefs; --"); },
         [](const PrefsStore& s) { EXPECT_EQ(s.GetString("k"), "x'); DELETE FROM prefs; --"); },
         JsonValue("x'); DELETE FROM prefs; --")},
        {"overwrite_changes_type",
         [](PrefsStore& s) {
             // A key holds one value of one type: after the string is written the old integer is
             // gone, and GetInt falls back to -1.
             s.SetInt("k", 1);
             s.SetString("k", "one");
         },
         [](const PrefsStore& s) {
             EXPECT_EQ(s.GetString("k"), "one");
             EXPECT_EQ(s.GetInt("k", -1), -1);
         },
         JsonValue("one")},
    };
}

INSTANTIATE_TEST_SUITE_P(Types, PrefsRoundTrip, ::testing::ValuesIn(RoundTrips()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, AReadOfAnotherTypeGivesTheDefault)
{
    store().SetInt("i", 3);
    store().SetFloat("f", 2.5f);
    store().SetString("s", "7");
    // Nothing is converted: the integer 3 does not read as 3.0f and the string "7" does not read
    // as 7. Each default differs from the stored value, so a conversion would be noticed.
    EXPECT_EQ(store().GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store().GetString("i", "d"), "d");
    EXPECT_EQ(store().GetInt("f", -1), -1);
    EXPECT_EQ(store().GetString("f", "d"), "d");
    EXPECT_EQ(store().GetInt("s", -1), -1);
    EXPECT_EQ(store().GetFloat("s", -1.0f), -1.0f);
    // The mismatched reads changed nothing.
    EXPECT_EQ(store().GetInt("i"), 3);
    EXPECT_EQ(store().GetFloat("f"), 2.5f);
    EXPECT_EQ(store().GetString("s"), "7");
}

TEST_F(PrefsStoreTest, KeysAreExactAndMayHoldAnyText)
{
    // Pairs that differ only in case, in a trailing space or by a prefix, then SQL text, the LIKE
    // wildcards, a quote and the empty key. Each must be a key of its own.
    const std::vector<std::string> keys = {"Level", "level", "Level ", "UnlockLevelMode10", "UnlockLevelMode1",
                                           "'; DROP TABLE prefs; --", "%", "_", "a\"b", ""};
    // Values run from 1 to 10, so the 0 that GetInt returns for an absent key can never pass as a
    // right answer.
    for (size_t i = 0; i < keys.size(); ++i) store().SetInt(keys[i], static_cast<int>(i) + 1);
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store().GetInt(keys[i]), static_cast<int>(i) + 1) << keys[i];
    // Equal counts in the file show that no two keys were merged and that none of the SQL text was
    // executed.
    EXPECT_EQ(Reopened().size(), keys.size());
}

TEST_F(PrefsStoreTest, DeleteKeyRemovesOnlyThatKey)
{
    store().SetInt("a", 1);
    store().SetString("b", "two");
    store().DeleteKey("a");
    // Deleting a key that does not exist is allowed and changes nothing.
    store().DeleteKey("never-written");
    EXPECT_FALSE(store().HasKey("a"));
    EXPECT_EQ(store().GetInt("a", 9), 9);
    EXPECT_TRUE(store().HasKey("b"));
    EXPECT_EQ(Reopened(), JsonValue(JsonValue::Object{{"b", "two"}}));
}

TEST_F(PrefsStoreTest, AValueReadBeforeAWriteReadsAsWrittenAfterIt)
{
    // Reads are answered from memory after the first: every kind of write must reach them.
    EXPECT_EQ(store().GetInt("a", 7), 7);
    EXPECT_EQ(store().GetFloat("b", 0.5f), 0.5f);
    store().SetInt("a", 1);
    store().SetFloat("b", 2.0f);
    EXPECT_EQ(store().GetInt("a", 7), 1);
    EXPECT_EQ(store().GetFloat("b", 0.5f), 2.0f);
    // Changing the type must also drop the remembered integer; otherwise the next GetInt would
    // still return 1 instead of the default 7.
    store().SetString("a", "now text");
    EXPECT_EQ(store().GetInt("a", 7), 7) << "a key of another type reads as the default";
    EXPECT_EQ(store().GetString("a"), "now text");
    store().DeleteKey("a");
    EXPECT_EQ(store().GetString("a", "gone"), "gone");
    // Deleting one key must leave what is remembered for the others intact.
    EXPECT_EQ(store().GetFloat("b", 0.5f), 2.0f);
    store().DeleteAll();
    EXPECT_EQ(store().GetFloat("b", 0.5f), 0.5f);
}

TEST_F(PrefsStoreTest, DeleteAllEmptiesTheStoreForGood)
{
    store().SetInt("a", 1);
    store().SetFloat("b", 2.0f);
    store().SetString("c", "3");
    store().DeleteAll();
    for (const char* k : {"a", "b", "c"}) EXPECT_FALSE(store().HasKey(k)) << k;
    EXPECT_EQ(Reopened(), JsonValue::MakeObject());
    // The store stays usable after DeleteAll, and a deleted key can be set again.
    store().SetInt("a", 5);
    EXPECT_EQ(store().GetInt("a"), 5);
}

TEST_F(PrefsStoreTest, AllIsOrderedByKeyAndTyped)
{
    store().SetString("UserName", "Ana");
    store().SetInt("Cash", 100);
    store().SetFloat("SfxVolume", 0.25f);
    store().SetInt("AchievementLevelCount", 2);
    // The keys were written in another order, so the sorted result does not come from insertion
    // order.
    EXPECT_EQ(store().All().Dump(), R"({"AchievementLevelCount":2,"Cash":100,"SfxVolume":0.25,"UserName":"Ana"})");
}

TEST_F(PrefsStoreTest, SaveKeepsEverythingAndLeavesNoLogBehind)
{
    store().SetInt("Level", 4);
    store().Save();
    std::error_code ec;
    // The overload with an error code does not throw when the log is missing. A missing log and an
    // empty one both pass. The size is read before Reopened opens another connection, which could
    // create a log again.
    auto walSize = std::filesystem::file_size(dataDir() / "prefs.sqlite3-wal", ec);
    EXPECT_TRUE(ec || walSize == 0) << walSize;
    EXPECT_EQ(Reopened(), JsonValue(JsonValue::Object{{"Level", 4}}));
}

TEST_F(PrefsStoreTest, EveryWriteIsTraced)
{
    std::vector<std::string> lines;
    // The observer is given lines of other types too, so these are filtered out. Dump keeps the
    // JSON quotes, which is why the expected text reads "Cash"=50 with the quotes included.
    engine().trace().SetObserver([&](const std::string& type, const JsonValue& line) {
        if (type == "prefs") lines.push_back(line.Get("key").Dump() + "=" + line.Get("value").Dump());
    });
    PlayerPrefs::SetInt("Cash", 50);
    PlayerPrefs::SetFloat("XPValue", 0.1f);
    PlayerPrefs::SetString("UserName", "Bo");
    // The two reads leave no trace line, and neither does deleting the absent key below.
    PlayerPrefs::GetInt("Cash");
    PlayerPrefs::HasKey("Cash");
    PlayerPrefs::DeleteKey("Cash");
    PlayerPrefs::DeleteKey("absent");
    PlayerPrefs::DeleteAll();
    // A deletion is traced as null. DeleteAll gives one such line for each key still present, in
    // key order: Cash is already gone, and UserName comes before XPValue although it was written
    // later.
    EXPECT_EQ(lines, (std::vector<std::string>{"\"Cash\"=50", "\"XPValue\"=0.1", "\"UserName\"=\"Bo\"",
                                               "\"Cash\"=null", "\"UserName\"=null", "\"XPValue\"=null"}));
}

TEST_F(PrefsStoreTest, TraceLinesCarryTheFrameMoment)
{
    JsonValue seen;
    engine().trace().SetObserver([&](const std::string& type, const JsonValue& line) {
        if (type == "prefs") seen = line;
    });
    // Three frames are run first so that the expected frame number is not the initial one.
    Frames(3);
    PlayerPrefs::SetInt("Level", 2);
    EXPECT_EQ(seen.Get("frame").AsInt(), 3);
    EXPECT_EQ(seen.Get("type").AsString(), "prefs");
    EXPECT_EQ(seen.Get("key").AsString(), "Level");
    EXPECT_EQ(seen.Get("value").AsInt(), 2);
}

TEST_F(PrefsStoreTest, PlayerPrefsUsesTheEngineStore)
{
    PlayerPrefs::SetInt("ModeNumber", 1);
    PlayerPrefs::SetFloat("MainMusicVolume", 0.5f);
    PlayerPrefs::SetString("IsRegistered", "true");
    EXPECT_EQ(store().GetInt("ModeNumber"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("MainMusicVolume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("IsRegistered", "false"), "true");
    EXPECT_TRUE(PlayerPrefs::HasKey("ModeNumber"));
    PlayerPrefs::Save();
    // Reads the file itself while the engine is still running, so the three keys must have reached
    // the disk and not just the store's memory. A null error pointer is accepted by ReadAll.
    EXPECT_EQ(PrefsStore::ReadAll(dataDir(), nullptr)->size(), 3u);
}

// ---- without the fixture: data directories of the test's own choosing ----

TEST(PrefsStoreDataDir, CreatesAMissingDataDirectory)
{
    prefs_test::TempDir tmp;
    // Neither a nor b exists yet, so the whole chain of directories has to be created.
    Engine e(prefs_test::DataDirOptions(tmp.path() / "a" / "b"));
    auto& s = e.GetSystem<PrefsStore>();
    ASSERT_TRUE(s.ok()) << s.error();
    s.SetInt("Level", 3);
    EXPECT_TRUE(std::filesystem::is_regular_file(tmp.path() / "a" / "b" / "prefs.sqlite3"));
}

TEST(PrefsStoreDataDir, AnUnwritableDataDirectoryIsReportedAndTheGameGoesOn)
{
    prefs_test::TempDir tmp;
    // A regular file in the middle of the path makes creating the directory fail whatever rights
    // the user has, root included.
    std::ofstream(tmp.path() / "plain-file") << "not a directory";
    std::vector<std::string> errors;
    Engine e(prefs_test::DataDirOptions(tmp.path() / "plain-file" / "data"));
    e.log().AddListener([&](const std::string& text, LogType type) {
        if (type == LogType::Error) errors.push_back(text);
    });
    auto& s = e.GetSystem<PrefsStore>();
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.error().find((tmp.path() / "plain-file" / "data").string()), std::string::npos) << s.error();
    // The failure is reported once, when the store is first asked for.
    EXPECT_EQ(errors.size(), 1u);
    // With no file behind it the store still works from memory, so the game reads back what it
    // set.
    s.SetInt("Level", 2);
    EXPECT_EQ(s.GetInt("Level"), 2);
}

TEST(PrefsStoreDataDir, AnEngineWithoutDataDirectoryKeepsValuesInMemory)
{
    // With default options there is no data directory. That is not an error, and no store file may
    // appear in the working directory.
    Engine e;
    auto& s = e.GetSystem<PrefsStore>();
    EXPECT_TRUE(s.ok());
    s.SetString("UserName", "Cy");
    EXPECT_EQ(s.GetString("UserName"), "Cy");
    EXPECT_FALSE(std::filesystem::exists("prefs.sqlite3"));
}

// A store that was never written is a normal state: the result is an empty object and not an
// error, and reading must not create the file.
TEST(PrefsStoreReadAll, AMissingStoreReadsAsEmpty)
{
    prefs_test::TempDir tmp;
    std::string error;
    auto all = PrefsStore::ReadAll(tmp.path(), &error);
    ASSERT_TRUE(all.has_value()) << error;
    EXPECT_EQ(*all, JsonValue::MakeObject());
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "prefs.sqlite3"));
}

TEST(PrefsStoreReadAll, ReadsWithoutAnEngineAndChangesNothing)
{
    prefs_test::TempDir tmp;
    {
        Engine e(prefs_test::DataDirOptions(tmp.path()));
        e.GetSystem<PrefsStore>().SetInt("Level", 5);
        e.GetSystem<PrefsStore>().SetString("UserName", "Di");
    }
    // The scope above ended the engine, so ReadAll has to work from the directory alone.
    ASSERT_FALSE(Engine::exists());
    std::string error;
    auto all = PrefsStore::ReadAll(tmp.path(), &error);
    ASSERT_TRUE(all.has_value()) << error;
    EXPECT_EQ(all->Dump(), R"({"Level":5,"UserName":"Di"})");
}

TEST(PrefsStoreReadAll, AnUnreadableStoreGivesAnErrorAndStaysInPlace)
{
    prefs_test::TempDir tmp;
    std::ofstream(tmp.path() / "prefs.sqlite3") << "this is not a database, just some text that is long enough";
    std::string error;
    auto all = PrefsStore::ReadAll(tmp.path(), &error);
    EXPECT_FALSE(all.has_value());
    EXPECT_NE(error.find("prefs.sqlite3"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "prefs.sqlite3"));
    // Unlike a store opened by an engine, ReadAll only reports a damaged file and does not move it
    // aside.
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "prefs.sqlite3.corrupt"));
}

}  // namespace
