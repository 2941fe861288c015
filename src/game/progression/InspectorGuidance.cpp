/*
 * Publishes the newest instance on construction and registers a reset that clears it.
 */
#include "game/progression/InspectorGuidance.h"

#include "platform/core/ResetRegistry.h"

namespace {
const bool kRegistered = engine::ResetRegistry::Add([] { InspectorGuidance::instance = {}; });
}

InspectorGuidance::InspectorGuidance() { instance = this; }
