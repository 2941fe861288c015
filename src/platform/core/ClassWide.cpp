#include "platform/core/ClassWide.h"

namespace engine {

namespace {
// Holders link themselves in while the program's statics are built, before
// any engine runs; the list is never shortened.
ClassWideState* first = nullptr;
}  // namespace

ClassWideState::ClassWideState() : next_(first) { first = this; }

void ClassWideState::ResetAll()
{
    for (ClassWideState* state = first; state; state = state->next_) state->Reset();
}

}  // namespace engine
