/*
 * Decides from a settings document and the device's readings which ads may be shown. ReadDocument
 * replaces deviceSettings only as a whole; CheckDevice takes one set of readings and walks the
 * entries of the document's platform; CheckHardware compares the readings with an entry's
 * thresholds and applies a profile for a shortage. The results go to the AdConstants flags, which
 * are overwritten rather than merged, so with several shortages the order of entries and checks
 * decides the outcome. ApplyLowMemorySettings later uses the Android entry selected last for its
 * report.
 */
#include "services/device/DeviceSettingsManager.h"

#include <charconv>
#include <vector>

#include "adapi/AdConstants.h"
#include "platform/core/Log.h"
#include "platform/core/SystemInfo.h"
#include "services/analytics/TrelixAnalysisManager.h"
#include "services/device/DeviceSettingsJson.h"

using namespace engine;

namespace {

std::string Line(const std::string& name, const char* suffix) { return "========== " + name + suffix; }

constexpr const char* kDetected = " Detected =============";
constexpr const char* kLowRam = " Has low Ram than threshold =============";
constexpr const char* kLowGraphics = " Has low Graphics than threshold =============";
constexpr const char* kLowBattery = " Has low Battery than threshold =============";

// The shortest text that reads back as the same float (0.15, -1).
std::string ShortestFloatText(float value)
{
    // The shortest text of a float fits in 32 characters with room to spare, so the result's error
    // code is not consulted. to_chars writes no terminator, hence the length taken from res.ptr.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

}  // namespace

void DeviceSettingsManager::GetJson(const std::string& deviceSettingsJson)
{
    if (deviceSettingsJson.empty()) return;
    if (ReadDocument(deviceSettingsJson)) CheckDevice();
}

void DeviceSettingsManager::GetJsonText(const std::string& deviceSettingsJson)
{
    if (deviceSettingsJson.empty()) return;
    if (!ReadDocument(deviceSettingsJson)) return;
    if (!deviceSettings.androidSettings.empty())
        Debug::Log("Device settings are: " + EnumName(deviceSettings.androidSettings.front().os));
}

std::string DeviceSettingsManager::SaveJson(const DeviceSettings& settings)
{
    std::string text = DeviceSettingsJson::FromSettings(settings).Write();
    Debug::Log("Json String: " + text + "\n ============= Json Ends here ==============");
    return text;
}

bool DeviceSettingsManager::ReadDocument(const std::string& text)
{
    std::string error;
    // Both stages write to the same `error`, and the second runs only when the first gave a
    // document, so the warning below carries the reason of the stage that failed.
    std::optional<DeviceSettingsJson> doc = DeviceSettingsJson::Read(text, &error);
    std::vector<std::string> skipped;
    std::optional<DeviceSettings> settings;
    if (doc) settings = doc->ToSettings(&skipped, &error);
    if (!settings) {
        // The ad layer starts up either way; it keeps the settings it had.
        Debug::LogWarning("Device settings document rejected, the settings stay as they were: " + error);
        return false;
    }
    for (const auto& why : skipped) Debug::LogWarning("Device settings entry skipped: " + why);
    deviceSettings = std::move(*settings);
    return true;
}

void DeviceSettingsManager::CheckDevice()
{
    // Taken once, so that all entries are judged by the same readings. The initialisers must
    // follow the member order of Readings.
    const Readings device{SystemInfo::operatingSystem(), SystemInfo::systemMemorySize(),
                          SystemInfo::graphicsMemorySize(), SystemInfo::batteryLevel()};
    switch (deviceSettings.platform) {
    case DeviceType::Android: CheckAndroid(device); break;
    case DeviceType::Ios: CheckIos(device); break;
    }
}

void DeviceSettingsManager::CheckAndroid(const Readings& device)
{
    const auto& entries = deviceSettings.androidSettings;
    bool shortage = false;
    for (const AndroidDevice& entry : entries) {
        const std::string name = GetAndroidOSName(entry);
        // Searching for an empty string succeeds at position 0, so an entry without a search name
        // would match any system; the first test keeps it out.
        if (name.empty() || device.operatingSystem.find(name) == std::string::npos) continue;
        Debug::Log(Line(name, kDetected));
        currentAndroidDevice = entry;
        // The right-hand side of |= is evaluated even after a shortage, so later matching entries
        // are still checked and may apply their profiles over earlier ones.
        shortage |= CheckHardware(entry.deviceHardware, name, device, false);
    }
    // Entries for any system version apply only where the named ones found the device sound.
    if (shortage) return;
    // Also reached when no named entry matched at all, which makes these entries the fallback.
    for (const AndroidDevice& entry : entries) {
        if (entry.os != AndroidOS::Any) continue;
        currentAndroidDevice = entry;
        CheckHardware(entry.deviceHardware, EnumName(entry.os), device, false);
    }
}

// One pass in document order: named and Any entries are treated alike, and a shortage does not
// stop the later ones as it does in CheckAndroid.
void DeviceSettingsManager::CheckIos(const Readings& device)
{
    for (const IOSDevice& entry : deviceSettings.iosSettings) {
        const std::string name = GetIOSOSName(entry);
        const bool named = !name.empty() && device.operatingSystem.find(name) != std::string::npos;
        if (!named && entry.os != IOSOS::Any) continue;
        Debug::Log(Line(name, kDetected));
        currentIosDevice = entry;
        CheckHardware(entry.deviceHardware, EnumName(entry.os), device, true);
    }
}

bool DeviceSettingsManager::CheckHardware(const DeviceHardwareSettings& hardware, const std::string& os,
                                          const Readings& device, bool strictMemory)
{
    bool shortage = false;
    // With a threshold of 2048 and a reading of 2048, the Android check (strictMemory false) finds
    // a shortage and the iOS check does not; at 2047 both do.
    const bool lowRam = strictMemory ? device.systemMemory < hardware.threshold_SystemMemory
                                     : device.systemMemory <= hardware.threshold_SystemMemory;
    if (lowRam) {
        Debug::Log(Line(os, kLowRam));
        Report("LOW_RAM_OS_" + os + "_RAM_" + std::to_string(device.systemMemory));
        SetAdsControl(hardware.onLowMemorySettings);
        shortage = true;
    }
    const bool lowGraphics = strictMemory ? device.graphicsMemory < hardware.threshold_GraphicsMemory
                                          : device.graphicsMemory <= hardware.threshold_GraphicsMemory;
    if (lowGraphics) {
        Debug::Log(Line(os, kLowGraphics));
        SetAdsControl(hardware.onlowGraphicsMemorySettings);
        Report("LOW_GRAPHICS_OS_" + os + "_GRAPHICS_MEMORY_" + std::to_string(device.graphicsMemory));
        shortage = true;
    }
    // Compared in float, the type the platform reports the charge in: a charge read as 0.2
    // is then at a 20 % threshold, where in double it would sit just above it. A device
    // without a battery reports a negative charge; it never runs short of one.
    const bool hasBattery = device.battery >= 0.0f;
    if (hasBattery && device.battery <= static_cast<float>(hardware.threshold_BatteryLevel) / 100.0f) {
        Debug::Log(Line(os, kLowBattery));
        Report("LOW_BATTERY_OS_" + os + "_BATTERY_" + ShortestFloatText(device.battery));
        // Applied last, so when memory and battery are both short, the battery profile has the
        // final say on isLowEndDevice and limitAds.
        SetAdsControl(hardware.onLowBatterySettings);
        shortage = true;
    }
    return shortage;
}

// A profile with both flags false clears the two AdConstants flags but leaves the ad switches as
// they were. With both true, limitadsettings is copied second and replaces all the switches just
// taken from lowEndDeviceSettings.
void DeviceSettingsManager::SetAdsControl(const DeviceLowMemorySettings& lowmemorySettings)
{
    AdConstants::isLowEndDevice = lowmemorySettings.lowEndDevice;
    AdConstants::limitAds = lowmemorySettings.limitAds;
    if (lowmemorySettings.lowEndDevice) CopySwitches(deviceSettings.lowEndDeviceSettings);
    if (lowmemorySettings.limitAds) CopySwitches(deviceSettings.limitadsettings);
}

void DeviceSettingsManager::ApplyLowMemorySettings()
{
    if (!deviceSettings.lowMemorySettings) return;
    // Only the ad switches change here; isLowEndDevice and limitAds keep the values of the last
    // profile applied.
    CopySwitches(*deviceSettings.lowMemorySettings);
    if (currentAndroidDevice) Report("LOW_MEMORY_OS_" + EnumName(currentAndroidDevice->os));
}

std::string DeviceSettingsManager::GetAndroidOSName(const AndroidDevice& device) const
{
    return SearchedName(device.os);
}

std::string DeviceSettingsManager::GetIOSOSName(const IOSDevice& device) const { return SearchedName(device.os); }

void DeviceSettingsManager::Report(const std::string& key)
{
    if (TrelixAnalysisManager::instance) TrelixAnalysisManager::instance->sendRemoteConfigDeviceAnalytics(key);
}

// Writes the full set of switches, so nothing from an earlier copy survives. A switch added to
// AdsControl needs a line here and an entry in the flag table of the document code.
void DeviceSettingsManager::CopySwitches(const AdsControl& switches)
{
    AdConstants::showBannerAd = switches.banner;
    AdConstants::showAdaptiveBannerAd = switches.adaptiveBanner;
    AdConstants::showNativeBannerAd = switches.native;
    AdConstants::showStaticAd = switches.staticAd;
    AdConstants::showInterstitialAd = switches.interstitialAd;
    AdConstants::showRewardedAd = switches.RewardedAd;
    AdConstants::showRewardedInterstitialAd = switches.RewardedInterstitialAd;
    AdConstants::showAppOpenAd = switches.appOpenAd;
}
