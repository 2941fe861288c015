#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>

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

}  // namespace
