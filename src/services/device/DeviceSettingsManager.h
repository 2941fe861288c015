#pragma once
// Adapts the ad layer to weak devices: reads the device-settings document,
// finds the entries that match the running device, compares its memory,
// graphics memory and battery with their thresholds and applies the profile
// of every shortage to the ad flags. Lives on the "RemoteDeviceSettings"
// template the ad controller instantiates under itself.
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "services/device/DeviceSettings.h"

class DeviceSettingsManager : public engine::Behaviour {
public:
    // The template's configured settings until a document replaces them.
    DeviceSettings deviceSettings;
    // The last entry selected by a check; kept for the rest of the run.
    std::optional<AndroidDevice> currentAndroidDevice;
    std::optional<IOSDevice> currentIosDevice;

    // Reads the document into deviceSettings, then checks the device. Empty
    // text changes nothing. A rejected document leaves the settings and the ad
    // flags as they are and says why in the log; so does an entry whose system
    // name is unknown, which is left out while the rest applies.
    void GetJson(const std::string& deviceSettingsJson);
    // Reads like GetJson without checking the device.
    void GetJsonText(const std::string& deviceSettingsJson);
    // The document text of `settings`, also written to the log.
    std::string SaveJson(const DeviceSettings& settings);

    void CheckDevice();
    // Applies one low-device profile to the ad flags.
    void SetAdsControl(const DeviceLowMemorySettings& lowmemorySettings);
    // The system warned that memory is low: the document's low-memory switches.
    void ApplyLowMemorySettings();

    std::string GetAndroidOSName(const AndroidDevice& device) const;
    std::string GetIOSOSName(const IOSDevice& device) const;

private:
    struct Readings {
        std::string operatingSystem;
        int systemMemory = 0;
        int graphicsMemory = 0;
        float battery = 0.0f;
    };

    // True when the document replaced deviceSettings.
    bool ReadDocument(const std::string& text);
    void CheckAndroid(const Readings& device);
    void CheckIos(const Readings& device);
    // The three checks of one entry, in the order memory, graphics, battery;
    // `os` names the entry in the log lines and report keys. True when a
    // shortage was found.
    bool CheckHardware(const DeviceHardwareSettings& hardware, const std::string& os, const Readings& device,
                       bool strictMemory);
    static void Report(const std::string& key);
    static void CopySwitches(const AdsControl& switches);
};
