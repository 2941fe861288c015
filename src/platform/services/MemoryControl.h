#pragma once
// Memory control on top of the C allocator. The "collector" is the
// allocator's habit of handing free heap back to the system: switched off,
// freed memory stays in the process until a collection trims it. Also the
// low-memory warning: raised by the settings ("memory.lowMemoryAt": real-time
// seconds), by SIGUSR1 (the handler only sets a flag; the next frame raises
// the warning on the main thread) or by a call.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Event.h"

namespace engine {

class Engine;

class MemoryControl : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Memory;
    enum class CollectorMode { Enabled, Disabled };

    explicit MemoryControl(Engine& engine);
    // Leaves the collector enabled again: the allocator setting is process-wide.
    ~MemoryControl() override;
    MemoryControl(const MemoryControl&) = delete;
    MemoryControl& operator=(const MemoryControl&) = delete;

    CollectorMode collectorMode() const { return mode_; }
    void set_collectorMode(CollectorMode mode);
    // A full collection: all free heap the allocator can return goes back.
    void Collect();
    // One collection step within `nanoseconds` when the free heap has grown
    // by enough since the last trim to be worth returning. A step is one trim of the heap; after a step that overran its
    // budget the next call does nothing. True when a step ran.
    bool CollectIncremental(std::uint64_t nanoseconds);
    // The budget the engine gives one incremental step per frame.
    std::uint64_t incrementalTimeSliceNanoseconds() const { return timeSlice_; }
    void set_incrementalTimeSliceNanoseconds(std::uint64_t ns) { timeSlice_ = ns; }
    // Heap bytes in use by the program, and free bytes the heap still holds.
    static std::int64_t heapInUse();
    static std::int64_t heapFree();

    // Caches subscribe to drop what nothing uses; then a collection follows.
    DelegateToken AddUnloadListener(std::function<void()> listener) { return unload_.Add(std::move(listener)); }
    void RemoveUnloadListener(DelegateToken token) { unload_.Remove(token); }
    void UnloadUnusedAssets();

    DelegateToken AddLowMemoryListener(std::function<void()> listener) { return lowMemory_.Add(std::move(listener)); }
    void RemoveLowMemoryListener(DelegateToken token) { lowMemory_.Remove(token); }
    // Main thread: calls every low-memory listener now.
    void RaiseLowMemory();

    // Raises the warnings that the signal or the settings have due.
    void FrameBegin() override;

private:
    Engine& engine_;
    CollectorMode mode_ = CollectorMode::Enabled;
    std::uint64_t timeSlice_ = 3'000'000;
    bool overran_ = false;
    std::int64_t freeAfterTrim_ = 0;
    std::vector<double> warningsAt_;  // still to come, ascending
    DelegateList<> unload_;
    DelegateList<> lowMemory_;
};

}  // namespace engine
