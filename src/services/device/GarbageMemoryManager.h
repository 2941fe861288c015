#pragma once
// Takes garbage collection into its own hands: the automatic collector is off
// while it runs, and once a second of unscaled time it asks for a
// full collection above a high water mark, or for one incremental step once
// the program has allocated a fixed amount since the last collection. Asking
// the allocator what is in use walks its free lists, too dear for every frame;
// a budget of megabytes does not need a closer watch.
#include <cstdint>

#include "platform/core/Behaviour.h"

class GarbageMemoryManager : public engine::Behaviour {
public:
    static constexpr std::int64_t kCollectAfterAllocating = 8'388'608;  // 8 MiB
    static constexpr std::int64_t kHighWater = 134'217'728;             // 128 MiB
    static constexpr double kCheckEverySeconds = 1.0;

    // Heap bytes in use at the last check, and the use at which the next step is due.
    std::int64_t lastCheckedMemory = 0;
    std::int64_t nextCollectAt = 0;

    void Start() override;
    void Update() override;

private:
    double nextCheckAt_ = 0.0;  // unscaled seconds
};
