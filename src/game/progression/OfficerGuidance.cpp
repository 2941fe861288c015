#include "game/progression/OfficerGuidance.h"

#include "platform/core/ResetRegistry.h"

namespace {
const bool kRegistered = engine::ResetRegistry::Add([] { OfficerGuidance::instance = {}; });
}

OfficerGuidance::OfficerGuidance() { instance = this; }
