#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/MemoryControl.h"
#include "services/device/GarbageMemoryManager.h"
#include "support/EngineTest.h"
#include "support/KeepAlive.h"

namespace {

using engine::MemoryControl;

class GarbageMemoryTest : public testing_support::EngineTest {
protected:
    GarbageMemoryManager* Create()
    {
        auto* gc = engine::GameObject::Create("GC")->AddComponent<GarbageMemoryManager>();
        Frames(1);
        return gc;
    }
    MemoryControl& memory() { return engine().GetSystem<MemoryControl>(); }
};

TEST_F(GarbageMemoryTest, StartingSwitchesTheAutomaticCollectorOff)
{
    ASSERT_EQ(memory().collectorMode(), MemoryControl::CollectorMode::Enabled);
    Create();
    EXPECT_EQ(memory().collectorMode(), MemoryControl::CollectorMode::Disabled);
}

// Cases that watch the heap in use; they need the allocator's statistics.
class GarbageMemoryUseTest : public GarbageMemoryTest {
protected:
    static constexpr std::size_t kBlock = std::size_t{64} << 20;

    void SetUp() override
    {
        // Sanitizer builds replace the allocator, whose statistics then stay empty.
        if (MemoryControl::heapInUse() <= 0) GTEST_SKIP() << "the allocator reports no heap statistics";
    }

    // A block this large comes straight from the system and counts at once.
    static std::unique_ptr<char[]> LargeBlock()
    {
        auto block = std::make_unique<char[]>(kBlock);
        block[0] = 1;
        testing_support::KeepAlive(block.get());
        return block;
    }

    // Small blocks come from the heap itself; freed, their space gathers at its top.
    static std::vector<std::unique_ptr<char[]>> SmallBlocks(std::size_t bytes)
    {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (std::size_t done = 0; done < bytes; done += 4096) {
            blocks.emplace_back(new char[4096]);
            blocks.back()[0] = 1;
        }
        return blocks;
    }
};

// A whole interval and a frame, so the next check is surely due.
constexpr double kUntilNextCheck = GarbageMemoryManager::kCheckEverySeconds + 1.0 / 60.0;

TEST_F(GarbageMemoryUseTest, EachCheckRemembersTheMemoryInUse)
{
    auto* gc = Create();
    auto block = LargeBlock();
    Frames(1);
    EXPECT_LT(gc->lastCheckedMemory, static_cast<std::int64_t>(kBlock)) << "checked again within the interval";
    Seconds(kUntilNextCheck);
    EXPECT_GE(gc->lastCheckedMemory, static_cast<std::int64_t>(kBlock));
    EXPECT_LE(gc->lastCheckedMemory, MemoryControl::heapInUse() + (1 << 20));
}

TEST_F(GarbageMemoryUseTest, AFallInMemoryRestartsTheCountTowardsTheNextStep)
{
    auto* gc = Create();
    auto block = LargeBlock();
    Seconds(kUntilNextCheck);
    const std::int64_t before = gc->lastCheckedMemory;
    block.reset();
    Seconds(kUntilNextCheck);
    ASSERT_LT(gc->lastCheckedMemory, before);
    EXPECT_EQ(gc->nextCollectAt, gc->lastCheckedMemory + GarbageMemoryManager::kCollectAfterAllocating);
}

TEST_F(GarbageMemoryUseTest, AStepGetsTheWholeTimeSliceTheEngineGives)
{
    // Under a millisecond: a step that were given whole milliseconds would get none.
    memory().set_incrementalTimeSliceNanoseconds(999'999);
    Create();
    memory().Collect();
    const std::int64_t baseline = MemoryControl::heapFree();
    SmallBlocks(std::size_t{32} << 20);
    // Still in use at the next check, so the count towards the next step does not restart.
    const auto live = SmallBlocks(std::size_t{1} << 20);
    ASSERT_GT(MemoryControl::heapFree(), baseline + (16 << 20));
    Seconds(kUntilNextCheck);
    EXPECT_LT(MemoryControl::heapFree(), baseline + (8 << 20)) << "no step returned the freed heap";
}

}  // namespace
