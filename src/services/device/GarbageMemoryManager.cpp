#include "services/device/GarbageMemoryManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/services/MemoryControl.h"

using namespace engine;

void GarbageMemoryManager::Start()
{
    // The ad controller switches it back on, and collects, when the system warns of low memory.
    Engine::current().GetSystem<MemoryControl>().set_collectorMode(MemoryControl::CollectorMode::Disabled);
}

void GarbageMemoryManager::Update()
{
    const double now = Time::unscaledTimeAsDouble();
    if (now < nextCheckAt_) return;
    nextCheckAt_ = now + kCheckEverySeconds;
    MemoryControl& memory = Engine::current().GetSystem<MemoryControl>();
    const std::int64_t mem = MemoryControl::heapInUse();
    // Less in use than at the last check: a collection ran, and the count starts from here.
    if (mem < lastCheckedMemory) nextCollectAt = mem + kCollectAfterAllocating;
    if (mem > kHighWater)
        memory.Collect();
    else if (mem >= nextCollectAt)
        memory.CollectIncremental(memory.incrementalTimeSliceNanoseconds());
    lastCheckedMemory = mem;
}
