/*
 * Publishes each trigger from its constructor, so the newest one is found.
 */
#include "game/progression/BarrierTrigger.h"

BarrierTrigger::BarrierTrigger() { instance = this; }
