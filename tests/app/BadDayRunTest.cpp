// The program on an ordinary bad day, run as a child process: files the game
// reads or appends to replaced by named pipes, and servers that answer badly
// or never.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempDir.h"
#include "platform/core/JsonValue.h"
#include "support/NamedPipe.h"

namespace {

using app_test::ChildProcess;
using app_test::ProcessResult;
using engine::JsonValue;

std::vector<JsonValue> Logs(const std::string& trace)
{
    std::vector<JsonValue> logs;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        auto record = JsonValue::Parse(line);
        if (record && record->Get("type").AsString() == "log") logs.push_back(*record);
    }
    return logs;
}

bool HasLogContaining(const std::vector<JsonValue>& logs, const std::string& part)
{
    for (const JsonValue& log : logs)
        if (log.Get("text").AsString().find(part) != std::string::npos) return true;
    return false;
}

class BadDayRunTest : public ::testing::Test {
protected:
    ProcessResult Checkpoint(std::vector<std::string> args, std::chrono::seconds limit = std::chrono::seconds(60))
    {
        args.insert(args.end(), {"--data-dir", data.path().string()});
        ProcessResult r = ChildProcess::Run(args, {}, limit);
        EXPECT_FALSE(r.timedOut) << "the run did not end";
        return r;
    }
    app_test::TempDir data;
};

TEST_F(BadDayRunTest, APipeInPlaceOfTheLocalRemoteConfigurationIsRefusedAndThePlayGoesOn)
{
    testing_support::NamedPipe pipe(data / "remote_config.json", "{}");
    ProcessResult r = Checkpoint({"--headless", "--seconds", "4", "--trace", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto logs = Logs(r.out);
    EXPECT_TRUE(HasLogContaining(logs, "remote_config.json': it is not a regular file")) << r.out.substr(0, 3000);
    EXPECT_TRUE(HasLogContaining(logs, "Remote configuration not fetched: using the local JSON"));
}

TEST_F(BadDayRunTest, APipeInPlaceOfTheLogFileEndsTheRunWithOneClearLine)
{
    testing_support::NamedPipe pipe(data / "checkpoint.log", "");
    ProcessResult r = Checkpoint({"--headless", "--seconds", "1"});
    EXPECT_EQ(r.exitCode, 2);
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    EXPECT_NE(r.err.find("checkpoint.log': it is not a regular file"), std::string::npos) << r.err;
}

}  // namespace
