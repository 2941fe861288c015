#pragma once
// The engine's key for an SDL key symbol (layout-aware: the key that types
// 'a' is A); KeyCode::None for keys the game has no name for.
#include "platform/input/KeyCode.h"

namespace engine {

KeyCode KeyFromSdl(int sdlKeycode);
// The engine's pointer button for an SDL mouse button (1 left, 2 middle, 3 right, then the side buttons).
int MouseButtonFromSdl(int sdlButton);

}  // namespace engine
