#pragma once
// One device entry of the device-settings document. `os` is the name of an
// Android or iOS system value, whichever list holds the entry.
#include <string>

#include "services/device/DeviceSettings.h"

struct DeviceJson {
    std::string os;
    DeviceHardwareSettings deviceHardware;
    // The battery threshold in effect: it replaces deviceHardware's own on reading.
    int threshold_BatteryLevel = 20;

    bool operator==(const DeviceJson&) const = default;
};
