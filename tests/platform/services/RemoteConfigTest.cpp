#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LocalHttpServer.h"
#include "platform/core/Engine.h"
#include "platform/services/HttpClient.h"
#include "platform/services/RemoteConfig.h"
#include "support/EngineTest.h"
#include "support/NamedPipe.h"

namespace {

using engine::ConfigValue;
using engine::FetchFailureReason;
using engine::FetchTaskState;
using engine::LastFetchStatus;
using engine::RemoteConfig;
using engine::ValueSource;
using services_test::LocalHttpServer;

class RemoteConfigTest : public testing_support::EngineTest {
protected:
    RemoteConfigTest()
    {
        server.CountedRoute("/config", [](httplib::Response& res) {
            res.set_content(R"({"Banner_Ad_Active": true, "DeviceJson": "{\"platform\":\"Android\"}"})", "application/json");
        });
        server.server().Get("/busy", [](const httplib::Request&, httplib::Response& res) {
            res.status = 429;
            res.set_header("Retry-After", "120");
        });
        server.server().Get("/busy-for", [](const httplib::Request& req, httplib::Response& res) {
            res.status = 429;
            res.set_header("Retry-After", req.get_param_value("after"));
        });
        server.server().Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
        });
        server.server().Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"a\": tru", "application/json");
        });
        server.Start();
    }

    RemoteConfig& config() { return engine().GetSystem<RemoteConfig>(); }

    std::string WriteFile(const std::string& name, const std::string& text)
    {
        auto path = dataDir() / name;
        std::ofstream(path) << text;
        return path.string();
    }

    // Fetches and runs frames until the completion arrives.
    std::optional<FetchTaskState> Fetch(double cacheExpiration = 0.0)
    {
        std::optional<FetchTaskState> state;
        std::thread::id thread;
        config().FetchAsync(cacheExpiration, [&](FetchTaskState s) {
            state = s;
            thread = std::this_thread::get_id();
        });
        EXPECT_FALSE(state) << "never completes inside FetchAsync";
        for (int i = 0; i < 10 && !state; ++i) Frames(1);
        EXPECT_EQ(thread, std::this_thread::get_id());
        return state;
    }

    bool Activate()
    {
        std::optional<bool> changed;
        config().ActivateAsync([&](bool c) { changed = c; });
        Frames(1);
        EXPECT_TRUE(changed);
        return changed.value_or(false);
    }

    LocalHttpServer server;
};

TEST_F(RemoteConfigTest, DefaultsServeBeforeAnyFetchAndUnknownKeysReadFalseAndEmpty)
{
    config().SetDefaults(engine::JsonValue::Parse(R"({"PlayButton_Ad": true, "Name": "x", "Off": "false"})").value());
    EXPECT_EQ(config().info().lastFetchStatus, LastFetchStatus::NoFetchYet);
    EXPECT_TRUE(config().GetValue("PlayButton_Ad").BooleanValue());
    EXPECT_EQ(config().GetValue("PlayButton_Ad").source(), ValueSource::Default);
    EXPECT_EQ(config().GetValue("Name").StringValue(), "x");
    EXPECT_FALSE(config().GetValue("Off").BooleanValue());
    ConfigValue unknown = config().GetValue("NoSuchKey");
    EXPECT_FALSE(unknown.BooleanValue());
    EXPECT_EQ(unknown.StringValue(), "");
    EXPECT_EQ(unknown.source(), ValueSource::Static);
}

TEST(ConfigValueTest, ReadsFlagsTheWayTheServiceWritesThem)
{
    struct Case {
        const char* text;
        bool flag;
    };
    for (Case c : {Case{"true", true}, Case{"TRUE", true}, Case{"1", true}, Case{"yes", true}, Case{"on", true},
                   Case{"false", false}, Case{"0", false}, Case{"", false}, Case{"truthy", false}, Case{"2", false}})
        EXPECT_EQ(ConfigValue(c.text, ValueSource::Remote).BooleanValue(), c.flag) << c.text;
}

TEST_F(RemoteConfigTest, AFileSourceFetchesAndActivationMakesTheValuesActive)
{
    config().SetDefaults(engine::JsonValue::Parse(R"({"Banner_Ad_Active": false, "Kept": "default"})").value());
    config().SetSource("file://" + WriteFile("rc.json", R"({"Banner_Ad_Active": true, "Count": 3, "Doc": {"a": [1]}})"));
    ASSERT_EQ(Fetch(), FetchTaskState::Completed);
    auto info = config().info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::None);
    EXPECT_GE(info.fetchTime, 0.0);
    EXPECT_FALSE(config().GetValue("Banner_Ad_Active").BooleanValue()) << "fetched values wait for activation";

    EXPECT_TRUE(Activate());
    EXPECT_TRUE(config().GetValue("Banner_Ad_Active").BooleanValue());
    EXPECT_EQ(config().GetValue("Banner_Ad_Active").source(), ValueSource::Remote);
    EXPECT_EQ(config().GetValue("Count").StringValue(), "3");
    EXPECT_EQ(config().GetValue("Doc").StringValue(), R"({"a":[1]})");
    EXPECT_EQ(config().GetValue("Kept").StringValue(), "default");
    EXPECT_FALSE(Activate()) << "nothing new to activate";
}

TEST_F(RemoteConfigTest, RelativeFilePathsStartAtTheBaseDirectory)
{
    WriteFile("relative.json", R"({"k": "v"})");
    config().set_baseDirectory(dataDir());
    config().SetSource("file://relative.json");
    ASSERT_EQ(Fetch(), FetchTaskState::Completed);
    Activate();
    EXPECT_EQ(config().GetValue("k").StringValue(), "v");
}

TEST_F(RemoteConfigTest, AllValuesEnumerateInOrdinalKeyOrderWhateverTheDocumentOrder)
{
    config().SetDefaults(engine::JsonValue::Parse(R"({"b": "default", "Z": "z"})").value());
    config().SetSource("file://" + WriteFile("order.json", R"({"DeviceJson": "2", "a": "1", "Device": "3", "b": "remote"})"));
    ASSERT_EQ(Fetch(), FetchTaskState::Completed);
    Activate();
    std::vector<std::string> keys, texts;
    for (const auto& [key, value] : config().AllValues()) {
        keys.push_back(key);
        texts.push_back(value.StringValue());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Device", "DeviceJson", "Z", "a", "b"}));
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "2", "z", "1", "remote"}));
}

TEST_F(RemoteConfigTest, AnHttpSourceFetches)
{
    config().SetSource(server.Url("/config"));
    ASSERT_EQ(Fetch(), FetchTaskState::Completed);
    Activate();
    EXPECT_TRUE(config().GetValue("Banner_Ad_Active").BooleanValue());
    EXPECT_EQ(config().GetValue("DeviceJson").StringValue(), R"({"platform":"Android"})");
    EXPECT_EQ(server.hits(), 1);
}

struct FetchFailureCase {
    const char* name;
    const char* source;  // "@file:" prefix: a file with this text; "@url:" a server path
    FetchFailureReason reason;
};

class RemoteConfigFailureTest : public RemoteConfigTest, public ::testing::WithParamInterface<FetchFailureCase> {};

TEST_P(RemoteConfigFailureTest, AFailedFetchFaultsWithItsReasonAndKeepsTheValues)
{
    const FetchFailureCase& c = GetParam();
    std::string source = c.source;
    if (source.rfind("@file:", 0) == 0) source = "file://" + WriteFile("bad.json", source.substr(6));
    if (source.rfind("@url:", 0) == 0) source = server.Url(source.substr(5));
    config().SetDefaults(engine::JsonValue::Parse(R"({"k": "default"})").value());
    config().SetSource(source);
    ASSERT_EQ(Fetch(), FetchTaskState::Faulted);
    auto info = config().info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, c.reason);
    EXPECT_FALSE(info.lastFetchError.empty());
    EXPECT_LT(info.fetchTime, 0.0);
    EXPECT_FALSE(Activate());
    EXPECT_EQ(config().GetValue("k").StringValue(), "default");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, RemoteConfigFailureTest,
    ::testing::Values(FetchFailureCase{"MalformedFile", "@file:{\"a\": [1,", FetchFailureReason::Other},
                      FetchFailureCase{"NotAnObject", "@file:[1, 2]", FetchFailureReason::Other},
                      FetchFailureCase{"MalformedAnswer", "@url:/garbage", FetchFailureReason::Other},
                      FetchFailureCase{"MissingFile", "file:///nonexistent/rc.json", FetchFailureReason::Error},
                      FetchFailureCase{"ServerError", "@url:/broken", FetchFailureReason::Error},
                      FetchFailureCase{"NoSource", "", FetchFailureReason::Error},
                      FetchFailureCase{"OtherScheme", "ftp://127.0.0.1/rc.json", FetchFailureReason::Error}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, AFileSourceThatIsNoRegularFileOrTooLargeIsRefusedAtOnce)
{
    const std::string large = "{\"k\": \"" + std::string(engine::HttpClient::kMaxBodyBytes, 'x') + "\"}";
    testing_support::NamedPipe pipe(dataDir() / "piped.json", R"({"k": "piped"})");
    struct Case {
        std::string path;
        const char* why;
    };
    for (const Case& c : {Case{pipe.path().string(), "not a regular file"}, Case{dataDir().string(), "not a regular file"},
                          Case{"/dev/zero", "not a regular file"}, Case{WriteFile("large.json", large), "larger than"}}) {
        config().SetSource("file://" + c.path);
        ASSERT_EQ(Fetch(), FetchTaskState::Faulted) << c.path;
        EXPECT_EQ(config().info().lastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_NE(config().info().lastFetchError.find(c.why), std::string::npos) << config().info().lastFetchError;
    }
    const std::string atTheLimit = "{\"k\": \"" + std::string(engine::HttpClient::kMaxBodyBytes - 9, 'x') + "\"}";
    config().SetSource("file://" + WriteFile("limit.json", atTheLimit));
    EXPECT_EQ(Fetch(), FetchTaskState::Completed) << "a file of exactly the limit is read";
}

TEST_F(RemoteConfigTest, A429AnswerThrottlesUntilItsRetryAfterAndLaterFetchesDoNotAsk)
{
    config().SetSource(server.Url("/busy"));
    ASSERT_EQ(Fetch(), FetchTaskState::Faulted);
    const double answeredAt = engine().clock().Now();
    auto info = config().info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_NEAR(info.throttledEndTime, answeredAt + 120.0, 0.05);
    // The headless timeline starts at a fixed date, so the end time reads the same every run.
    EXPECT_EQ(config().FormatTime(120.0), "2024-01-01T00:02:00Z");

    // While throttled a fetch fails at once without contacting the source.
    config().SetSource(server.Url("/config"));
    ASSERT_EQ(Fetch(), FetchTaskState::Faulted);
    EXPECT_EQ(config().info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(server.hits(), 0);

    Seconds(121.0);
    ASSERT_EQ(Fetch(), FetchTaskState::Completed);
    EXPECT_EQ(server.hits(), 1);
}

TEST_F(RemoteConfigTest, ARetryAfterOfAnySizeOrFormThrottlesForABoundedTime)
{
    constexpr double kDay = RemoteConfig::kMaxThrottleSeconds;
    struct Case {
        std::string retryAfter;
        double seconds;
    };
    const std::vector<Case> cases = {
        {"0", 0.0},
        {"90", 90.0},
        {"99999999999999999999", kDay},
        {std::string(400, '9'), kDay},
        {"Fri, 31 Dec 9999 23:59:59 GMT", kDay},
        {"Sun, 06 Nov 1994 08:49:37 GMT", 0.0},
        {"soon", RemoteConfig::kDefaultThrottleSeconds},
        {"-5", RemoteConfig::kDefaultThrottleSeconds},
    };
    for (const Case& c : cases) {
        // One frame a day long ends the throttle of the case before.
        engine().AdvanceFrames(1, kDay + 1.0);
        std::string query;
        for (char ch : c.retryAfter) query += ch == ' ' ? "%20" : ch == ',' ? "%2C" : std::string(1, ch);
        config().SetSource(server.Url("/busy-for?after=" + query));
        ASSERT_EQ(Fetch(), FetchTaskState::Faulted) << c.retryAfter.substr(0, 30);
        const auto info = config().info();
        EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled) << c.retryAfter.substr(0, 30);
        EXPECT_NEAR(info.throttledEndTime - engine().clock().Now(), c.seconds, 0.05) << c.retryAfter.substr(0, 30);
    }
    EXPECT_EQ(config().FormatTime(1e30), "9999-12-31T23:59:59Z");
    EXPECT_EQ(config().FormatTime(-1e30), "1970-01-01T00:00:00Z");
}

TEST_F(RemoteConfigTest, AFreshCacheAnswersWithoutAskingTheSource)
{
    config().SetSource(server.Url("/config"));
    ASSERT_EQ(Fetch(3600.0), FetchTaskState::Completed);
    ASSERT_EQ(server.hits(), 1);
    const double firstFetch = config().info().fetchTime;
    ASSERT_EQ(Fetch(3600.0), FetchTaskState::Completed);
    EXPECT_EQ(server.hits(), 1);
    EXPECT_EQ(config().info().fetchTime, firstFetch);
    ASSERT_EQ(Fetch(0.0), FetchTaskState::Completed) << "expiry 0 always fetches";
    EXPECT_EQ(server.hits(), 2);
    Seconds(2.0);
    ASSERT_EQ(Fetch(1.0), FetchTaskState::Completed) << "an expired cache fetches";
    EXPECT_EQ(server.hits(), 3);
}

TEST_F(RemoteConfigTest, TheStatusIsPendingWhileAFetchIsInFlight)
{
    config().SetSource(server.Url("/config"));
    std::vector<LastFetchStatus> atCompletion;
    config().FetchAsync(0.0, [&](FetchTaskState) { atCompletion.push_back(config().info().lastFetchStatus); });
    EXPECT_EQ(config().info().lastFetchStatus, LastFetchStatus::Pending);
    Frames(1);
    config().FetchAsync(0.0, [&](FetchTaskState) { atCompletion.push_back(config().info().lastFetchStatus); });
    config().FetchAsync(0.0, [&](FetchTaskState) { atCompletion.push_back(config().info().lastFetchStatus); });
    Frames(2);
    EXPECT_EQ(atCompletion, (std::vector<LastFetchStatus>{LastFetchStatus::Success, LastFetchStatus::Pending,
                                                          LastFetchStatus::Success}));
}

TEST_F(RemoteConfigTest, ChangingTheSourceCancelsAFetchInFlight)
{
    config().SetSource(server.Url("/config"));
    std::optional<FetchTaskState> state;
    config().FetchAsync(0.0, [&](FetchTaskState s) { state = s; });
    config().SetSource("file://" + WriteFile("other.json", "{}"));
    Frames(2);
    EXPECT_EQ(state, FetchTaskState::Canceled);
    EXPECT_EQ(config().info().lastFetchStatus, LastFetchStatus::NoFetchYet);
    EXPECT_FALSE(Activate());
}

TEST_F(RemoteConfigTest, TheSourceAndTimeOutComeFromTheSettings)
{
    engine().settings().Set("remoteConfig.source", "file://settings.json");
    engine().settings().Set("remoteConfig.baseDir", dataDir().string());
    engine().settings().Set("remoteConfig.timeout", 3.5);
    WriteFile("settings.json", R"({"fromSettings": true})");
    EXPECT_EQ(config().source(), "file://settings.json");
    EXPECT_EQ(config().timeout(), 3.5);
    ASSERT_EQ(Fetch(), FetchTaskState::Completed);
    Activate();
    EXPECT_TRUE(config().GetValue("fromSettings").BooleanValue());
}

}  // namespace
