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

// How long the screen may stay idle before the device dims it: seconds, or
// one of the two special values. A window keeps the display awake while it
// is NeverSleep; headless runs only keep the value.
namespace SleepTimeout {
constexpr int NeverSleep = -1;
constexpr int SystemSetting = -2;
}  // namespace SleepTimeout
int sleepTimeout();
void set_sleepTimeout(int value);

// The enumerator's name ("Portrait", "LandscapeLeft", ...).
const char* OrientationName(ScreenOrientation orientation);
// False for a name that is no orientation.
bool ParseOrientation(const std::string& name, ScreenOrientation* out);

}  // namespace engine::Screen
