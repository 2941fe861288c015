/*
 * Exercises UIEvent as a list of callbacks called in the order they were added. Adding hands back
 * a token, and that token, not the callable, picks out what to remove. The last case fixes what
 * happens when a listener changes the list while it is being called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UIEvent.h"

using namespace engine;

namespace {

TEST(UIEventTest, ListenersRunInOrderAndTwiceWhenAddedTwice)
{
    UIEvent<int> event;
    std::vector<std::string> calls;
    auto a = [&](int v) { calls.push_back("a" + std::to_string(v)); };
    event.AddListener(a);
    event.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.AddListener(a);
    event.Invoke(7);
    EXPECT_EQ((std::vector<std::string>{"a7", "b7", "a7"}), calls);
}

TEST(UIEventTest, OneRemovalRemovesOneListener)
{
    UIEvent<> event;
    int count = 0;
    auto handler = [&] { ++count; };
    // The same callable is added twice, so the token alone tells the two entries apart. Once used,
    // it matches nothing, and the second removal returns false instead of taking the other entry.
    DelegateToken first = event.AddListener(handler);
    event.AddListener(handler);
    EXPECT_TRUE(event.RemoveListener(first));
    EXPECT_FALSE(event.RemoveListener(first));
    event.Invoke();
    EXPECT_EQ(1, count);
    EXPECT_EQ(1, event.listenerCount());
}

TEST(UIEventTest, RemoveAllListenersEmptiesTheEvent)
{
    UIEvent<> event;
    int count = 0;
    event.AddListener([&] { ++count; });
    event.AddListener([&] { ++count; });
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(0, count);
    // Replacing the handlers, as a control that takes over a shared button does.
    event.AddListener([&] { count += 10; });
    event.Invoke();
    EXPECT_EQ(10, count);
}

TEST(UIEventTest, ChangesMadeByAListenerApplyFromTheNextInvoke)
{
    UIEvent<> event;
    std::vector<std::string> calls;
    // Declared before the first listener, which refers to it, and filled in once the second has
    // been added.
    DelegateToken second;
    event.AddListener([&] {
        calls.push_back("first");
        event.RemoveListener(second);
        event.AddListener([&] { calls.push_back("added"); });
    });
    second = event.AddListener([&] { calls.push_back("second"); });
    event.Invoke();
    // The removed listener still runs in this round and the new one waits.
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), calls);
    calls.clear();
    event.Invoke();
    // The first listener adds another copy in this round too, but it would run from the third, so
    // "added" appears once.
    EXPECT_EQ((std::vector<std::string>{"first", "added"}), calls);
}

}  // namespace
