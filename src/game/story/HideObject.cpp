/*
 * Only switches its object off; showing it again is left to other code.
 */
#include "game/story/HideObject.h"

#include "platform/core/GameObject.h"

void HideObject::Hide() { gameObject()->SetActive(false); }
