/*
 * Publishes itself on waking, so other code can reach its event through the shared instance.
 */
#include "game/story/EventCall.h"

void EventCall::Awake() { instance = this; }
