/*
 * Asks the screen for its size on each call, keeping no copy.
 */
#include "platform/camera/ScreenSize.h"

#include "platform/core/Screen.h"

namespace engine {

Vector2 CurrentScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace engine
