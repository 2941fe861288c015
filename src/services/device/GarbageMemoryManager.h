#pragma once
// Takes garbage collection into its own hands: the automatic collector is off
// while it runs, and each frame it asks for a full collection above a high
// water mark, or for one incremental step once the program has allocated a
// fixed amount since the last collection.
#include <cstdint>

#include "platform/core/Behaviour.h"

class GarbageMemoryManager : public engine::Behaviour {
public:
    static constexpr std::int64_t kCollectAfterAllocating = 8'388'608;  // 8 MiB
    static constexpr std::int64_t kHighWater = 134'217'728;             // 128 MiB

    // Heap bytes in use at the last frame, and the use at which the next step is due.
    std::int64_t lastFrameMemory = 0;
    std::int64_t nextCollectAt = 0;

    void Start() override;
    void Update() override;
};
