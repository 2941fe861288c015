// The program on a bad day for its save, as a player or an operator meets
// it: a save made read-only, a directory where the save's log file goes, a
// damaged save, and `checkpoint prefs` on a read-only data directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempDir.h"
#include "TraceRecords.h"
#include "platform/core/JsonValue.h"
#include "support/FilePermissions.h"

namespace {

using app_test::ChildProcess;
using app_test::ProcessResult;
using app_test::ReadTrace;
using engine::JsonValue;
namespace fs = std::filesystem;

// Mode 0444, no write bit for anyone. Passed to fs::permissions it replaces the whole mode, so
// earlier write bits are gone.
constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

std::string ReadBytes(const fs::path& p)
{
    // Binary mode keeps every byte as stored, which the before and after comparisons rely on. A
    // file that cannot be opened reads as an empty string.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sorted because directory_iterator gives entries in no fixed order, and the tests compare two
// listings with ==. Only the top level is listed, subdirectories by name.
std::vector<std::string> FileNames(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SaveProblems : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so a missing program shows up as
    // its path.
    void SetUp() override { ASSERT_TRUE(fs::exists(ChildProcess::BinaryPath())) << ChildProcess::BinaryPath(); }
    fs::path dir() const { return data / "run"; }
    fs::path save() const { return dir() / "prefs.sqlite3"; }
    ProcessResult Checkpoint(std::vector<std::string> args)
    {
        // Every run of one test gets the same data directory, so a later run meets what an earlier
        // one left there.
        args.insert(args.end(), {"--data-dir", dir().string()});
        ProcessResult r = ChildProcess::Run(args, {}, std::chrono::seconds(600));
        EXPECT_FALSE(r.timedOut) << "the run did not end";
        return r;
    }
    // A short run that leaves a healthy save behind, closed cleanly.
    void MakeSave()
    {
        ProcessResult r = Checkpoint({"--headless", "--scene", "Demo", "--seconds", "0.5"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        ASSERT_TRUE(fs::is_regular_file(save()));
    }
    // Runs `body` where a read-only file refuses writes also to root and to the programs it starts.
    void WithPermissions(const std::function<void()>& body)
    {
        // The skip returns from this helper only: the caller's lines after WithPermissions still
        // run, as they do after an ASSERT fails inside the body.
        if (!testing_support::RunWithFilePermissions(body))
            GTEST_SKIP() << "file permissions cannot be enforced for root here";
    }
    app_test::TempDir data;
};

TEST_F(SaveProblems, AReadOnlySaveIsReportedOnceAndTheBuiltInPlayerStillFinishesEveryLevel)
{
    MakeSave();
    const std::string before = ReadBytes(save());
    fs::permissions(save(), kReadOnly);
    const fs::path trace = data / "trace.jsonl";
    WithPermissions([&] {
        ProcessResult r = Checkpoint({"--headless", "--autoplay", "--trace", trace.string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        ASSERT_EQ(r.errLines().size(), 1u) << "said once, not at every write:\n" << r.err;
        const std::string line = r.errLines()[0];
        // rfind with start 0 can only match at the very beginning, so a result of 0 means that the
        // line starts with this text.
        EXPECT_EQ(line.rfind("checkpoint: progress cannot be saved to '" + save().string() + "' (", 0), 0u) << line;
        EXPECT_NE(line.find("readonly"), std::string::npos) << "and why: " << line;
        EXPECT_NE(line.find("tries again"), std::string::npos) << line;

        const auto records = ReadTrace(trace);
        ASSERT_FALSE(records.empty());
        // ReadTrace keeps the file's order, so this is the last record the run wrote.
        const JsonValue& summary = records.back();
        ASSERT_EQ(summary.Get("type").AsString(), "summary");
        EXPECT_EQ(summary.Get("levels").AsArray().size(), 20u) << "the levels advance on the values in memory";

        const std::string log = ReadBytes(dir() / "checkpoint.log");
        EXPECT_NE(log.find("error: PlayerPrefs: progress cannot be saved"), std::string::npos) << log;
    });
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the save's binary contents.
    EXPECT_TRUE(ReadBytes(save()) == before) << "the read-only save was not touched";
}

TEST_F(SaveProblems, ADirectoryWhereTheSavesLogGoesIsAClearErrorThatKeepsTheSave)
{
    MakeSave();
    const std::string before = ReadBytes(save());
    // SQLite names its write-ahead log after the database with "-wal" added. A directory of that
    // name cannot be opened as the log.
    fs::create_directories(dir() / "prefs.sqlite3-wal");
    // Listed after the blocking directory is made, so that the directory belongs to the expected
    // names too.
    const std::vector<std::string> files = FileNames(dir());

    ProcessResult r = Checkpoint({"--headless", "--autoplay", "--mode", "0", "--level", "2"});
    EXPECT_EQ(r.exitCode, 2) << r.err;
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    EXPECT_EQ(r.errLines()[0].rfind("checkpoint: cannot open the saved preferences '" + save().string() + "'", 0), 0u)
        << r.err;
    EXPECT_NE(r.err.find("nothing was changed"), std::string::npos) << r.err;
    EXPECT_EQ(FileNames(dir()), files) << "nothing was moved aside";
    EXPECT_TRUE(ReadBytes(save()) == before);

    // fs::remove deletes a directory only when it is empty and throws otherwise. It has to go
    // before the next run, which needs to open the save.
    fs::remove(dir() / "prefs.sqlite3-wal");
    ProcessResult printed = Checkpoint({"prefs"});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    auto all = JsonValue::Parse(printed.out);
    ASSERT_TRUE(all && all->isObject()) << printed.out;
    EXPECT_FALSE(all->AsObject().empty()) << "the progress is all still there";
}

TEST_F(SaveProblems, ADamagedSaveIsSetAsideAndTheOperatorIsTold)
{
    // No run has created the data directory yet, and ofstream does not create missing parents.
    fs::create_directories(dir());
    const std::string junk = "not a save at all " + std::string(4096, '#');
    // The temporary stream closes at the end of this statement, so the junk is on disk before the
    // program starts.
    std::ofstream(save(), std::ios::binary) << junk;

    ProcessResult r = Checkpoint({"--headless", "--scene", "Demo", "--seconds", "0.5"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    const fs::path aside = dir() / "prefs.sqlite3.corrupt";
    EXPECT_EQ(r.errLines()[0].rfind("checkpoint: the saved preferences '" + save().string() + "' could not be read (", 0),
              0u)
        << r.err;
    EXPECT_NE(r.err.find("moved them to '" + aside.string() + "'"), std::string::npos) << r.err;
    EXPECT_TRUE(ReadBytes(aside) == junk) << "the damaged file is kept as it was";
    // A second run on the same directory shows that the program still works once the damaged file
    // has been set aside.
    ProcessResult printed = Checkpoint({"prefs"});
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
}

TEST_F(SaveProblems, PrefsPrintsTheSaveOfAReadOnlyDataDirectory)
{
    MakeSave();
    ProcessResult writable = Checkpoint({"prefs"});
    ASSERT_EQ(writable.exitCode, 0) << writable.err;
    // Taken after the writable run, so that whatever it left counts as already there and only the
    // read-only run is judged.
    const std::vector<std::string> files = FileNames(dir());
    // Read and execute let the owner list and enter the directory, but without the write bit no
    // file can be created, renamed or removed in it.
    fs::permissions(dir(), fs::perms::owner_read | fs::perms::owner_exec);
    WithPermissions([&] {
        ProcessResult r = Checkpoint({"prefs"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, writable.out);
    });
    // Must come before the fixture is destroyed: TempDir ignores removal errors, so a directory
    // still without its write bit would stay behind unnoticed. It stands outside the lambda so
    // that a skip or a failed ASSERT cannot bypass it.
    fs::permissions(dir(), fs::perms::owner_all);
    EXPECT_EQ(FileNames(dir()), files) << "reading left nothing behind";
}

}  // namespace
