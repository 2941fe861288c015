#include "game/progression/BarrierTrigger.h"

#include "platform/core/ResetRegistry.h"

namespace {
const bool kRegistered = engine::ResetRegistry::Add([] { BarrierTrigger::instance = {}; });
}

BarrierTrigger::BarrierTrigger() { instance = this; }
