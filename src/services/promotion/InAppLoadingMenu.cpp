/*
 * Destroys the topmost ancestor of this object, and all its children with it.
 */
#include "services/promotion/InAppLoadingMenu.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using namespace engine;

void InAppLoadingMenu::destroyMe() { Object::Destroy(transform()->root()->gameObject()); }
