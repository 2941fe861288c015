#pragma once
// The screen the run draws on: size in pixels, density, orientation and the
// safe area (pixels, origin bottom-left), as the device profile says.
#include <string>

#include "platform/core/Rect.h"

namespace engine::Screen {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

int width();
int height();
float dpi();
Rect safeArea();
ScreenOrientation orientation();

// The enumerator's name ("Portrait", "LandscapeLeft", ...).
const char* OrientationName(ScreenOrientation orientation);
// False for a name that is no orientation.
bool ParseOrientation(const std::string& name, ScreenOrientation* out);

}  // namespace engine::Screen
