/*
 * Snapshots the static ad flags, builds settings documents as JSON text and sets up the scene the
 * device-settings tests run in. A document grows from the inside out: Profile and AdsControl
 * values become small objects, EntryJson wraps the profiles into one device entry, and Document
 * joins two entry arrays with three fixed switch sets. Each set turns on a different switch, so a
 * Flags snapshot taken afterwards tells which set was copied.
 */
#include "DeviceSettingsFixture.h"

#include "adapi/AdConstants.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/GameObject.h"

using namespace engine;

namespace device_test {

Flags Flags::Read()
{
    using F = AdConstants;
    // The eight switches fill AdsControl by position, so this list has to keep the member order of
    // that struct.
    return {F::isLowEndDevice,
            F::limitAds,
            {F::showBannerAd, F::showAdaptiveBannerAd, F::showNativeBannerAd, F::showStaticAd, F::showInterstitialAd,
             F::showRewardedAd, F::showRewardedInterstitialAd, F::showAppOpenAd}};
}

std::ostream& operator<<(std::ostream& os, const Flags& f)
{
    const AdsControl& s = f.shown;
    // A bool streams as 0 or 1 by default, so the switches print as one run of digits: the low-end
    // set reads 10000000, the low-memory set 00000001.
    return os << "{lowEnd " << f.isLowEndDevice << ", limit " << f.limitAds << ", shown " << s.banner
              << s.adaptiveBanner << s.native << s.staticAd << s.interstitialAd << s.RewardedAd
              << s.RewardedInterstitialAd << s.appOpenAd << "}";
}

Flags DefaultFlags() { return {false, false, {true, true, true, true, true, true, true, true}}; }

AdsControl LowEndSwitches()
{
    AdsControl s;
    s.banner = true;
    return s;
}

AdsControl LimitSwitches()
{
    AdsControl s;
    s.RewardedAd = true;
    return s;
}

AdsControl LowMemorySwitches()
{
    AdsControl s;
    s.appOpenAd = true;
    return s;
}

Flags FlagsWith(bool lowEnd, bool limit, const AdsControl& shown) { return {lowEnd, limit, shown}; }

namespace {

std::string Bool(bool b) { return b ? "true" : "false"; }

std::string ProfileJson(const Profile& p)
{
    return R"({"lowEndDevice":)" + Bool(p.lowEnd) + R"(,"limitAds":)" + Bool(p.limit) + "}";
}

std::string SwitchesJson(const AdsControl& s)
{
    return R"({"banner":)" + Bool(s.banner) + R"(,"adaptiveBanner":)" + Bool(s.adaptiveBanner) +
           R"(,"native":)" + Bool(s.native) + R"(,"staticAd":)" + Bool(s.staticAd) + R"(,"interstitialAd":)" +
           Bool(s.interstitialAd) + R"(,"RewardedAd":)" + Bool(s.RewardedAd) + R"(,"RewardedInterstitialAd":)" +
           Bool(s.RewardedInterstitialAd) + R"(,"appOpenAd":)" + Bool(s.appOpenAd) + "}";
}

std::string List(const std::vector<Entry>& entries)
{
    std::string out = "[";
    // The first entry gets no comma, so an empty vector gives "[]" and two entries give "[a,b]".
    for (std::size_t i = 0; i < entries.size(); ++i) out += (i ? "," : "") + EntryJson(entries[i]);
    return out + "]";
}

}  // namespace

std::string EntryJson(const Entry& e)
{
    // The OS text goes in unescaped, so it must hold no quote or backslash if the result is to
    // stay valid JSON.
    return R"({"os":")" + e.os + R"(","deviceHardware":{"threshold_SystemMemory":)" + std::to_string(e.ram) +
           R"(,"onLowMemorySettings":)" + ProfileJson(e.onRam) + R"(,"threshold_GraphicsMemory":)" +
           std::to_string(e.graphics) + R"(,"onlowGraphicsMemorySettings":)" + ProfileJson(e.onGraphics) +
           R"(,"threshold_BatteryLevel":)" + std::to_string(e.nestedBattery) + R"(,"onLowBatterySettings":)" +
           ProfileJson(e.onBattery) + R"(},"threshold_BatteryLevel":)" + std::to_string(e.battery) + "}";
}

std::string Document(const std::string& platform, const std::vector<Entry>& android, const std::vector<Entry>& ios)
{
    return R"({"platform":")" + platform + R"(","androidSettings":)" + List(android) + R"(,"iosSettings":)" +
           List(ios) + R"(,"lowEndDeviceSettings":)" + SwitchesJson(LowEndSwitches()) + R"(,"limitadsettings":)" +
           SwitchesJson(LimitSwitches()) + R"(,"lowMemorySettings":)" + SwitchesJson(LowMemorySwitches()) + "}";
}

DeviceSettingsTest::DeviceSettingsTest()
{
    // Added before anything else, so that lines logged while the components are created are kept
    // too.
    engine().log().AddListener([this](const std::string& text, LogType) { log.push_back(text); });
    // Set before the manager exists, so it never meets another device. 3072 MB and 1024 MB lie
    // above Entry's default thresholds of 1024 and 256.
    Device("Android OS 8.1.0 / API-27 (OPM1.171019.026)", 3072, 1024, 0.8f);
    GameObject* go = GameObject::Create("AdController");
    analytics = go->AddComponent<KeyRecordingAnalytics>();
    GameObject* settings = GameObject::Create("RemoteDeviceSettings", go->transform());
    manager = settings->AddComponent<DeviceSettingsManager>();
}

void DeviceSettingsTest::Device(const std::string& os, int ram, int graphics, float battery)
{
    DeviceSystem& device = engine().GetSystem<DeviceSystem>();
    // Changes a copy, so fields without a parameter here, such as the orientation, keep their
    // values until set_profile hands the whole profile back.
    DeviceProfile profile = device.profile();
    profile.operatingSystem = os;
    profile.systemMemoryMB = ram;
    profile.graphicsMemoryMB = graphics;
    profile.batteryLevel = battery;
    device.set_profile(profile);
}

std::vector<std::string> DeviceSettingsTest::TakeLog() { return std::exchange(log, {}); }

}  // namespace device_test
