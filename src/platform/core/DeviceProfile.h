#pragma once
// The device a run pretends to be: read from the machine, then overridden
// from the settings' "device" object (phone cases) or at run time (a window
// resize, tests).
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/JsonValue.h"
#include "platform/core/Rect.h"
#include "platform/core/Screen.h"

namespace engine {

struct DeviceProfile {
    std::string operatingSystem;
    std::string platform = "LinuxPlayer";
    std::string deviceModel;
    std::string deviceUniqueIdentifier;
    int systemMemoryMB = 0;
    int graphicsMemoryMB = 0;
    float batteryLevel = -1.0f;  // 0..1, -1 unknown
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    // Unset: follows the screen's shape (landscape when wider than tall).
    std::optional<Screen::ScreenOrientation> orientation;
    // Unset: the whole screen.
    std::optional<Rect> safeArea;

    Screen::ScreenOrientation EffectiveOrientation() const;
    Rect EffectiveSafeArea() const;
    bool isMobilePlatform() const { return platform == "Android" || platform == "IPhonePlayer"; }

    // Reads memory, battery, OS text, model and id from the machine; `root`
    // lets tests point at a fake /proc and /sys. The screen keeps its defaults.
    static DeviceProfile FromMachine(const std::filesystem::path& root = "/");
    // Applies the members of a settings "device" object: os, platform, model,
    // uniqueIdentifier, systemMemoryMB, graphicsMemoryMB, battery, width,
    // height, dpi, orientation, safeArea [x, y, w, h]. A member of the wrong
    // type or out of range is skipped with a warning.
    void ApplyOverrides(const JsonValue& device);
};

}  // namespace engine
