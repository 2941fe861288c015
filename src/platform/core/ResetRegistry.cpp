/*
 * Collects reset callbacks and runs them in the order they were added; the list is kept, so
 * ResetAll can run again.
 */
#include "platform/core/ResetRegistry.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& resets()
{
    // Built on first use, so Add works from static initialisers in whatever order they run.
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

bool ResetRegistry::Add(std::function<void()> reset)
{
    resets().push_back(std::move(reset));
    return true;
}

void ResetRegistry::ResetAll()
{
    for (auto& r : resets()) r();
}

}  // namespace engine
