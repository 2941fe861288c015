#pragma once
// The game's key for a browser keyboard event's `code` ("KeyA", "ArrowUp",
// "Space", ...): the key's place on the keyboard, whatever its layout.
#include <string_view>

#include "platform/input/KeyCode.h"

namespace engine {

KeyCode KeyFromDomCode(std::string_view code);

}  // namespace engine
