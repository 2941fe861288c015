#pragma once
// The size in pixels of the screen the cameras draw on.
#include "platform/core/Vector2.h"

namespace engine {

Vector2 CurrentScreenSize();

}  // namespace engine
