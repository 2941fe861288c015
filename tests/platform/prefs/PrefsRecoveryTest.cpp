/*
 * Checks what opening a PrefsStore does when the thing at prefs.sqlite3 is damaged, cannot be
 * opened or belongs to another program. In the two parameterised suites a case's apply function
 * prepares an empty temporary directory, then an Engine opens the store there while a log listener
 * collects whatever is not a plain Log line. Damaged files must be moved aside and replaced by an
 * empty store; the other failures must give an error and leave the directory as it was. The
 * listener has to be attached before GetSystem asks for the store, or the lines logged while
 * opening it would be missed. Two further tests cover repeated damage and a leftover write-ahead
 * log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/prefs/DataDirOptions.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/SqliteDatabase.h"
#include "platform/prefs/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& p)
{
    // Binary mode keeps the bytes free of newline translation, so copies can be compared exactly.
    // A file that cannot be opened yields an empty string, not an exception.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& p, const std::string& bytes)
{
    // The temporary stream is destroyed at the end of the statement, so the bytes are flushed and
    // the file is closed before an engine opens it.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A real store with enough keys to fill several pages, closed cleanly.
void WriteHealthyStore(const fs::path& dir)
{
    Engine e(prefs_test::DataDirOptions(dir));
    auto& s = e.GetSystem<PrefsStore>();
    // 400 values of 60 bytes make 24,000 bytes even without keys and page overhead, which is above
    // the 16,384 that the damaged_pages case requires.
    for (int i = 0; i < 400; ++i) s.SetString("key" + std::to_string(i), std::string(60, 'v'));
    s.Save();
}

// One way to ruin a store. The name becomes the suffix of the test name, so it must be unique and
// hold just letters, digits and underscores; apply must leave its damage at prefs.sqlite3 in the
// given directory.
struct Damage {
    const char* name;
    std::function<void(const fs::path& dir)> apply;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class PrefsRecovery : public ::testing::TestWithParam<Damage> {
protected:
    prefs_test::TempDir tmp;
    fs::path file() const { return tmp.path() / "prefs.sqlite3"; }
};

TEST_P(PrefsRecovery, MovesTheFileAsideWithOneLogLineAndStartsEmpty)
{
    GetParam().apply(tmp.path());
    // The bytes are taken before the engine starts, because afterwards the path holds the new
    // store.
    bool wasFile = fs::is_regular_file(file());
    std::string damaged = wasFile ? ReadBytes(file()) : "";

    std::vector<std::string> errors;
    {
        // The inner scope ends the engine before the file is read back, and lets the error count
        // include anything logged while it shuts down.
        Engine e(prefs_test::DataDirOptions(tmp.path()));
        e.log().AddListener([&](const std::string& text, LogType type) {
            if (type != LogType::Log) errors.push_back(text);
        });
        auto& s = e.GetSystem<PrefsStore>();
        EXPECT_TRUE(s.ok()) << s.error();
        EXPECT_EQ(s.All(), JsonValue::MakeObject());
        s.SetInt("Level", 6);
        EXPECT_EQ(s.GetInt("Level"), 6);
    }
    // A fatal assertion, since errors[0] is read right after it.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file().string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("prefs.sqlite3.corrupt"), std::string::npos) << errors[0];

    fs::path aside = tmp.path() / "prefs.sqlite3.corrupt";
    ASSERT_TRUE(fs::exists(aside));
    if (wasFile) {
        // Comparing inside EXPECT_TRUE keeps a failure from printing kilobytes of binary data.
        EXPECT_TRUE(ReadBytes(aside) == damaged) << "the damaged file was changed";
    }
    std::string error;
    auto fresh = PrefsStore::ReadAll(tmp.path(), &error);
    ASSERT_TRUE(fresh.has_value()) << error;
    // Just the key set after recovery may be there: nothing from the damaged file is carried over.
    EXPECT_EQ(fresh->Dump(), R"({"Level":6})");
}

std::vector<Damage> Damages()
{
    return {
        {"garbage_bytes",
         [](const fs::path& dir) {
             std::string junk;
             // Gives 7, 138, 18 and so on, the same on every run. The first byte already differs
             // from the "SQLite format 3" text that begins a database file.
             for (int i = 0; i < 8192; ++i) junk += static_cast<char>((i * 131 + 7) % 251);
             WriteBytes(dir / "prefs.sqlite3", junk);
         }},
        {"text_file", [](const fs::path& dir) { WriteBytes(dir / "prefs.sqlite3", "Level=3\nCash=100\n"); }},
        {"damaged_pages",
         [](const fs::path& dir) {
             WriteHealthyStore(dir);
             std::string bytes = ReadBytes(dir / "prefs.sqlite3");
             // Guarantees that more than 12,288 bytes lie behind the first 4096 that are kept.
             // Those are overwritten by position: offset 4096 gets 0xA5, offset 4097 gets 0xA4.
             ASSERT_GT(bytes.size(), 16384u);
             // Keep the header valid and wreck the pages behind it.
             for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ (i & 0xff));
             WriteBytes(dir / "prefs.sqlite3", bytes);
         }},
        {"truncated_file",
         [](const fs::path& dir) {
             WriteHealthyStore(dir);
             std::string bytes = ReadBytes(dir / "prefs.sqlite3");
             // 100 bytes is the length of the SQLite file header, so the header survives whole
             // while the content it describes is gone.
             WriteBytes(dir / "prefs.sqlite3", bytes.substr(0, 100));
         }},
    };
}

INSTANTIATE_TEST_SUITE_P(Damage, PrefsRecovery, ::testing::ValuesIn(Damages()),
                         [](const auto& info) { return std::string(info.param.name); });

// A store SQLite cannot open for a reason that says nothing about its
// contents, or a sound database of another program: it may well be
// healthy, so it is left exactly as it is.
struct OpenFailure {
    const char* name;
    std::function<void(const fs::path& dir)> apply;
    const char* inTheWay;  // a directory beside a healthy store, removed again at the end; null: none
};

void PrintTo(const OpenFailure& f, std::ostream* os) { *os << f.name; }

class PrefsOpenFailure : public ::testing::TestWithParam<OpenFailure> {
protected:
    prefs_test::TempDir tmp;
};

std::vector<std::string> Names(const fs::path& dir)
{
    // Directory iteration has no defined order, so the names are sorted to make two listings
    // comparable. Entries inside subdirectories are not listed.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_P(PrefsOpenFailure, IsAClearErrorThatTouchesNothing)
{
    const fs::path file = tmp.path() / "prefs.sqlite3";
    GetParam().apply(tmp.path());
    // Taken after the case is set up and before the engine starts, so a log, a moved file or a new
    // store left behind would show up as a difference.
    const std::vector<std::string> before = Names(tmp.path());
    const std::string bytes = fs::is_regular_file(file) ? ReadBytes(file) : "";

    std::vector<std::string> errors;
    {
        Engine e(prefs_test::DataDirOptions(tmp.path()));
        e.log().AddListener([&](const std::string& text, LogType type) {
            if (type != LogType::Log) errors.push_back(text);
        });
        auto& s = e.GetSystem<PrefsStore>();
        EXPECT_FALSE(s.ok());
        EXPECT_NE(s.error().find(file.string()), std::string::npos) << s.error();
        EXPECT_NE(s.error().find("nothing was changed"), std::string::npos) << s.error();
        // A write to a store that failed to open must neither reach the disk nor log a second
        // line; both are checked once the engine has ended.
        s.SetInt("Level", 6);
    }
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(Names(tmp.path()), before) << "nothing moved aside, nothing added";
    if (fs::is_regular_file(file)) {
        EXPECT_TRUE(ReadBytes(file) == bytes) << "the store was changed";
    }
    // With the obstacle removed, the store must still open with all 400 keys, which shows that
    // refusing it was right and lost nothing.
    if (GetParam().inTheWay) {
        fs::remove_all(tmp.path() / GetParam().inTheWay);
        std::string error;
        auto kept = PrefsStore::ReadAll(tmp.path(), &error);
        ASSERT_TRUE(kept.has_value()) << error;
        EXPECT_EQ(kept->AsObject().size(), 400u) << "every saved value is still there";
    }
}

std::vector<OpenFailure> OpenFailures()
{
    return {
        {"DirectoryForTheStore", [](const fs::path& dir) { fs::create_directories(dir / "prefs.sqlite3" / "x"); },
         nullptr},
        {"DirectoryForTheLog",
         [](const fs::path& dir) {
             WriteHealthyStore(dir);
             // SQLite keeps its write-ahead log under the database name plus "-wal". The inner
             // directory makes this one non-empty, so a plain remove cannot clear it out of the
             // way.
             fs::create_directories(dir / "prefs.sqlite3-wal" / "x");
         },
         "prefs.sqlite3-wal"},
        {"StoreOfAnotherProgram",
         [](const fs::path& dir) {
             auto db = SqliteDatabase::Open((dir / "prefs.sqlite3").string(),
                                            SqliteDatabase::Access::ReadWriteCreate, nullptr);
             ASSERT_TRUE(db);
             // The table has the name prefs but another layout, so a matching table name alone
             // must not make the store take the file as its own.
             ASSERT_TRUE(db->Exec("CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES (1);"));
         },
         nullptr},
    };
}

INSTANTIATE_TEST_SUITE_P(Causes, PrefsOpenFailure, ::testing::ValuesIn(OpenFailures()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsRecoveryTwice, KeepsEveryEarlierDamagedFile)
{
    prefs_test::TempDir tmp;
    for (int round = 0; round < 3; ++round) {
        // The first 12 characters, such as "junk round 0", identify the round when the files are
        // read back. The engine of each round ends with the loop body, before the next junk is
        // written.
        WriteBytes(tmp.path() / "prefs.sqlite3", "junk round " + std::to_string(round) + std::string(600, '#'));
        Engine e(prefs_test::DataDirOptions(tmp.path()));
        EXPECT_TRUE(e.GetSystem<PrefsStore>().ok());
    }
    // The first damaged file gets the plain suffix and later ones count from 2, so no earlier file
    // is overwritten.
    EXPECT_EQ(ReadBytes(tmp.path() / "prefs.sqlite3.corrupt").substr(0, 12), "junk round 0");
    EXPECT_EQ(ReadBytes(tmp.path() / "prefs.sqlite3.corrupt.2").substr(0, 12), "junk round 1");
    EXPECT_EQ(ReadBytes(tmp.path() / "prefs.sqlite3.corrupt.3").substr(0, 12), "junk round 2");
}

TEST(PrefsRecoveryLog, AStaleLogOfTheDamagedFileIsNotReplayed)
{
    prefs_test::TempDir tmp;
    // A log left by a store that is then destroyed: its pages must not land in the new store.
    {
        Engine e(prefs_test::DataDirOptions(tmp.path()));
        e.GetSystem<PrefsStore>().SetInt("Old", 1);
        // The copy must be made while the engine still runs, because a clean end leaves no log to
        // copy.
        fs::copy_file(tmp.path() / "prefs.sqlite3-wal", tmp.path() / "saved-wal");
    }
    WriteBytes(tmp.path() / "prefs.sqlite3", std::string(4096, 'x'));
    // The old log is put beside the junk file under the name SQLite would look for. If it stayed
    // there when the new store was created, its pages could be taken for that store's own.
    fs::copy_file(tmp.path() / "saved-wal", tmp.path() / "prefs.sqlite3-wal", fs::copy_options::overwrite_existing);
    Engine e(prefs_test::DataDirOptions(tmp.path()));
    auto& s = e.GetSystem<PrefsStore>();
    EXPECT_TRUE(s.ok());
    EXPECT_FALSE(s.HasKey("Old"));
    s.SetInt("New", 2);
    // Comparing the whole content also catches any other leftover, not just the key Old.
    EXPECT_EQ(s.All().Dump(), R"({"New":2})");
}

}  // namespace
