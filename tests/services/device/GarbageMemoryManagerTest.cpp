#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/MemoryControl.h"
#include "services/device/GarbageMemoryManager.h"
#include "support/EngineTest.h"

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

TEST_F(GarbageMemoryTest, EachFrameRemembersTheMemoryInUse)
{
    auto* gc = Create();
    // A block this large comes straight from the system and counts at once.
    auto block = std::make_unique<char[]>(64 << 20);
    block[0] = 1;
    Frames(1);
    EXPECT_GE(gc->lastFrameMemory, std::int64_t{64} << 20);
    EXPECT_LE(gc->lastFrameMemory, MemoryControl::heapInUse() + (1 << 20));
}

TEST_F(GarbageMemoryTest, AFallInMemoryRestartsTheCountTowardsTheNextStep)
{
    auto* gc = Create();
    auto block = std::make_unique<char[]>(64 << 20);
    block[0] = 1;
    Frames(1);
    const std::int64_t before = gc->lastFrameMemory;
    block.reset();
    Frames(1);
    ASSERT_LT(gc->lastFrameMemory, before);
    EXPECT_EQ(gc->nextCollectAt, gc->lastFrameMemory + GarbageMemoryManager::kCollectAfterAllocating);
}

}  // namespace
