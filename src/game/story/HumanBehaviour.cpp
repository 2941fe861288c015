/*
 * Caches the animator of its own object on waking, replacing any reference set before.
 */
#include "game/story/HumanBehaviour.h"

#include "platform/core/GameObject.h"

void HumanBehaviour::Awake() { animator = GetComponent<engine::Animator>(); }
