#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/services/MemoryControl.h"
#include "support/EngineTest.h"
#include "support/KeepAlive.h"

namespace {

using engine::MemoryControl;

// Sanitizers bring their own allocator: the C allocator's figures mean nothing there.
// g++ names them with macros, clang with __has_feature.
#ifndef __has_feature
#define __has_feature(x) 0
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || __has_feature(address_sanitizer) || \
    __has_feature(thread_sanitizer)
constexpr bool kOwnAllocator = false;
#else
constexpr bool kOwnAllocator = true;
#endif

class MemoryControlTest : public testing_support::EngineTest {
protected:
    MemoryControl& memory() { return engine().GetSystem<MemoryControl>(); }

    // Allocates then frees many small blocks, so the freed space gathers at the top of the heap.
    static void Churn(std::size_t bytes)
    {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (std::size_t done = 0; done < bytes; done += 4096) {
            blocks.emplace_back(new char[4096]);
            blocks.back()[0] = 1;
        }
        blocks.clear();
    }
};

TEST_F(MemoryControlTest, LowMemoryListenersHearTheWarningUntilTheyLeave)
{
    int first = 0, second = 0;
    auto token = memory().AddLowMemoryListener([&] { ++first; });
    memory().AddLowMemoryListener([&] { ++second; });
    memory().RaiseLowMemory();
    memory().RemoveLowMemoryListener(token);
    memory().RaiseLowMemory();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(MemoryControlTest, TheSettingsRaiseWarningsAtTheirRealTimes)
{
    engine().settings().Set("memory.lowMemoryAt", engine::JsonValue::Parse("[2.0, 0.5]").value());
    std::vector<double> heardAt;
    memory().AddLowMemoryListener([&] { heardAt.push_back(engine().time().realtimeSinceStartup); });
    Seconds(3.0);
    ASSERT_EQ(heardAt.size(), 2u);
    EXPECT_NEAR(heardAt[0], 0.5, 1.0 / 60.0 + 1e-9);
    EXPECT_NEAR(heardAt[1], 2.0, 1.0 / 60.0 + 1e-9);
}

TEST_F(MemoryControlTest, SIGUSR1RaisesTheWarningOnTheNextFrameOnTheMainThread)
{
    int heard = 0;
    memory().AddLowMemoryListener([&] { ++heard; });
    Frames(1);
    std::raise(SIGUSR1);
    EXPECT_EQ(heard, 0) << "the handler only notes the signal";
    Frames(1);
    EXPECT_EQ(heard, 1);
    Frames(3);
    EXPECT_EQ(heard, 1);
}

TEST_F(MemoryControlTest, UnloadingUnusedAssetsAsksEveryCache)
{
    int dropped = 0;
    auto token = memory().AddUnloadListener([&] { ++dropped; });
    memory().UnloadUnusedAssets();
    memory().RemoveUnloadListener(token);
    memory().UnloadUnusedAssets();
    EXPECT_EQ(dropped, 1);
}

TEST_F(MemoryControlTest, WithTheCollectorOffFreedMemoryStaysUntilACollection)
{
    if (!kOwnAllocator) GTEST_SKIP() << "a sanitizer's allocator does not follow the C allocator's settings";
    constexpr std::size_t kBytes = 64u << 20;
    memory().Collect();
    memory().set_collectorMode(MemoryControl::CollectorMode::Disabled);
    EXPECT_EQ(memory().collectorMode(), MemoryControl::CollectorMode::Disabled);
    Churn(kBytes);
    EXPECT_GT(MemoryControl::heapFree(), static_cast<std::int64_t>(kBytes / 2)) << "nothing handed back";
    memory().Collect();
    EXPECT_LT(MemoryControl::heapFree(), static_cast<std::int64_t>(kBytes / 4));

    memory().set_collectorMode(MemoryControl::CollectorMode::Enabled);
    Churn(kBytes);
    EXPECT_LT(MemoryControl::heapFree(), static_cast<std::int64_t>(kBytes / 4)) << "handed back as it is freed";
}

TEST_F(MemoryControlTest, AnIncrementalStepRunsWithinABudgetAndOnlyWhenThereIsSomethingToReturn)
{
    if (!kOwnAllocator) GTEST_SKIP() << "a sanitizer's allocator does not follow the C allocator's settings";
    memory().set_collectorMode(MemoryControl::CollectorMode::Disabled);
    memory().Collect();
    const auto baseline = MemoryControl::heapFree();
    EXPECT_FALSE(memory().CollectIncremental(memory().incrementalTimeSliceNanoseconds())) << "nothing new to return";
    Churn(32u << 20);
    EXPECT_GT(MemoryControl::heapFree(), baseline + (16 << 20));
    EXPECT_FALSE(memory().CollectIncremental(0)) << "no time";
    EXPECT_TRUE(memory().CollectIncremental(1'000'000'000));
    EXPECT_LT(MemoryControl::heapFree(), baseline + (8 << 20));
    EXPECT_FALSE(memory().CollectIncremental(1'000'000'000)) << "returned already";
    memory().set_collectorMode(MemoryControl::CollectorMode::Enabled);
}

TEST_F(MemoryControlTest, HeapInUseFollowsLiveAllocations)
{
    if (!kOwnAllocator) GTEST_SKIP() << "a sanitizer's allocator keeps its own figures";
    const auto before = MemoryControl::heapInUse();
    auto block = std::make_unique<char[]>(16u << 20);
    block[0] = 1;
    testing_support::KeepAlive(block.get());
    EXPECT_GE(MemoryControl::heapInUse() - before, static_cast<std::int64_t>(16u << 20));
    block.reset();
    EXPECT_LT(MemoryControl::heapInUse() - before, static_cast<std::int64_t>(1u << 20));
}

TEST(MemoryControlLifetimeTest, AnEngineLeavesTheCollectorOnForTheNext)
{
    {
        engine::Engine e;
        e.GetSystem<MemoryControl>().set_collectorMode(MemoryControl::CollectorMode::Disabled);
    }
    engine::Engine e;
    EXPECT_EQ(e.GetSystem<MemoryControl>().collectorMode(), MemoryControl::CollectorMode::Enabled);
}

}  // namespace
