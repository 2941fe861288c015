/*
 * Destroys the whole object, not just this component, when it is disabled.
 */
#include "game/story/EnableDisable.h"

#include "platform/core/GameObject.h"

void EnableDisable::OnDisable() { engine::Object::Destroy(gameObject()); }
