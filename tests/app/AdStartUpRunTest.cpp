// The ad layer's start-up in the real program, headless and without the
// built-in player: an ad start-up that ends late leaves the player where they
// are, and a consent error during the internet check still lets the ad
// network start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "SilentServer.h"
#include "TempDir.h"
#include "TraceRecords.h"
#include "platform/core/JsonValue.h"

namespace {

using app_test::ChildProcess;
using app_test::ProcessResult;
using app_test::SilentServer;
using engine::JsonValue;

class AdStartUpRunTest : public ::testing::Test {
protected:
    // Runs the program headless for `seconds` of game time with `settings` merged in.
    std::vector<JsonValue> Run(const std::string& settings, double seconds)
    {
        const auto config = data.Write("settings.json", settings);
        const auto trace = data / "trace.jsonl";
        ProcessResult r = ChildProcess::Run({"--headless", "--seconds", std::to_string(seconds), "--config", config.string(),
                                             "--trace", trace.string(), "--data-dir", (data / "run").string()});
        EXPECT_FALSE(r.timedOut) << "the run did not end";
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return app_test::ReadTrace(trace);
    }
    static std::vector<std::string> Scenes(const std::vector<JsonValue>& records)
    {
        std::vector<std::string> names;
        for (const auto& r : records)
            if (r.Get("type").AsString() == "scene") names.push_back(r.Get("name").AsString());
        return names;
    }
    static bool Logged(const std::vector<JsonValue>& records, const std::string& text)
    {
        for (const auto& r : records)
            if (r.Get("type").AsString() == "log" && r.Get("text").AsString() == text) return true;
        return false;
    }
    static bool NetworkEvent(const std::vector<JsonValue>& records, const std::string& event)
    {
        for (const auto& r : records)
            if (r.Get("type").AsString() == "ad" && r.Get("kind").AsString() == "network" &&
                r.Get("event").AsString() == event)
                return true;
        return false;
    }
    app_test::TempDir data;
};

TEST_F(AdStartUpRunTest, AStartUpThatEndsInTheMainMenuLeavesThePlayerThere)
{
    SilentServer server;
    ASSERT_GT(server.port(), 0);
    // The fetch gives up 15 s after it starts: after the splash has moved on
    // to the main menu (at 16 s of game time).
    const auto records = Run(R"({"remoteConfig": {"source": ")" + server.Url("/remote_config.json") + R"(", "timeout": 15}})",
                             24);
    EXPECT_TRUE(Logged(records, "Fetch encountered an error.") || Logged(records, "Fetch canceled."))
        << "the fetch gave up";
    EXPECT_TRUE(NetworkEvent(records, "initialize")) << "the ad network started after the fetch";
    EXPECT_EQ(Scenes(records), (std::vector<std::string>{"Logo", "Splash", "MainMenu"}));
}

TEST_F(AdStartUpRunTest, AConsentErrorDuringTheInternetCheckStillStartsTheAdNetwork)
{
    const auto records = Run(R"({"consent": {"failUpdate": true}})", 4);
    EXPECT_TRUE(Logged(records, "Consent error 1: The consent information could not be updated."));
    EXPECT_FALSE(Logged(records, "------ ADS INITIALIZING FAILED -------"));
    EXPECT_TRUE(NetworkEvent(records, "initialize"));
    EXPECT_TRUE(Logged(records, "------ ADS INITIALIZING COMPLETED SUCCESSFULLY -------"));
    const auto scenes = Scenes(records);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Logo", "Splash"}));
}

}  // namespace
