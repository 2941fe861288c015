/*
 * Runs the HTTP client against a local server and checks how answers reach the caller: transfers
 * run beside the engine, while callbacks run on the thread that drives its frames. Most tests
 * start requests, advance frames and then read the Seen records that Recorder has filled. A
 * headless frame waits a while for the network and a windowed one does not, and many expectations
 * follow from that difference. Time-outs are measured on the engine's clock, so tests compare it
 * with wall-clock time to show which of the two has passed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "LocalHttpServer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/HttpClient.h"
#include "support/EngineTest.h"

namespace {

using engine::HttpClient;
using engine::HttpResponse;
using services_test::LocalHttpServer;

// One completion as the caller saw it.
struct Seen {
    HttpResponse response;
    std::thread::id thread;
    // Engine time, not wall-clock time; in a headless run it moves only as frames are advanced.
    double realTime;
    long long frame;
};

class HttpClientTest : public testing_support::EngineTest {
protected:
    // The routes are in place before the server starts, so no request can arrive while they are
    // still being added.
    HttpClientTest()
    {
        server.server().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Probe", "yes");
            res.set_content("hello", "text/plain");
        });
        server.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Long enough to finish after /ok, yet short enough that a headless frame still waits
            // for it.
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            res.set_content("slow", "text/plain");
        });
        server.server().Get("/late", [](const httplib::Request&, httplib::Response& res) {
            // Derived from the client's own quiet period, so this answer stays too late for a
            // headless frame even if that constant is changed.
            std::this_thread::sleep_for(std::chrono::duration<double>(HttpClient::kHeadlessQuietSeconds * 2 + 0.1));
            res.set_content("late", "text/plain");
        });
        server.AddHangingRoute("/hang");
        server.Start();
    }

    HttpClient& http() { return engine().GetSystem<HttpClient>(); }

    std::function<void(const HttpResponse&)> Recorder(std::vector<Seen>& into)
    {
        // Holds a reference to the caller's vector, which has to outlive the request. The response
        // is copied into the record, so it can be read after the callback has returned.
        return [this, &into](const HttpResponse& r) {
            into.push_back({r, std::this_thread::get_id(), engine().time().realtimeSinceStartup, engine().time().frameCount});
        };
    }

    // Wall-clock wait for worker threads to end, bounded.
    void WaitForTransfers()
    {
        // Uses the steady clock because no frames are advanced here, so engine time would not
        // bring the limit of five seconds any closer.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (http().transfersRunning() > 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    LocalHttpServer server;
};

// One row of the table. A null body means that the body is not compared.
struct StatusCase {
    const char* path;
    long status;
    bool failed;
    const char* body;
};

class HttpStatusTest : public HttpClientTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(HttpStatusTest, AnswersArriveOnceOnTheMainThreadWithStatusErrorAndBody)
{
    const StatusCase& c = GetParam();
    std::vector<Seen> seen;
    auto request = http().Get(server.Url(c.path), 5.0, Recorder(seen));
    EXPECT_TRUE(seen.empty()) << "never completes inside Get";
    // One frame is enough for the answer; the others would expose a callback that runs twice.
    Frames(3);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].thread, std::this_thread::get_id());
    EXPECT_EQ(seen[0].response.status, c.status);
    EXPECT_EQ(!seen[0].response.succeeded(), c.failed) << seen[0].response.error;
    // Comparing a string with a null pointer would be undefined, so a row without a body skips the
    // check.
    if (c.body) {
        EXPECT_EQ(seen[0].response.body, c.body);
    }
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(http().inFlight(), 0u);
}

// A 404 is a complete answer with a status, yet it counts as failed.
INSTANTIATE_TEST_SUITE_P(Statuses, HttpStatusTest,
                         ::testing::Values(StatusCase{"/ok", 200, false, "hello"},
                                           StatusCase{"/missing", 404, true, nullptr}));

TEST_F(HttpClientTest, AnHttpErrorNamesTheStatusLineAndHeadersAreReadable)
{
    std::vector<Seen> seen;
    http().Get(server.Url("/missing"), 5.0, Recorder(seen));
    http().Get(server.Url("/ok"), 5.0, Recorder(seen));
    Frames(2);
    ASSERT_EQ(seen.size(), 2u);
    // Index 0 is the missing page because callbacks within a headless frame follow the order of
    // the requests.
    EXPECT_NE(seen[0].response.error.find("404"), std::string::npos) << seen[0].response.error;
    // The server sends the header as "X-Probe"; both spellings find it, since header names are
    // looked up without regard to case.
    EXPECT_EQ(seen[1].response.Header("x-probe"), "yes");
    EXPECT_EQ(seen[1].response.Header("X-PROBE"), "yes");
}

TEST_F(HttpClientTest, ARefusedConnectionIsAnErrorWithoutStatus)
{
    std::vector<Seen> seen;
    http().Get("http://127.0.0.1:" + std::to_string(services_test::ClosedPort()) + "/", 5.0, Recorder(seen));
    Frames(2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].response.succeeded());
    EXPECT_FALSE(seen[0].response.timedOut);
    // Status 0 means that no HTTP answer came. Together with timedOut being false, it sets a
    // refused connection apart from a 404 and from a time-out.
    EXPECT_EQ(seen[0].response.status, 0);
}

TEST_F(HttpClientTest, OnlyHttpAddressesAreFetched)
{
    std::vector<Seen> seen;
    // None of these starts a transfer, but each caller still gets its callback, with the next
    // frame.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", ""}) http().Get(url, 1.0, Recorder(seen));
    EXPECT_EQ(http().transfersRunning(), 0u);
    Frames(1);
    ASSERT_EQ(seen.size(), 4u);
    for (const auto& s : seen) {
        EXPECT_FALSE(s.response.succeeded());
        EXPECT_EQ(s.response.status, 0);
    }
}

TEST_F(HttpClientTest, HeadlessFramesDeliverCompletionsInRequestOrderWhateverFinishedFirst)
{
    std::vector<Seen> seen;
    // The request that takes longer goes first. If callbacks followed the order of finishing, /ok
    // would come out ahead.
    http().Get(server.Url("/slow"), 5.0, Recorder(seen));
    http().Get(server.Url("/ok"), 5.0, Recorder(seen));
    Frames(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].response.body, "slow");
    EXPECT_EQ(seen[1].response.body, "hello");
    EXPECT_EQ(seen[0].frame, seen[1].frame);
}

// Headless, a frame stops waiting once answers stop coming: a server that
// never answers costs the run no time of its own, and an answer slower than
// that counts as none, so every run has the same outcome at the same frame.
TEST_F(HttpClientTest, AHeadlessFrameDoesNotWaitOutAServerThatNeverAnswers)
{
    std::vector<Seen> seen;
    const auto started = std::chrono::steady_clock::now();
    http().Get(server.Url("/hang"), 7.0, Recorder(seen));
    http().Get(server.Url("/late"), 7.0, Recorder(seen));
    http().Get(server.Url("/ok"), 7.0, Recorder(seen));
    Frames(1);
    // Wall-clock time: the frame gives up on the two silent requests long before their time-out of
    // 7 s.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].response.body, "hello");
    // The server may answer from here on, but the two requests it kept waiting must still end as
    // time-outs.
    server.Release();
    Seconds(7.1);
    ASSERT_EQ(seen.size(), 3u);
    for (std::size_t i : {1u, 2u}) {
        EXPECT_TRUE(seen[i].response.timedOut);
        EXPECT_TRUE(seen[i].response.body.empty());
        // On engine time the time-outs fall at 7 s, although far less wall-clock time has passed,
        // as the last check shows.
        EXPECT_NEAR(seen[i].realTime, 7.0, 0.05);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
}

// In a window, where frames never wait for the network, many requests at
// once run a bounded number at a time and every one is answered.
TEST(HttpClientLoad, ManyRequestsAtOnceRunABoundedNumberAtATimeAndAllAreAnswered)
{
    // Handlers run on several server threads at once, so both counters are atomic.
    std::atomic<int> busyNow{0};
    std::atomic<int> busyMost{0};  // the most requests the server answered at once
    LocalHttpServer server;
    server.server().Get("/busy", [&](const httplib::Request&, httplib::Response& res) {
        const int now = ++busyNow;
        // Raises the maximum without losing an update from another thread. A failed exchange loads
        // the current value into most: with now 5 and most 3, if another thread has just stored 6,
        // most becomes 6, the condition fails and 6 is kept.
        for (int most = busyMost.load(); now > most && !busyMost.compare_exchange_weak(most, now);) {
        }
        // Keeps each request busy long enough for others to overlap with it and be counted.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        --busyNow;
        res.set_content("busy", "text/plain");
    });
    // Server threads enough that only the client can limit how many requests run at once.
    server.server().new_task_queue = [] { return new httplib::ThreadPool(128); };
    server.Start();
    engine::EngineOptions options;
    options.headless = false;
    options.clock = std::make_unique<engine::SteadyClock>();
    engine::Engine e(std::move(options));
    constexpr int kRequests = 100;
    std::vector<HttpResponse> answers;
    // The callbacks run inside Frame on this thread, so the vector needs no lock.
    for (int i = 0; i < kRequests; ++i)
        e.GetSystem<HttpClient>().Get(server.Url("/busy"), 20.0, [&](const HttpResponse& r) { answers.push_back(r); });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Windowed frames return without waiting for the network, so the loop sleeps between them to
    // give the transfers time, and gives up after 20 s.
    while (answers.size() < kRequests && std::chrono::steady_clock::now() < giveUp) {
        e.Frame(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(answers.size(), static_cast<std::size_t>(kRequests));
    for (const auto& a : answers) EXPECT_EQ(a.body, "busy") << a.error;
    // The lower bound catches a client that sends one request after another, the upper one a
    // client that ignores its limit.
    EXPECT_GT(busyMost.load(), 1) << "transfers run side by side";
    EXPECT_LE(busyMost.load(), static_cast<int>(HttpClient::kMaxConcurrentTransfers));
}

// A server that never answers: the time-out holds on the engine's clock,
// simulated headless and real in a window.
struct ClockCase {
    const char* name;
    bool headless;
};

class HttpTimeoutTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(HttpTimeoutTest, ANeverAnsweringServerTimesOutWithinTenPercent)
{
    LocalHttpServer server;
    server.AddHangingRoute("/hang");
    server.Start();
    engine::EngineOptions options;
    options.headless = GetParam().headless;
    // The headless case keeps the engine's default clock, which moves with the frames.
    if (!options.headless) options.clock = std::make_unique<engine::SteadyClock>();
    engine::Engine e(std::move(options));
    constexpr double kTimeout = 0.4;
    std::optional<HttpResponse> got;
    // Read before the request is made, so the measured span cannot come out shorter than the
    // time-out.
    double at = -1.0, startedAt = e.clock().Now();
    e.GetSystem<HttpClient>().Get(server.Url("/hang"), kTimeout, [&](const HttpResponse& r) {
        got = r;
        at = e.clock().Now();
    });
    // The count ends the loop if no callback ever comes. Headless, the time-out of 0.4 s is due
    // after about 24 frames of 1/60 s.
    for (int i = 0; i < 2000 && !got; ++i) {
        e.Frame(1.0 / 60.0);
        if (!options.headless) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->timedOut);
    EXPECT_FALSE(got->succeeded());
    EXPECT_GE(at - startedAt, kTimeout);
    // The margin of 0.04 s leaves room for more than two frames of 1/60 s, since a time-out is
    // noticed at a frame and not in between.
    EXPECT_LE(at - startedAt, kTimeout * 1.1);
}

INSTANTIATE_TEST_SUITE_P(Clocks, HttpTimeoutTest,
                         ::testing::Values(ClockCase{"SimulatedHeadless", true}, ClockCase{"RealWindow", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, AnAnswerAfterTheTimeOutIsIgnored)
{
    // A half-second frame passes the 0.2 s deadline at once; the server answers
    // 0.15 s (wall clock) later, which must change nothing.
    frameStep = 0.5;
    std::vector<Seen> seen;
    http().Get(server.Url("/slow"), 0.2, Recorder(seen));
    Frames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].response.timedOut);
    // Makes sure that the late answer has really come in before more frames run; otherwise the
    // test could pass without ever meeting one.
    WaitForTransfers();
    Frames(3);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].response.body.empty());
}

// Awaited from a routine: the routine resumes on the main thread with the answer.
class Fetcher : public engine::Behaviour {
public:
    std::string url;
    std::optional<HttpResponse> got;
    std::thread::id resumedOn;
    engine::Routine Fetch()
    {
        // Get is called without a callback here. The handle is a local of the routine, so it stays
        // alive while the routine is suspended.
        auto request = engine::Engine::current().GetSystem<HttpClient>().Get(url, 5.0);
        const HttpResponse& r = co_await engine::AwaitHttp(request);
        // Copied, so the test can still read the answer after the routine has ended and its locals
        // are gone.
        got = r;
        resumedOn = std::this_thread::get_id();
    }
    void Start() override { StartCoroutine(Fetch()); }
};

TEST_F(HttpClientTest, ARoutineAwaitsTheAnswer)
{
    Fetcher* fetcher = nullptr;
    // The address is filled in while the scene is being set up, before Start launches the routine
    // that reads it.
    LoadScene("Fetch", [&] {
        fetcher = engine::GameObject::Create("fetcher")->AddComponent<Fetcher>();
        fetcher->url = server.Url("/ok");
    });
    Frames(3);
    ASSERT_TRUE(fetcher->got);
    EXPECT_EQ(fetcher->got->body, "hello");
    EXPECT_EQ(fetcher->resumedOn, std::this_thread::get_id());
}

TEST(HttpClientShutdown, DestroyingTheEngineEndsTransfersStillRunning)
{
    // Declared before the engine's block, so the server is still up and withholding its answer
    // while the engine is destroyed.
    LocalHttpServer server;
    server.AddHangingRoute("/hang");
    server.Start();
    auto started = std::chrono::steady_clock::now();
    {
        engine::EngineOptions options;
        // In a window the frame returns with the transfer still open, which is the state this test
        // needs.
        options.headless = false;
        engine::Engine e(std::move(options));
        e.GetSystem<HttpClient>().Get(server.Url("/hang"), 30.0);
        e.Frame();
        EXPECT_EQ(e.GetSystem<HttpClient>().transfersRunning(), 1u);
    }
    // Far below the request's time-out of 30 s, so the engine's destructor has to cut the transfer
    // off rather than wait for it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
}

}  // namespace
