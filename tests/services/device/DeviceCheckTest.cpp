/*
 * Checks which profiles a settings document applies to a simulated device. Each table case
 * describes the device, hands the document to GetJson, which reads it and runs the check at once,
 * and compares three results: the ad flags, the analytics keys and the log lines. The device must
 * therefore be set up before GetJson is called. The single tests after the table cover the
 * remembered current entry, the low-memory warning, a missing analytics manager and empty text.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "DeviceSettingsFixture.h"
#include "platform/core/Object.h"

namespace device_test {
namespace {

using engine::Object;

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct CheckCase {
    const char* name;
    // The full system string; an entry matches when its searched name occurs in it, as "Android OS
    // 8.1" does in "Android OS 8.1.0 / API-27".
    std::string os;
    // Android counts memory equal to the threshold as short, iOS only memory below it: with a
    // threshold of 2048, Android is short at 2048 and sound at 2049, iOS is sound at 2048 and
    // short at 2047.
    int ram;
    // The same split as for memory: at a threshold of 512, Android is short with 512, while iOS is
    // sound with 512 and short with 511.
    int graphics;
    // A fraction of full charge, set against a threshold in percent: with 20, a level of 0.2 is
    // low and 0.3 is not. A negative level means no battery and is never low, whereas 0 is low
    // even at a threshold of 0.
    float battery;
    std::string document;
    Flags expected;
    // Analytics keys in order, one for each shortage found, repeats included. They end with the
    // measured value, not the threshold: 2048 against a limit of 4096 gives RAM_2048.
    std::vector<std::string> keys;
    std::vector<std::string> lines;  // the check's own log lines, in order
};

// GoogleTest finds this overload by argument-dependent lookup and names the case in its messages
// instead of dumping the whole struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

const std::string kAndroid81 = "Android OS 8.1.0 / API-27 (OPM1.171019.026)";
const std::string kAndroid11 = "Android OS 11 / API-30 (RP1A.200720.012)";
const std::string kIos14 = "iPhone OS 14.4";

std::string Detected(const std::string& os) { return "========== " + os + " Detected ============="; }
// The label depends on the entry: a named Android entry logs its searched name, such as "Android
// OS 8.1", a named iOS entry its enum name, such as "IOS_14", and an Any entry logs "Any".
std::string LowRam(const std::string& os) { return "========== " + os + " Has low Ram than threshold ============="; }
std::string LowGraphics(const std::string& os)
{
    return "========== " + os + " Has low Graphics than threshold =============";
}
std::string LowBattery(const std::string& os)
{
    return "========== " + os + " Has low Battery than threshold =============";
}

// The first argument is the low-end flag, the second the limit flag. Both constants stand above
// kCases because the table copies them, and objects in one source file are initialised in the
// order of their definitions.
const Flags kLowEndFlags = FlagsWith(true, false, LowEndSwitches());
const Flags kLimitFlags = FlagsWith(false, true, LimitSwitches());

// Named entries are tried first, and Any entries count only if those found no shortage, wherever
// they stand in the list. Each shortage applies its profile in turn. The two device flags take the
// values of the last profile, but switches copied by an earlier one stay: low memory with kLowEnd
// followed by low graphics with an empty profile ends with both flags off and the low-end switches
// still set. If one profile sets both flags, the limit switches win. The battery threshold beside
// the hardware block counts, not the one nested inside it.
const CheckCase kCases[] = {
    {"AndroidMemoryAtTheThresholdIsShort", kAndroid81, 2048, 1024, 0.8f,
     Document("Android", {{.os = "Android_8_1", .ram = 2048, .onRam = kLowEnd}}), kLowEndFlags,
     {"LOW_RAM_OS_Android OS 8.1_RAM_2048"}, {Detected("Android OS 8.1"), LowRam("Android OS 8.1")}},
    {"AndroidMemoryAboveTheThresholdIsSound", kAndroid81, 2049, 1024, 0.8f,
     Document("Android", {{.os = "Android_8_1", .ram = 2048, .onRam = kLowEnd}}), DefaultFlags(), {},
     {Detected("Android OS 8.1")}},
    {"IosMemoryAtTheThresholdIsSound", kIos14, 2048, 512, 0.8f,
     Document("Ios", {}, {{.os = "IOS_14", .ram = 2048, .graphics = 512, .onRam = kLowEnd, .onGraphics = kLimit}}),
     DefaultFlags(), {}, {Detected("iPhone OS 14")}},
    {"IosMemoryBelowTheThresholdIsShort", kIos14, 2047, 511, 0.8f,
     Document("Ios", {}, {{.os = "IOS_14", .ram = 2048, .graphics = 512, .onRam = kLowEnd, .onGraphics = kLimit}}),
     FlagsWith(false, true, LimitSwitches()),
     {"LOW_RAM_OS_IOS_14_RAM_2047", "LOW_GRAPHICS_OS_IOS_14_GRAPHICS_MEMORY_511"},
     {Detected("iPhone OS 14"), LowRam("IOS_14"), LowGraphics("IOS_14")}},
    {"AndroidGraphicsAtTheThresholdIsShort", kAndroid81, 4096, 512, 0.8f,
     Document("Android", {{.os = "Android_8_1", .graphics = 512, .onGraphics = kLimit}}), kLimitFlags,
     {"LOW_GRAPHICS_OS_Android OS 8.1_GRAPHICS_MEMORY_512"}, {Detected("Android OS 8.1"), LowGraphics("Android OS 8.1")}},
    {"TheTopLevelBatteryThresholdIsTheOneInEffect", kAndroid81, 4096, 1024, 0.15f,
     Document("Android", {{.os = "Android_8_1", .battery = 20, .nestedBattery = 50, .onBattery = kLimit}}), kLimitFlags,
     {"LOW_BATTERY_OS_Android OS 8.1_BATTERY_0.15"}, {Detected("Android OS 8.1"), LowBattery("Android OS 8.1")}},
    {"TheNestedBatteryThresholdHasNoEffect", kAndroid81, 4096, 1024, 0.3f,
     Document("Android", {{.os = "Android_8_1", .battery = 20, .nestedBattery = 50, .onBattery = kLimit}}),
     DefaultFlags(), {}, {Detected("Android OS 8.1")}},
    {"ABatteryAtTheThresholdIsLow", kAndroid81, 4096, 1024, 0.2f,
     Document("Android", {{.os = "Android_8_1", .battery = 20, .onBattery = kLimit}}), kLimitFlags,
     {"LOW_BATTERY_OS_Android OS 8.1_BATTERY_0.2"}, {Detected("Android OS 8.1"), LowBattery("Android OS 8.1")}},
    {"ADeviceWithoutABatteryIsNeverLowOnIt", kAndroid81, 4096, 1024, -1.0f,
     Document("Android", {{.os = "Android_8_1", .battery = 20, .onBattery = kLowEnd}}), DefaultFlags(), {},
     {Detected("Android OS 8.1")}},
    {"AnEmptyBatteryIsLow", kAndroid81, 4096, 1024, 0.0f,
     Document("Android", {{.os = "Android_8_1", .battery = 0, .onBattery = kLowEnd}}), kLowEndFlags,
     {"LOW_BATTERY_OS_Android OS 8.1_BATTERY_0"}, {Detected("Android OS 8.1"), LowBattery("Android OS 8.1")}},
    {"AnyEntriesApplyWhenTheNamedOnesFoundNoShortage", kAndroid11, 4096, 1024, 0.8f,
     Document("Android", {{.os = "Android_11", .ram = 2048, .onRam = kLowEnd}, {.os = "Any", .ram = 8192, .onRam = kLimit}}),
     kLimitFlags, {"LOW_RAM_OS_Any_RAM_4096"}, {Detected("Android OS 11"), LowRam("Any")}},
    {"AnyEntriesAreIgnoredOnceANamedOneFoundAShortage", kAndroid11, 2048, 300, 0.8f,
     Document("Android",
              {{.os = "Any", .graphics = 512, .onGraphics = kLimit}, {.os = "Android_11", .ram = 2048, .onRam = kLowEnd}}),
     kLowEndFlags, {"LOW_RAM_OS_Android OS 11_RAM_2048"}, {Detected("Android OS 11"), LowRam("Android OS 11")}},
    {"AnyEntriesAloneApplyWhenNoNameMatches", kAndroid81, 1024, 1024, 0.8f,
     Document("Android", {{.os = "Android_9_0", .ram = 4096, .onRam = kLimit}, {.os = "Any", .ram = 1024, .onRam = kLowEnd}}),
     kLowEndFlags, {"LOW_RAM_OS_Any_RAM_1024"}, {LowRam("Any")}},
    {"NoMatchAndNoAnyEntryChangesNothing", kAndroid81, 512, 128, 0.0f,
     Document("Android", {{.os = "Android_10", .ram = 4096, .graphics = 4096, .battery = 100, .onRam = kLowEnd}}),
     DefaultFlags(), {}, {}},
    {"EveryMatchingEntryIsChecked", kAndroid81, 2048, 1024, 0.8f,
     Document("Android", {{.os = "Android_8_1", .ram = 4096, .onRam = kLowEnd}, {.os = "Android_8_1", .ram = 4096, .onRam = kLimit}}),
     kLimitFlags, {"LOW_RAM_OS_Android OS 8.1_RAM_2048", "LOW_RAM_OS_Android OS 8.1_RAM_2048"},
     {Detected("Android OS 8.1"), LowRam("Android OS 8.1"), Detected("Android OS 8.1"), LowRam("Android OS 8.1")}},
    {"TheLastProfileDecidesButSwitchesOnceCopiedStay", kAndroid81, 2048, 512, 0.8f,
     Document("Android", {{.os = "Android_8_1", .ram = 2048, .graphics = 512, .onRam = kLowEnd, .onGraphics = {}}}),
     FlagsWith(false, false, LowEndSwitches()),
     {"LOW_RAM_OS_Android OS 8.1_RAM_2048", "LOW_GRAPHICS_OS_Android OS 8.1_GRAPHICS_MEMORY_512"},
     {Detected("Android OS 8.1"), LowRam("Android OS 8.1"), LowGraphics("Android OS 8.1")}},
    {"ALimitingProfileWinsOverALowEndOneAppliedWithIt", kAndroid81, 2048, 1024, 0.8f,
     Document("Android", {{.os = "Android_8_1", .ram = 2048, .onRam = {true, true}}}), FlagsWith(true, true, LimitSwitches()),
     {"LOW_RAM_OS_Android OS 8.1_RAM_2048"}, {Detected("Android OS 8.1"), LowRam("Android OS 8.1")}},
    {"AnIosDocumentOnAnAndroidDeviceMatchesOnlyAnyEntries", kAndroid81, 2048, 1024, 0.8f,
     Document("Ios", {{.os = "Android_8_1", .ram = 4096, .onRam = kLimit}},
              {{.os = "IOS_14", .ram = 4096, .onRam = kLimit}, {.os = "Any", .ram = 4096, .onRam = kLowEnd}}),
     kLowEndFlags, {"LOW_RAM_OS_Any_RAM_2048"}, {Detected(""), LowRam("Any")}},
    {"AnAndroidDocumentWithoutAndroidEntriesChangesNothing", kAndroid81, 512, 128, 0.0f,
     Document("Android", {}, {{.os = "Any", .ram = 4096, .onRam = kLowEnd}}), DefaultFlags(), {}, {}},
};

class DeviceCheckTest : public DeviceSettingsTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(DeviceCheckTest, AppliesTheProfilesOfTheShortagesFound)
{
    const CheckCase& c = GetParam();
    Device(c.os, c.ram, c.graphics, c.battery);
    // Discards what was logged so far, so that only the check's own lines are compared below.
    TakeLog();
    manager->GetJson(c.document);
    EXPECT_EQ(Flags::Read(), c.expected);
    EXPECT_THAT(analytics->keys, ElementsAreArray(c.keys));
    EXPECT_THAT(TakeLog(), ElementsAreArray(c.lines));
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceCheckTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceSettingsTest, TheSelectedEntriesAreKeptAsTheCurrentDevices)
{
    Device(kAndroid81, 4096, 1024, 0.8f);
    // No shortage is possible, as the device's 4096 exceeds each memory threshold. The values 1000
    // to 1002 merely mark which entry was kept.
    manager->GetJson(Document("Android", {{.os = "Android_8_1", .ram = 1000}, {.os = "Android_8_1", .ram = 1001},
                                          {.os = "Android_9_0", .ram = 1002}}));
    ASSERT_TRUE(manager->currentAndroidDevice.has_value());
    EXPECT_EQ(manager->currentAndroidDevice->deviceHardware.threshold_SystemMemory, 1001) << "the last match";
    EXPECT_FALSE(manager->currentIosDevice.has_value());

    Device(kIos14, 4096, 1024, 0.8f);
    manager->GetJson(Document("Ios", {}, {{.os = "IOS_14", .ram = 2000}, {.os = "IOS_15", .ram = 2001}}));
    ASSERT_TRUE(manager->currentIosDevice.has_value());
    EXPECT_EQ(manager->currentIosDevice->os, IOSOS::IOS_14);
}

TEST_F(DeviceSettingsTest, WithoutAnAnalyticsManagerTheCheckStillAppliesProfiles)
{
    // Destroyed immediately, since the check below has to run with the static instance already
    // cleared.
    Object::DestroyImmediate(analytics);
    ASSERT_FALSE(TrelixAnalysisManager::instance);
    Device(kAndroid81, 2048, 1024, 0.8f);
    manager->GetJson(Document("Android", {{.os = "Android_8_1", .ram = 2048, .onRam = kLowEnd}}));
    EXPECT_EQ(Flags::Read(), kLowEndFlags);
}

TEST_F(DeviceSettingsTest, TheLowMemoryWarningCopiesItsSwitchesAndReportsTheCurrentAndroidEntry)
{
    Device(kAndroid81, 2048, 1024, 0.8f);
    manager->GetJson(Document("Android", {{.os = "Android_8_1", .ram = 2048, .onRam = kLowEnd}}));
    // The check has already reported the memory shortage; clearing leaves only the key sent by the
    // warning.
    analytics->keys.clear();

    manager->ApplyLowMemorySettings();
    EXPECT_EQ(Flags::Read(), FlagsWith(true, false, LowMemorySwitches())) << "low-end and limit stay as they were";
    // The warning reports the entry's enum name, Android_8_1, where the check uses the searched
    // name, Android OS 8.1.
    EXPECT_THAT(analytics->keys, ElementsAreArray({"LOW_MEMORY_OS_Android_8_1"}));
}

TEST_F(DeviceSettingsTest, TheLowMemoryWarningWithoutACurrentAndroidEntryReportsNothing)
{
    manager->GetJson(Document("Ios", {}, {{.os = "IOS_11"}}));
    // The switches are copied even without a current Android entry; only the report depends on
    // one.
    manager->ApplyLowMemorySettings();
    EXPECT_EQ(Flags::Read(), FlagsWith(false, false, LowMemorySwitches()));
    EXPECT_THAT(analytics->keys, IsEmpty());
}

TEST_F(DeviceSettingsTest, ATemplateWithoutLowMemorySwitchesLeavesTheFlagsOnTheWarning)
{
    // No document has been read, so the optional low-memory set is absent, which differs from a
    // set with every switch off: nothing is copied.
    manager->ApplyLowMemorySettings();
    EXPECT_EQ(Flags::Read(), DefaultFlags());

    manager->deviceSettings.lowMemorySettings = LimitSwitches();
    manager->ApplyLowMemorySettings();
    EXPECT_EQ(Flags::Read(), FlagsWith(false, false, LimitSwitches())) << "a configured set applies";
}

TEST_F(DeviceSettingsTest, EmptyTextChangesNothingAndRunsNoCheck)
{
    // With this entry and so weak a device, a check would log a shortage. The empty log thus
    // proves that none ran, which the flags alone could not, because the entry's profile is empty.
    manager->deviceSettings.androidSettings = {{AndroidOS::Any, {}}};
    Device(kAndroid81, 100, 100, 0.0f);
    const DeviceSettings before = manager->deviceSettings;
    TakeLog();
    manager->GetJson("");
    EXPECT_EQ(manager->deviceSettings, before);
    EXPECT_EQ(Flags::Read(), DefaultFlags());
    EXPECT_THAT(TakeLog(), IsEmpty());
}

}  // namespace
}  // namespace device_test
