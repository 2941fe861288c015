#pragma once
// The device-settings document as it travels: one JSON object whose members
// are written in this order without white space. Reading ignores unknown
// members and keeps the default of a missing one; a member of the wrong type,
// a number that is no 32-bit integer, malformed text or nesting deeper than
// the document ever needs rejects the whole document.
#include <optional>
#include <string>
#include <vector>

#include "services/device/DeviceJson.h"
#include "services/device/DeviceSettings.h"

struct DeviceSettingsJson {
    // Deeper than any real document (five levels) by a wide margin.
    static constexpr int kMaxDepth = 32;

    std::string platform = "Android";
    std::vector<DeviceJson> androidSettings;
    std::vector<DeviceJson> iosSettings;
    AdsControl lowEndDeviceSettings;
    AdsControl limitadsettings;
    AdsControl lowMemorySettings;

    // nullopt, with the reason in `error`, when the document is rejected.
    static std::optional<DeviceSettingsJson> Read(const std::string& text, std::string* error = nullptr);
    std::string Write() const;

    // The document of `settings`: names for the enumerations, each entry's
    // battery threshold lifted to its top-level member.
    static DeviceSettingsJson FromSettings(const DeviceSettings& settings);
    // The settings the document describes. An entry whose os is not a name of
    // its list's enumeration is left out, with the reason appended to
    // `skipped`. A platform that is no DeviceType name gives nullopt: there is
    // no telling which list applies.
    std::optional<DeviceSettings> ToSettings(std::vector<std::string>* skipped = nullptr,
                                             std::string* error = nullptr) const;

    bool operator==(const DeviceSettingsJson&) const = default;
};
