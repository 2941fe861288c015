// The program on an ordinary bad day, run as a child process: files the game
// reads or appends to replaced by named pipes, and servers that answer badly
// or never.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "SilentServer.h"
#include "TempDir.h"
#include "platform/services/LocalHttpServer.h"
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

int CountLogsContaining(const std::vector<JsonValue>& logs, const std::string& part)
{
    int n = 0;
    for (const JsonValue& log : logs)
        if (log.Get("text").AsString().find(part) != std::string::npos) ++n;
    return n;
}

JsonValue FirstLogContaining(const std::vector<JsonValue>& logs, const std::string& part)
{
    for (const JsonValue& log : logs)
        if (log.Get("text").AsString().find(part) != std::string::npos) return log;
    return {};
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
    // Settings that fetch the remote configuration from `url`.
    std::string RemoteConfigFrom(const std::string& url)
    {
        return data.Write("settings.json", R"({"remoteConfig": {"source": ")" + url + R"("}})").string();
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

TEST_F(BadDayRunTest, AThrottledSourceWithAnEndlessRetryAfterStillLetsTheAdStartUpFinish)
{
    services_test::LocalHttpServer server;
    server.server().Get("/config", [](const httplib::Request&, httplib::Response& res) {
        res.status = 429;
        res.set_header("Retry-After", std::string(400, '9'));
    });
    server.Start();
    ProcessResult r = Checkpoint({"--headless", "--seconds", "6", "--trace", "-", "--config",
                                  RemoteConfigFrom(server.Url("/config"))});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto logs = Logs(r.out);
    EXPECT_TRUE(HasLogContaining(logs, "Fetch encountered an error."));
    // Left alone for a day at most: the headless timeline starts at 2024-01-01T00:00:00Z.
    EXPECT_TRUE(HasLogContaining(logs, "Fetch throttled until 2024-01-02T00:00:0")) << r.out.substr(0, 4000);
    EXPECT_TRUE(HasLogContaining(logs, "ADS INITIALIZING COMPLETED SUCCESSFULLY"));
    EXPECT_FALSE(HasLogContaining(logs, "a call queued for the main thread failed"));
}

// Settings whose internet check and remote configuration both go to
// `server`, a real network that answers nothing.
std::string NothingAnswers(const app_test::SilentServer& server)
{
    return R"({"network": "real", "connectivity": {"reachability": "LocalAreaNetwork", "probeSites": [")" +
           server.Url("/probe-a") + R"(", ")" + server.Url("/probe-b") + R"("]}, "remoteConfig": {"source": ")" +
           server.Url("/remote_config.json") + R"("}})";
}

// A headless run against servers that never answer takes about as long as
// one whose network answers: frames do not wait out the requests' time-outs,
// which still end the requests on the game's clock.
struct SilentRunCase {
    const char* name;
    std::vector<std::string> args;
};

class SilentServerRunTest : public BadDayRunTest, public ::testing::WithParamInterface<SilentRunCase> {
protected:
    // The run's trace and how long it took on the wall clock.
    std::pair<std::string, std::chrono::duration<double>> Timed(std::vector<std::string> args)
    {
        const auto started = std::chrono::steady_clock::now();
        ProcessResult r = Checkpoint(std::move(args), std::chrono::seconds(300));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return {r.out, took};
    }
};

TEST_P(SilentServerRunTest, TakesAboutAsLongAsARunWhoseNetworkAnswers)
{
    app_test::SilentServer server;
    ASSERT_GT(server.port(), 0);
    std::vector<std::string> args = GetParam().args;
    args.insert(args.end(), {"--headless", "--trace", "-"});
    const auto [normalTrace, normal] = Timed(args);
    args.insert(args.end(), {"--config", data.Write("silent.json", NothingAnswers(server)).string()});
    const auto [silentTrace, silent] = Timed(args);
    // Waiting on the silent server made the whole run 25 times slower; the
    // margin is for a loaded machine, where the two runs meet other load.
    EXPECT_LT(silent.count(), 3 * normal.count() + 20) << "normal run " << normal.count() << " s";
    const auto logs = Logs(silentTrace);
    const std::string checking = "Checking Internet at " + server.Url("/probe-a");
    const std::string failing = "Failed Internet at " + server.Url("/probe-a");
    const int failed = CountLogsContaining(logs, failing);
    EXPECT_GE(failed, 1);
    EXPECT_LE(failed, CountLogsContaining(logs, checking));
    // The first probe gave up at its time-out on the game's clock, not sooner.
    const double asked = FirstLogContaining(logs, checking).Get("rt").AsDouble();
    const double failedAt = FirstLogContaining(logs, failing).Get("rt").AsDouble();
    EXPECT_GE(failedAt - asked, 7.0);
    EXPECT_TRUE(HasLogContaining(logs, "Fetch encountered an error."));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SilentServerRunTest,
    ::testing::Values(SilentRunCase{"StartUpToTheMainMenu", {"--seconds", "40"}},
                      SilentRunCase{"WholeAutoplay", {"--autoplay"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
