#pragma once
// A device-settings manager on a device of the test's choosing, with an
// analytics manager that keeps the report keys handed to it, every log line,
// and builders for documents whose three switch sets tell apart which one was
// copied into the ad flags.
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/DeviceProfile.h"
#include "services/analytics/TrelixAnalysisManager.h"
#include "services/device/DeviceSettings.h"
#include "services/device/DeviceSettingsManager.h"
#include "support/EngineTest.h"

namespace device_test {

class KeyRecordingAnalytics : public TrelixAnalysisManager {
public:
    std::vector<std::string> keys;
    void sendRemoteConfigDeviceAnalytics(const std::string& eventName) override
    {
        keys.push_back(eventName);
        TrelixAnalysisManager::sendRemoteConfigDeviceAnalytics(eventName);
    }
};

// The ad flags the manager decides.
struct Flags {
    bool isLowEndDevice = false;
    bool limitAds = false;
    AdsControl shown;

    static Flags Read();
    bool operator==(const Flags&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Flags& f);

// The flags of a fresh run: every kind allowed.
Flags DefaultFlags();
// The switch sets of Document(): low-end allows only banners, limited only
// rewarded ads, the low-memory set only app-open ads.
AdsControl LowEndSwitches();
AdsControl LimitSwitches();
AdsControl LowMemorySwitches();
Flags FlagsWith(bool lowEnd, bool limit, const AdsControl& shown);

struct Profile {
    bool lowEnd = false;
    bool limit = false;
};
inline constexpr Profile kLowEnd{true, false};
inline constexpr Profile kLimit{false, true};

// One device entry. The thresholds default low enough that the fixture's
// device is short of nothing.
struct Entry {
    std::string os;
    int ram = 1024;
    int graphics = 256;
    int battery = 10;        // the top-level member, the one in effect
    int nestedBattery = 0;   // deviceHardware's own member
    Profile onRam{}, onGraphics{}, onBattery{};
};

std::string EntryJson(const Entry& e);
std::string Document(const std::string& platform, const std::vector<Entry>& android,
                     const std::vector<Entry>& ios = {});

class DeviceSettingsTest : public testing_support::EngineTest {
protected:
    DeviceSettingsTest();

    // The device: OS text, system and graphics memory in MB, battery 0..1.
    void Device(const std::string& os, int ram, int graphics, float battery);
    // Log lines written since the last call.
    std::vector<std::string> TakeLog();

    DeviceSettingsManager* manager = nullptr;
    KeyRecordingAnalytics* analytics = nullptr;
    std::vector<std::string> log;
};

}  // namespace device_test
