#include "platform/services/MemoryControl.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <limits>
#include <mutex>

#include "platform/core/Engine.h"

namespace engine {

namespace {

// glibc's own default: free space above this at the top of the heap is returned.
constexpr int kDefaultTrimThreshold = 128 * 1024;
// Free heap grown by less than this since the last trim is not worth a step.
constexpr std::int64_t kStepWorthBytes = 1 << 20;

std::atomic<bool> gLowMemorySignalled{false};

void OnLowMemorySignal(int) { gLowMemorySignalled.store(true); }

void InstallSignalHandlerOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_handler = OnLowMemorySignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGUSR1, &action, nullptr);
    });
}

}  // namespace

MemoryControl::MemoryControl(Engine& engine) : engine_(engine)
{
    static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");
    InstallSignalHandlerOnce();
    // A signal sent before this engine existed belongs to no one.
    gLowMemorySignalled.store(false);
    for (const auto& at : engine.settings().Get("memory.lowMemoryAt").AsArray())
        if (at.isNumber()) warningsAt_.push_back(at.AsDouble());
    std::sort(warningsAt_.begin(), warningsAt_.end());
}

MemoryControl::~MemoryControl() { set_collectorMode(CollectorMode::Enabled); }

void MemoryControl::set_collectorMode(CollectorMode mode)
{
    if (mode == mode_) return;
    mode_ = mode;
    // Off: the allocator keeps free memory instead of trimming after each free.
    mallopt(M_TRIM_THRESHOLD, mode == CollectorMode::Disabled ? std::numeric_limits<int>::max() : kDefaultTrimThreshold);
}

void MemoryControl::Collect()
{
    malloc_trim(0);
    // Free chunks between live ones stay counted as free after a trim.
    freeAfterTrim_ = heapFree();
}

bool MemoryControl::CollectIncremental(std::uint64_t nanoseconds)
{
    if (nanoseconds == 0 || heapFree() < freeAfterTrim_ + kStepWorthBytes) return false;
    // The allocator cannot stop half-way: after a step that overran its
    // budget one call is skipped, so the frames around it keep their time.
    if (overran_) {
        overran_ = false;
        return false;
    }
    auto start = std::chrono::steady_clock::now();
    Collect();
    auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
    overran_ = static_cast<std::uint64_t>(elapsed.count()) > nanoseconds;
    return true;
}

std::int64_t MemoryControl::heapInUse()
{
    struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

std::int64_t MemoryControl::heapFree()
{
    struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.fordblks);
}

void MemoryControl::UnloadUnusedAssets()
{
    unload_.Invoke();
    Collect();
}

void MemoryControl::RaiseLowMemory()
{
    Debug::Log("The system reports low memory");
    lowMemory_.Invoke();
}

void MemoryControl::FrameBegin()
{
    const double now = engine_.clock().Now();
    std::size_t due = 0;
    while (due < warningsAt_.size() && warningsAt_[due] <= now) ++due;
    warningsAt_.erase(warningsAt_.begin(), warningsAt_.begin() + static_cast<std::ptrdiff_t>(due));
    if (gLowMemorySignalled.exchange(false)) ++due;
    for (std::size_t i = 0; i < due; ++i) RaiseLowMemory();
}

}  // namespace engine
