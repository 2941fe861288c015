/*
 * Runs the internet check against a local probe server and records the answers, their times and
 * the log. A test registers a list of sites, starts a check through Network::IsAvailable, then
 * advances the engine; the probes run, and one answer arrives after a settle wait. Two shared
 * flags in AdConstants, one for a running check and one for a working connection, decide whether a
 * new request probes or is refused at once. Most fixtures let the engine wait for transfers, while
 * the time-out fixture drives the clock itself. Sites and settings must be in place before the
 * check starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ProbeServer.h"
#include "adapi/AdConstants.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/services/HttpClient.h"
#include "services/device/ConnectionManager.h"
#include "services/device/Network.h"
#include "services/device/WebsiteSettings.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using TrelixInternetAvailability::ConnectionManager;
using TrelixInternetAvailability::ConnectionResult;
using TrelixInternetAvailability::Network;
using TrelixInternetAvailability::WebsiteSettings;

// Used in failure messages, so that a wrong result shows as a word and not as a number. The last
// return covers a value outside the enumeration.
const char* Name(ConnectionResult r)
{
    switch (r) {
    case ConnectionResult::Working: return "Working";
    case ConnectionResult::NetorkCardDisabled: return "NetorkCardDisabled";
    case ConnectionResult::CannotReachWebsite: return "CannotReachWebsite";
    }
    return "?";
}

// One answer as the caller saw it, with the real time it arrived.
struct Answer {
    ConnectionResult result;
    // Seconds on the engine's clock, the same clock the start time is read from, so the two can be
    // subtracted.
    double at;
};

// Records every answer and every log line of an engine; the engine ends first.
class Observer {
public:
    // The listener keeps a pointer to this observer and is never removed here, so the observer
    // must stay alive for as long as the engine may log.
    explicit Observer(Engine& e) : engine_(e)
    {
        e.log().AddListener([this](const std::string& text, LogType) { lines.push_back(text); });
    }
    // Copying is forbidden because the listener and the callbacks hold the address of this one
    // object; a copy would receive nothing.
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;
    TrelixInternetAvailability::CompleteMethod Callback()
    {
        // Reads the clock at the moment of the answer. The callback may run inside the call that
        // starts a check, or many frames later.
        return [this](ConnectionResult r) { answers.push_back({r, engine_.time().realtimeSinceStartup}); };
    }
    // Counts lines that contain the fragment, so a line with two matches still counts once.
    int Count(const std::string& fragment) const
    {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
    }

    std::vector<Answer> answers;
    std::vector<std::string> lines;

private:
    Engine& engine_;
};

// Registers the list under the path the check loads it from. Calling it again replaces the list
// for the next check, which the test of a retry after a failure depends on.
void UseSites(Engine& e, std::vector<std::string> sites)
{
    WebsiteSettings settings;
    settings.websitesToPing = std::move(sites);
    e.resources().RegisterData(WebsiteSettings::kResourcePath, settings);
}

class ConnectivityTest : public testing_support::EngineTest {
protected:
    // The scene is empty; the connection manager is not placed in it but is created when a check
    // first needs it.
    ConnectivityTest() : observer(engine()) { LoadScene("Probe", [] {}); }

    // Starts a check and returns the real time it started at.
    double Check()
    {
        // The time is read before the call, because a refused check is answered before the call
        // returns.
        const double started = engine().time().realtimeSinceStartup;
        Network::IsAvailable(observer.Callback());
        return started;
    }

    device_test::ProbeServer server;
    Observer observer;
};

// Every site answers at once; the outcome follows the settle wait.
struct ProbeCase {
    const char* name;
    // One entry per site, in probing order. The values within a case must differ, since the test
    // expects each address to be logged exactly once.
    std::vector<int> statuses;  // 0: a refused connection
    ConnectionResult expected;
    // Failures seen before the check is decided; sites that answer after a success add no line.
    int failureLines;
};

class ProbeOutcomeTest : public ConnectivityTest, public ::testing::WithParamInterface<ProbeCase> {};

// The probes answer at once, so the time to the answer is the settle wait alone. The test looks
// just before that wait ends and then long after it, to catch an answer that comes early or comes
// twice.
TEST_P(ProbeOutcomeTest, OneAnswerAboutTwoSecondsAfterTheProbesAnswered)
{
    std::vector<std::string> sites;
    for (int status : GetParam().statuses) sites.push_back(status ? server.Status(status) : device_test::RefusedUrl());
    UseSites(engine(), sites);

    const double started = Check();
    // The flag is already set when the call returns, before any frame has run; this is what makes
    // a second check be refused.
    EXPECT_TRUE(AdConstants::isInternetBeingChecked);
    // Just short of the settle time of two seconds. The longer run that follows also passes the
    // 7-second request time-out, so a late second answer would be seen.
    Seconds(1.9);
    EXPECT_TRUE(observer.answers.empty()) << "the outcome waits for the settle time";
    Seconds(10.0);

    ASSERT_EQ(observer.answers.size(), 1u);
    EXPECT_EQ(observer.answers[0].result, GetParam().expected) << Name(observer.answers[0].result);
    EXPECT_NEAR(observer.answers[0].at - started, ConnectionManager::kSettleSeconds, 0.1);
    EXPECT_EQ(AdConstants::isInternetAvaialble, GetParam().expected == ConnectionResult::Working);
    EXPECT_FALSE(AdConstants::isInternetBeingChecked);
    EXPECT_EQ(observer.Count("=============== Checking Internet at "), static_cast<int>(sites.size()));
    EXPECT_EQ(observer.Count("=============== Failed Internet at "), GetParam().failureLines);
    EXPECT_EQ(observer.Count("=============== Working Internet at "), GetParam().expected == ConnectionResult::Working ? 1 : 0);
    // The trailing space ends the address in the log line, so an address that is the beginning of
    // a longer one is not counted for it.
    for (const std::string& site : sites) EXPECT_EQ(observer.Count("Checking Internet at " + site + " "), 1) << site;
}

// The second case traced: three sites are probed and give three checking lines. The 503 gives one
// failure line, the 200 gives the one working line, and the 404 gives no line because the check is
// already decided.
INSTANTIATE_TEST_SUITE_P(
    Sites, ProbeOutcomeTest,
    ::testing::Values(
        ProbeCase{"OneSiteAnswers", {200}, ConnectionResult::Working, 0},
        // The first site has already failed when the second one's success is seen; the third is then ignored.
        ProbeCase{"TheSecondOfThreeAnswers", {503, 200, 404}, ConnectionResult::Working, 1},
        ProbeCase{"ANotFoundPageIsAFailure", {404}, ConnectionResult::CannotReachWebsite, 1},
        ProbeCase{"EverySiteFails", {404, 0, 500}, ConnectionResult::CannotReachWebsite, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectivityTest, ACheckWhileOneRunsIsAnsweredAtOnceWithoutARequest)
{
    UseSites(engine(), {server.Status(200)});
    Check();
    Frames(1);
    // Taken after one frame, so the running check's own request is part of the baseline and any
    // increase must come from the refused check.
    const int requests = server.totalHits();

    // A separate list keeps the refused call's answer apart from that of the check already
    // running, which goes to the observer.
    std::vector<ConnectionResult> second;
    Network::IsAvailable([&](ConnectionResult r) { second.push_back(r); });
    ASSERT_EQ(second.size(), 1u) << "answered within the call";
    // A refused check reports this value whatever the network does; the running check still ends
    // with its own result.
    EXPECT_EQ(second[0], ConnectionResult::NetorkCardDisabled);

    Seconds(5.0);
    EXPECT_EQ(second.size(), 1u);
    EXPECT_EQ(server.totalHits(), requests);
    ASSERT_EQ(observer.answers.size(), 1u);
    EXPECT_EQ(observer.answers[0].result, ConnectionResult::Working);
}

TEST_F(ConnectivityTest, OnceTheInternetWorksEveryLaterCheckIsAnsweredAtOnceWithoutARequest)
{
    UseSites(engine(), {server.Status(200)});
    Check();
    Seconds(3.0);
    ASSERT_TRUE(AdConstants::isInternetAvaialble);
    const int requests = server.totalHits();

    // Each of these is answered within the call, so the count is 1 + 3 = 4 before another frame
    // runs. Index 0 is the first check's success, hence the loop below starts at 1.
    for (int i = 0; i < 3; ++i) Check();
    ASSERT_EQ(observer.answers.size(), 4u);
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(observer.answers[i].result, ConnectionResult::NetorkCardDisabled);
    // Time passes once more to show that the refused checks left no probe behind that could answer
    // later.
    Seconds(3.0);
    EXPECT_EQ(server.totalHits(), requests);
    EXPECT_EQ(observer.answers.size(), 4u);
}

// A failed check clears the running flag and leaves the working flag false, so the next one is let
// through. The hit counts show that it probes only the new list: one request to each address over
// both checks.
TEST_F(ConnectivityTest, AfterAFailedCheckANewCheckProbesAgain)
{
    UseSites(engine(), {server.Status(503)});
    Check();
    Seconds(3.0);
    ASSERT_EQ(observer.answers.size(), 1u);
    EXPECT_EQ(observer.answers[0].result, ConnectionResult::CannotReachWebsite);

    UseSites(engine(), {server.Status(200)});
    Check();
    Seconds(3.0);
    ASSERT_EQ(observer.answers.size(), 2u);
    EXPECT_EQ(observer.answers[1].result, ConnectionResult::Working);
    EXPECT_EQ(server.hits("/status/503"), 1);
    EXPECT_EQ(server.hits("/status/200"), 1);
}

// With no probe there is no response to bring the check to its end, so the failure has to come
// from the check itself. Both flags must be false afterwards, or the next check would be refused.
TEST_F(ConnectivityTest, NoSitesToProbeStillEndsWithExactlyOneFailure)
{
    UseSites(engine(), {});
    Check();
    Seconds(3.0);
    ASSERT_EQ(observer.answers.size(), 1u);
    EXPECT_EQ(observer.answers[0].result, ConnectionResult::CannotReachWebsite);
    EXPECT_FALSE(AdConstants::isInternetBeingChecked);
    EXPECT_FALSE(AdConstants::isInternetAvaialble);
}

// UseSites is not called here, so no list is registered. The check must treat that like an empty
// list and not stay open.
TEST_F(ConnectivityTest, WithoutTheSiteListTheCheckFailsOnce)
{
    Check();
    Seconds(3.0);
    ASSERT_EQ(observer.answers.size(), 1u);
    EXPECT_EQ(observer.answers[0].result, ConnectionResult::CannotReachWebsite);
}

TEST_F(ConnectivityTest, ASceneChangeWhileTheProbesRunStillEndsWithExactlyOneAnswer)
{
    UseSites(engine(), {server.Status(404), server.Status(200)});
    Check();
    // The frames let the check get under way, so the scene is replaced in the middle of it and not
    // before it.
    Frames(2);
    engine().scenes().Register("Next", [] {});
    engine().scenes().LoadScene("Next");
    Seconds(5.0);
    ASSERT_EQ(observer.answers.size(), 1u);
    // The success of the second site still counts after the scene change, so the probes are
    // carried on and not started again or dropped.
    EXPECT_EQ(observer.answers[0].result, ConnectionResult::Working);
    EXPECT_TRUE(ConnectionManager::instance) << "the manager outlives the scene that created it";
}

// Destroying the manager must settle its open check. Otherwise the caller would never hear back,
// and the running flag would stay set and cause each later check to be refused.
TEST_F(ConnectivityTest, AManagerDestroyedWhileItsProbesRunReportsOneFailureAndFreesTheNextCheck)
{
    UseSites(engine(), {server.Status(200)});
    Check();
    Frames(2);
    Object::Destroy(ConnectionManager::instance->gameObject());
    // One frame is enough for the destruction to take place and the failure to be reported,
    // without any settle wait.
    Frames(1);
    ASSERT_EQ(observer.answers.size(), 1u);
    EXPECT_EQ(observer.answers[0].result, ConnectionResult::CannotReachWebsite);
    EXPECT_FALSE(AdConstants::isInternetBeingChecked);

    Check();
    Seconds(3.0);
    ASSERT_EQ(observer.answers.size(), 2u);
    EXPECT_EQ(observer.answers[1].result, ConnectionResult::Working) << "a new manager runs the next check";
}

// Calling the manager directly goes past the running-check test in Network::IsAvailable. The old
// caller must be answered before the new check takes over, so that each caller gets exactly one
// answer.
TEST_F(ConnectivityTest, ACheckStartedDirectlyOverARunningOneEndsTheOldOneWithItsOwnAnswer)
{
    UseSites(engine(), {server.Status(200)});
    Check();
    Frames(1);
    std::vector<ConnectionResult> second;
    ConnectionManager::Instance()->CheckConnection([&](ConnectionResult r) { second.push_back(r); });
    // Checked without running a frame, so the old check is closed inside the call that replaces
    // it.
    ASSERT_EQ(observer.answers.size(), 1u);
    EXPECT_EQ(observer.answers[0].result, ConnectionResult::CannotReachWebsite);
    Seconds(5.0);
    EXPECT_EQ(observer.answers.size(), 1u) << "the replaced check's probes count for nothing";
    EXPECT_EQ(second, std::vector<ConnectionResult>{ConnectionResult::Working});
}

// Asking twice must give the same manager; a second one would run its own checks beside the first.
TEST_F(ConnectivityTest, TheManagerIsCreatedOnceOnItsOwnObject)
{
    ConnectionManager* first = ConnectionManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, ConnectionManager::kObjectName);
    EXPECT_EQ(ConnectionManager::Instance(), first);
}

struct MarkerCase {
    const char* name;
    const char* path;
    // Marker lines expected for the site, counted by the beginning that both configured lines
    // share, so a line from the wrong marker counts too.
    int markerLines;
};

class ProbeMarkerTest : public ConnectivityTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(ProbeMarkerTest, AWorkingSiteNamedByAMarkerWordGetsItsLine)
{
    JsonValue markers = JsonValue::MakeArray();
    markers.Push(JsonValue(JsonValue::Object{{"word", "google"}, {"line", "marker: google"}}));
    markers.Push(JsonValue(JsonValue::Object{{"word", "cloudflare"}, {"line", "marker: cloudflare"}}));
    engine().settings().Set("adServices.probeMarkers", markers);
    // The word is put in the query string, so the address contains it while the request still goes
    // to the local server and gets a 200.
    UseSites(engine(), {server.Url(std::string("/status/200?site=") + GetParam().path)});
    Check();
    Seconds(3.0);
    ASSERT_EQ(observer.answers.size(), 1u);
    EXPECT_EQ(observer.Count("marker: "), GetParam().markerLines);
}

INSTANTIATE_TEST_SUITE_P(Sites, ProbeMarkerTest,
                         ::testing::Values(MarkerCase{"Google", "www.google.com", 1},
                                           MarkerCase{"Cloudflare", "www.cloudflare.com", 1},
                                           MarkerCase{"Other", "www.example.org", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The simulated network answers the configured sites on a loopback port of
// the system's choosing; the log names the sites as configured, so two runs
// log the same lines.
struct SimulatedCase {
    const char* name;
    bool online;
    ConnectionResult expected;
    // Online, the first site decides the check and is logged as working. Offline, it is logged as
    // failed.
    const char* outcomeLine;  // the outcome's line for the first site
    int markerLines;
};
// GoogleTest finds this overload by argument lookup. Without it the parameter would be printed as
// raw bytes, and the pointers among them can differ from run to run.
void PrintTo(const SimulatedCase& c, std::ostream* os) { *os << c.name; }

class SimulatedNetworkTest : public ConnectivityTest, public ::testing::WithParamInterface<SimulatedCase> {};

TEST_P(SimulatedNetworkTest, TheLogNamesTheConfiguredSites)
{
    const std::vector<std::string> sites = {"https://www.google.com/", "http://probe.example.org/ping"};
    JsonValue configured = JsonValue::MakeArray();
    for (const std::string& site : sites) configured.Push(site);
    engine().settings().Set("connectivity.probeSites", configured);
    engine().settings().Set("connectivity.simulatedOnline", GetParam().online);
    JsonValue markers = JsonValue::MakeArray();
    markers.Push(JsonValue(JsonValue::Object{{"word", "google"}, {"line", "marker: google"}}));
    engine().settings().Set("adServices.probeMarkers", markers);
    // Must come after the settings above, since it builds the registered site list from them.
    WebsiteSettings::Register();

    Check();
    Seconds(3.0);
    ASSERT_EQ(observer.answers.size(), 1u);
    EXPECT_EQ(observer.answers[0].result, GetParam().expected) << Name(observer.answers[0].result);
    for (const std::string& site : sites) EXPECT_EQ(observer.Count("Checking Internet at " + site + " "), 1) << site;
    // Only the first site is checked for an outcome, because online its success decides the check
    // before the second can be logged.
    EXPECT_EQ(observer.Count(GetParam().outcomeLine + sites[0] + " "), 1);
    EXPECT_EQ(observer.Count("marker: google"), GetParam().markerLines);
    EXPECT_EQ(observer.Count("127.0.0.1"), 0) << "the answering port stays out of the log";
}

INSTANTIATE_TEST_SUITE_P(
    Networks, SimulatedNetworkTest,
    ::testing::Values(SimulatedCase{"Online", true, ConnectionResult::Working, "Working Internet at ", 1},
                      SimulatedCase{"Offline", false, ConnectionResult::CannotReachWebsite, "Failed Internet at ", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Sites that never answer end by the request time-out on the engine's clock.
// A windowed engine does not hold its frames for transfers in flight, so the
// simulated clock reaches the 7-second time-out without waiting for it.
class ProbeTimeoutTest : public ::testing::Test {
protected:
    ProbeTimeoutTest()
    {
        EngineOptions options;
        options.headless = false;
        engine = std::make_unique<Engine>(std::move(options));
        observer = std::make_unique<Observer>(*engine);
        engine->scenes().Register("Probe", [] {});
        engine->scenes().LoadScene("Probe");
        engine->Frame();
    }
    // The order matters. The hanging requests are released first, while the engine still has their
    // transfers. The engine then goes before the observer, since its log listener and callbacks
    // point there; the default member order would destroy the observer first.
    ~ProbeTimeoutTest() override
    {
        server.Release();
        engine.reset();
        observer.reset();
    }

    // Frames of 1/60 s until `seconds` of simulated time have passed.
    void Run(double seconds)
    {
        // The end is fixed once from the clock, so the run can overshoot by up to one frame, about
        // 0.017 seconds, well inside the 0.1 the tests allow.
        const double until = engine->time().realtimeSinceStartup + seconds;
        while (engine->time().realtimeSinceStartup < until) engine->Frame(1.0 / 60.0);
    }
    // Wall-clock wait until the answered probes' transfers have finished.
    void WaitForAnswers(size_t stillHanging)
    {
        // No frame runs while this waits, so the engine's clock stands still. If the limit of five
        // seconds is reached it simply returns, and the assertions of the test decide.
        auto& http = engine->GetSystem<HttpClient>();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (http.transfersRunning() > stillHanging && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    device_test::ProbeServer server;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Observer> observer;
};

TEST_F(ProbeTimeoutTest, TheSecondOfThreeAnswersWhileTheOthersTimeOut)
{
    UseSites(*engine, {server.Url("/hang"), server.Status(200), server.Url("/hang")});
    const double started = engine->time().realtimeSinceStartup;
    Network::IsAvailable(observer->Callback());
    // Two of the three transfers hang, so this waits for the one that answers. Without it the
    // simulated clock could pass the settle time before the real response has arrived.
    WaitForAnswers(2);
    // Three seconds cover the settle wait but not the 7-second time-out, so the answer arrives
    // while the other two probes are still open.
    Run(3.0);
    ASSERT_EQ(observer->answers.size(), 1u);
    EXPECT_EQ(observer->answers[0].result, ConnectionResult::Working);
    EXPECT_NEAR(observer->answers[0].at - started, ConnectionManager::kSettleSeconds, 0.1);

    // Brings the total to 13 seconds, past the time-out and a further settle wait (7 + 2 = 9), so
    // a second answer would have shown by now.
    Run(10.0);
    EXPECT_EQ(observer->answers.size(), 1u) << "the timed-out probes find the check over";
    EXPECT_EQ(server.hits("/hang"), 2);
    EXPECT_TRUE(AdConstants::isInternetAvaialble);
}

// No transfer finishes on its own here, so the test does not wait for any and just advances the
// clock.
TEST_F(ProbeTimeoutTest, WhenEverySiteTimesOutTheFailureFollowsTheTimeOutAndTheSettleWait)
{
    UseSites(*engine, {server.Url("/hang"), server.Url("/hang")});
    const double started = engine->time().realtimeSinceStartup;
    Network::IsAvailable(observer->Callback());
    // At 8.5 seconds both probes have timed out at 7, but the settle wait runs until 9, so the
    // check must still count as running. The next 3 seconds carry it to 11.5.
    Run(8.5);
    EXPECT_TRUE(observer->answers.empty());
    EXPECT_TRUE(AdConstants::isInternetBeingChecked);
    Run(3.0);
    ASSERT_EQ(observer->answers.size(), 1u);
    EXPECT_EQ(observer->answers[0].result, ConnectionResult::CannotReachWebsite);
    EXPECT_NEAR(observer->answers[0].at - started,
                ConnectionManager::kRequestTimeoutSeconds + ConnectionManager::kSettleSeconds, 0.1);
    // Each timed-out probe logs its own failure, even though the caller gets a single answer.
    EXPECT_EQ(observer->Count("=============== Failed Internet at "), 2);
    EXPECT_FALSE(AdConstants::isInternetBeingChecked);
}

}  // namespace
