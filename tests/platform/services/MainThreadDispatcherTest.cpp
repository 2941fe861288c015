#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/services/MainThreadDispatcher.h"
#include "support/EngineTest.h"

namespace {

using engine::MainThreadDispatcher;

class MainThreadDispatcherTest : public testing_support::EngineTest {
protected:
    MainThreadDispatcher& dispatcher() { return engine().GetSystem<MainThreadDispatcher>(); }
};

TEST_F(MainThreadDispatcherTest, CallsFromManyThreadsRunOnTheMainThreadAtTheNextFrameInQueueOrder)
{
    constexpr int kThreads = 8, kEach = 200;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> workers;
    // Looked up on the main thread: only Enqueue is for other threads.
    MainThreadDispatcher& queue = dispatcher();
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                queue.Enqueue([&, t, i] {
                    seen[t].push_back(i);
                    ranOn.push_back(std::this_thread::get_id());
                });
        });
    for (auto& w : workers) w.join();
    EXPECT_EQ(dispatcher().pending(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_TRUE(ranOn.empty());

    Frames(1);
    ASSERT_EQ(ranOn.size(), static_cast<std::size_t>(kThreads * kEach));
    for (auto id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(seen[t][i], i);
    }
    EXPECT_EQ(dispatcher().pending(), 0u);
}

TEST_F(MainThreadDispatcherTest, ACallQueuedWhileDrainingWaitsForTheNextFrame)
{
    std::vector<long long> frames;
    dispatcher().Enqueue([&] {
        frames.push_back(engine().time().frameCount);
        dispatcher().Enqueue([&] { frames.push_back(engine().time().frameCount); });
    });
    Frames(1);
    ASSERT_EQ(frames.size(), 1u);
    Frames(1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(MainThreadDispatcherTest, AFailingCallIsLoggedAndTheRestStillRun)
{
    std::vector<std::string> errors;
    engine().log().AddListener([&](const std::string& text, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(text);
    });
    int after = 0;
    dispatcher().Enqueue([] { throw std::runtime_error("boom"); });
    dispatcher().Enqueue([&] { ++after; });
    Frames(1);
    EXPECT_EQ(after, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(MainThreadDispatcherTest, PumpsRunBeforeTheQueueAndCanQueueForTheSameFrame)
{
    std::vector<std::string> order;
    dispatcher().AddPump([&] {
        order.push_back("pump");
        dispatcher().Enqueue([&] { order.push_back("from pump"); });
    });
    dispatcher().Enqueue([&] { order.push_back("queued"); });
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"pump", "queued", "from pump"}));
}

TEST_F(MainThreadDispatcherTest, PostsThroughAQueueHeldPastTheDispatcherAreDropped)
{
    auto queue = dispatcher().queue();
    int ran = 0;
    {
        MainThreadDispatcher other;
        queue = other.queue();
    }
    queue->Post([&] { ++ran; });
    EXPECT_EQ(queue->size(), 0u);
    EXPECT_EQ(ran, 0);
}

}  // namespace
