/*
 * Answers screen queries from the current engine's device profile and converts orientations to and
 * from their names. Values are read on every call rather than cached, so a change in the profile
 * shows at once. The sleep timeout is kept by DeviceSystem itself, not by the profile.
 */
#include "platform/core/Screen.h"

#include <array>
#include <utility>

#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"

namespace engine::Screen {

namespace {
const DeviceProfile& profile() { return Engine::current().GetSystem<DeviceSystem>().profile(); }

// One table serves both directions. A new enumerator needs a row and a larger count, or it is
// named "Unknown" and can't be parsed.
constexpr std::array<std::pair<ScreenOrientation, const char*>, 5> kNames{{
    {ScreenOrientation::Portrait, "Portrait"},
    {ScreenOrientation::PortraitUpsideDown, "PortraitUpsideDown"},
    {ScreenOrientation::LandscapeLeft, "LandscapeLeft"},
    {ScreenOrientation::LandscapeRight, "LandscapeRight"},
    {ScreenOrientation::AutoRotation, "AutoRotation"},
}};
}  // namespace

int width() { return profile().width; }
int height() { return profile().height; }
float dpi() { return profile().dpi; }
Rect safeArea() { return profile().EffectiveSafeArea(); }
ScreenOrientation orientation() { return profile().EffectiveOrientation(); }

int sleepTimeout() { return Engine::current().GetSystem<DeviceSystem>().sleepTimeout(); }
void set_sleepTimeout(int value) { Engine::current().GetSystem<DeviceSystem>().set_sleepTimeout(value); }

const char* OrientationName(ScreenOrientation orientation)
{
    for (const auto& [o, name] : kNames)
        if (o == orientation) return name;
    return "Unknown";
}

bool ParseOrientation(const std::string& name, ScreenOrientation* out)
{
    for (const auto& [o, n] : kNames) {
        // The match is exact, so "portrait" fails; on failure out keeps its value.
        if (name == n) {
            *out = o;
            return true;
        }
    }
    return false;
}

}  // namespace engine::Screen
