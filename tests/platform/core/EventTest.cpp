/*
 * Pins down how DelegateList and SceneEvent keep and call their subscribers: order, duplicates,
 * removal and changes made in the middle of a raise. A raise works on the subscribers present when
 * Invoke was called, so a callback may add or remove entries without disturbing the calls in
 * progress. DelegateList entries are removed by the token that Add returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"

using namespace engine;

namespace {

TEST(DelegateList, SubscribingTwiceCallsTwiceAndOneRemovalRemovesOne)
{
    DelegateList<int> list;
    std::vector<int> calls;
    auto cb = [&](int v) { calls.push_back(v); };
    DelegateToken first = list.Add(cb);
    DelegateToken second = list.Add(cb);
    EXPECT_NE(first, second);
    list.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 1}));
    EXPECT_TRUE(list.Remove(first));
    // A token is good for one removal. Using it again returns false and leaves the identical
    // callback held under the other token alone.
    EXPECT_FALSE(list.Remove(first));
    calls.clear();
    list.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{2}));
    EXPECT_EQ(list.count(), 1);
    EXPECT_TRUE(list.Remove(second));
    EXPECT_TRUE(list.empty());
    list.Invoke(3);
    EXPECT_EQ(calls, (std::vector<int>{2}));
    EXPECT_FALSE(list.Remove(DelegateToken{}));
}

TEST(DelegateList, CallsInSubscriptionOrderAndARaiseSeesTheListAsItWas)
{
    DelegateList<> list;
    std::vector<std::string> calls;
    // Captured by reference and filled in after the first Add, so the callback sees the real token
    // by the time it runs.
    DelegateToken b;
    list.Add([&] {
        calls.push_back("a");
        list.Remove(b);
        list.Add([&] { calls.push_back("late"); });
    });
    b = list.Add([&] { calls.push_back("b"); });
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    list.Clear();
    list.Invoke();
    EXPECT_TRUE(calls.empty());
}

TEST(SceneEvent, RaisesListenersInOrderAndAnEmptyEventIsSkipped)
{
    SceneEvent<std::string> event;
    event.Invoke("nobody listens");
    EXPECT_TRUE(event.empty());
    std::vector<std::string> calls;
    event.AddListener([&](std::string s) { calls.push_back("1:" + s); });
    // A null listener is kept and counted, which makes the count below 3, but a raise passes over
    // it.
    event.AddListener(nullptr);
    event.AddListener([&](std::string s) { calls.push_back("2:" + s); });
    event.Invoke("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"1:x", "2:x"}));
    EXPECT_EQ(event.GetPersistentEventCount(), 3);
    event.RemoveAllListeners();
    event.Invoke("y");
    EXPECT_EQ(calls.size(), 2u);
}

TEST(SceneEvent, AListenerThatRebindsTheEventDoesNotDisturbTheRaise)
{
    SceneEvent<> event;
    int first = 0, second = 0;
    event.AddListener([&] {
        ++first;
        event.RemoveAllListeners();
    });
    event.AddListener([&] { ++second; });
    event.Invoke();
    // The first raise emptied the event, so this one calls nobody and both counters stay at 1.
    event.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
