#pragma once
// What the device-settings document says about weak devices: per system
// version the thresholds of system memory, graphics memory and battery, the
// low-device profile each shortage applies, and the ad switches those
// profiles (and the system's low-memory warning) copy into the ad flags.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class DeviceType { Android = 0, Ios = 1 };

enum class AndroidOS {
    Any = 0,
    Android_5_0 = 1,
    Android_5_1 = 2,
    Android_6_0 = 3,
    Android_7_0 = 4,
    Android_7_1 = 5,
    Android_8_0 = 6,
    Android_8_1 = 7,
    Android_9_0 = 8,
    Android_10 = 9,
    Android_11 = 10,
    Android_12 = 11,
};

enum class IOSOS { Any = 0, IOS_11 = 1, IOS_12 = 2, IOS_13 = 3, IOS_14 = 4, IOS_15 = 5 };

// The enumerations by name, as the document spells them. A value outside an
// enumeration is written as its number, which no reader accepts back.
std::string EnumName(DeviceType value);
std::string EnumName(AndroidOS value);
std::string EnumName(IOSOS value);
std::optional<DeviceType> ParseDeviceType(std::string_view name);
std::optional<AndroidOS> ParseAndroidOS(std::string_view name);
std::optional<IOSOS> ParseIOSOS(std::string_view name);

// The text that names the version inside the platform's operating-system
// description ("Android OS 8.1", "iPhone OS 14"); empty for Any and for a
// value outside the enumeration.
std::string SearchedName(AndroidOS value);
std::string SearchedName(IOSOS value);

// A low-device profile.
struct DeviceLowMemorySettings {
    bool lowEndDevice = false;
    bool limitAds = false;

    bool operator==(const DeviceLowMemorySettings&) const = default;
};

// The eight ad switches, in the order of the ad flags they are copied to.
struct AdsControl {
    bool banner = false;
    bool adaptiveBanner = false;
    bool native = false;
    bool staticAd = false;
    bool interstitialAd = false;
    bool RewardedAd = false;
    bool RewardedInterstitialAd = false;
    bool appOpenAd = false;

    bool operator==(const AdsControl&) const = default;
};

// Thresholds (megabytes, battery percent) and the profile for each shortage.
struct DeviceHardwareSettings {
    int threshold_SystemMemory = 2048;
    DeviceLowMemorySettings onLowMemorySettings;
    int threshold_GraphicsMemory = 512;
    DeviceLowMemorySettings onlowGraphicsMemorySettings;
    int threshold_BatteryLevel = 0;
    DeviceLowMemorySettings onLowBatterySettings;

    bool operator==(const DeviceHardwareSettings&) const = default;
};

struct AndroidDevice {
    AndroidOS os = AndroidOS::Any;
    DeviceHardwareSettings deviceHardware;

    bool operator==(const AndroidDevice&) const = default;
};

struct IOSDevice {
    IOSOS os = IOSOS::Any;
    DeviceHardwareSettings deviceHardware;

    bool operator==(const IOSDevice&) const = default;
};

struct DeviceSettings {
    DeviceType platform = DeviceType::Android;
    std::vector<AndroidDevice> androidSettings;
    std::vector<IOSDevice> iosSettings;
    AdsControl lowEndDeviceSettings;
    AdsControl limitadsettings;
    // Unset on a template that leaves the low-memory warning alone; a read
    // document always sets it.
    std::optional<AdsControl> lowMemorySettings;

    bool operator==(const DeviceSettings&) const = default;
};
