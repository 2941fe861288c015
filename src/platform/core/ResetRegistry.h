#pragma once
// Class-wide state of the game (single instances, shared flags, event lists)
// registers a reset here; every new engine starts from clean state.
#include <functional>

namespace engine {

class ResetRegistry {
public:
    // Returns true so it can initialise a namespace-scope constant.
    static bool Add(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace engine
