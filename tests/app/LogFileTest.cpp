#include "app/LogFile.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <regex>

#include "TempDir.h"
#include "support/NamedPipe.h"

namespace {

using app::LogFile;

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
    log->Write(engine::LogType::Error, "first\nsecond\r", 12.25);

    // Written through at once: readable while the file is still open.
    const auto lines = Lines(temp / "checkpoint.log");
    ASSERT_EQ(lines.size(), 3u);
    const std::regex shape(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d t=(\S+) (\w+): (.*))");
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

TEST(LogFile, MissingDirectoryIsAnError)
{
    app_test::TempDir temp;
    std::string error;
    EXPECT_FALSE(LogFile::Open(temp / "absent", &error));
    EXPECT_NE(error.find((temp / "absent" / "checkpoint.log").string()), std::string::npos) << error;
}

TEST(LogFile, APipeInItsPlaceIsRefusedAtOnce)
{
    app_test::TempDir temp;
    testing_support::NamedPipe pipe(temp / "checkpoint.log", "");
    std::string error;
    EXPECT_FALSE(LogFile::Open(temp.path(), &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace
