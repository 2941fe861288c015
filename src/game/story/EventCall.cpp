#include "game/story/EventCall.h"

#include "platform/core/ResetRegistry.h"

namespace {
const bool kRegistered = engine::ResetRegistry::Add([] { EventCall::instance = {}; });
}

void EventCall::Awake() { instance = this; }
