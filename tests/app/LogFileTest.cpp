/*
 * Checks the program's log file: the shape of a line, appending across runs, rotation by size and
 * the refusal of unusable places. Each test opens the log in a temporary directory of its own,
 * writes through it and reads the result back from disk, often while the log is still open.
 * Rotation keeps two files, the current one and one older, and the tests pass a small size limit
 * to reach it quickly.
 */
#include "app/LogFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>

#include "TempDir.h"
#include "support/NamedPipe.h"

namespace {

using app::LogFile;

// Line ends are stripped. A file that cannot be opened gives an empty list, so callers check the
// size before they index.
std::vector<std::string> Lines(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(LogFile, OneLinePerMessageWithTimeAndLevel)
{
    app_test::TempDir temp;
    std::string error;
    auto log = LogFile::Open(temp.path(), &error);
    ASSERT_TRUE(log) << error;
    EXPECT_EQ(log->path(), temp / "checkpoint.log");
    log->Write(engine::LogType::Log, "hello", 0.0);
    log->Write(engine::LogType::Warning, "careful", 1.5);
    // The message holds a real line feed and carriage return. Left as they are, they would split
    // the record and break the count of three lines below.
    log->Write(engine::LogType::Error, "first\nsecond\r", 12.25);

    // Written through at once: readable while the file is still open.
    const auto lines = Lines(temp / "checkpoint.log");
    ASSERT_EQ(lines.size(), 3u);
    const std::regex shape(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d t=(\S+) (\w+): (.*))");
    // The raw literal expects a backslash followed by a letter, that is, the escaped form of both
    // characters.
    const std::vector<std::array<std::string, 3>> expected = {
        {"0.000", "info", "hello"}, {"1.500", "warning", "careful"}, {"12.250", "error", R"(first\nsecond\r)"}};
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, shape)) << lines[i];
        EXPECT_EQ(m[1], expected[i][0]);
        EXPECT_EQ(m[2], expected[i][1]);
        EXPECT_EQ(m[3], expected[i][2]);
    }
}

TEST(LogFile, LaterRunsAppend)
{
    app_test::TempDir temp;
    std::string error;
    // `log` goes out of scope at the end of each pass, so the second Open finds a closed file with
    // one line in it.
    for (const char* text : {"run one", "run two"}) {
        auto log = LogFile::Open(temp.path(), &error);
        ASSERT_TRUE(log) << error;
        log->Write(engine::LogType::Log, text, 0.0);
    }
    const auto lines = Lines(temp / "checkpoint.log");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("run one"), std::string::npos);
    EXPECT_NE(lines[1].find("run two"), std::string::npos);
}

// Sorted, because a directory iterator gives its entries in no particular order.
std::vector<std::string> Names(const std::filesystem::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(LogFile, AFullLogOfEarlierRunsBecomesTheOldOneAndANewOneStarts)
{
    app_test::TempDir temp;
    temp.Write("checkpoint.log", std::string(150, 'x') + "\n");
    temp.Write("checkpoint.log.1", "the run before that\n");
    std::string error;
    // The file on disk has 151 bytes, over the limit of 100, so it must move to "checkpoint.log.1"
    // and replace the file there.
    auto log = LogFile::Open(temp.path(), &error, 100);
    ASSERT_TRUE(log) << error;
    log->Write(engine::LogType::Log, "this run", 0.0);
    EXPECT_EQ(Lines(temp / "checkpoint.log.1"), std::vector<std::string>{std::string(150, 'x')})
        << "one old file is kept, the one before it goes";
    const auto lines = Lines(temp / "checkpoint.log");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("this run"), std::string::npos);
    EXPECT_EQ(Names(temp.path()), (std::vector<std::string>{"checkpoint.log", "checkpoint.log.1"}));
}

TEST(LogFile, ALongRunRotatesItsLogAndLosesOnlyWhatIsTwoFilesBack)
{
    app_test::TempDir temp;
    std::string error;
    auto log = LogFile::Open(temp.path(), &error, 400);
    ASSERT_TRUE(log) << error;
    // A line takes 41 or 42 bytes here, so 40 of them make about 1,670 bytes. That is over four
    // times the limit, which forces several rotations and drops the earliest lines.
    for (int i = 0; i < 40; ++i) log->Write(engine::LogType::Log, "line " + std::to_string(i), 0.0);
    EXPECT_EQ(Names(temp.path()), (std::vector<std::string>{"checkpoint.log", "checkpoint.log.1"}));
    // The extra 100 bytes leave room for a line that carries the file past its limit.
    for (const char* name : {"checkpoint.log", "checkpoint.log.1"})
        EXPECT_LT(std::filesystem::file_size(temp / name), 400u + 100u) << name;
    const auto current = Lines(temp / "checkpoint.log");
    const auto old = Lines(temp / "checkpoint.log.1");
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(old.empty());
    EXPECT_NE(current.back().find("line 39"), std::string::npos) << "the newest line is in the current log";
    // The old file ends where the current one starts.
    const std::string lastOld = old.back().substr(old.back().find("line "));
    const std::string firstNew = current.front().substr(current.front().find("line "));
    // Skipping the five characters of "line " leaves the number: if the old file ends with 29, the
    // current one must start with 30. A message lost or doubled by a rotation would break this.
    EXPECT_EQ(std::stoi(firstNew.substr(5)), std::stoi(lastOld.substr(5)) + 1);
}

TEST(LogFile, MissingDirectoryIsAnError)
{
    app_test::TempDir temp;
    std::string error;
    // Open does not create the directory, and its error names the full path of the file.
    EXPECT_FALSE(LogFile::Open(temp / "absent", &error));
    EXPECT_NE(error.find((temp / "absent" / "checkpoint.log").string()), std::string::npos) << error;
}

TEST(LogFile, APipeInItsPlaceIsRefusedAtOnce)
{
    app_test::TempDir temp;
    // Opening a pipe for writing can block until a reader appears, so a wrong order of checks
    // would hang this test instead of failing it.
    testing_support::NamedPipe pipe(temp / "checkpoint.log", "");
    std::string error;
    EXPECT_FALSE(LogFile::Open(temp.path(), &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace
