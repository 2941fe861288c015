/*
 * Covers the text form of the device settings in both directions: what saving writes, what reading
 * accepts, fills in, skips or rejects, and how system names map to enum values. The manager has
 * two ways to read text: GetJson also runs the device check, GetJsonText only replaces the
 * settings. A malformed document is rejected as a whole and leaves settings and flags alone, while
 * an entry with an unknown system name is dropped by itself. Tests without the fixture call the
 * JSON reader or the name functions directly.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "DeviceSettingsFixture.h"
#include "services/device/DeviceSettingsJson.h"

namespace device_test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

DeviceSettings SampleSettings()
{
    DeviceSettings s;
    s.platform = DeviceType::Ios;
    AndroidDevice a;
    a.os = AndroidOS::Android_7_1;
    // In order: memory threshold and its profile, graphics threshold and its profile, battery
    // threshold and its profile, each profile being low-end then limit. The six thresholds used in
    // this function all differ, so a mixed-up member breaks the comparison.
    a.deviceHardware = {3000, {true, false}, 700, {false, true}, 35, {true, true}};
    s.androidSettings = {a, {AndroidOS::Any, {}}};
    IOSDevice i;
    i.os = IOSOS::IOS_15;
    i.deviceHardware = {1500, {false, true}, 300, {true, false}, 5, {false, false}};
    s.iosSettings = {i};
    s.lowEndDeviceSettings = LowEndSwitches();
    s.limitadsettings = LimitSwitches();
    // Must be set for the round trip to compare equal: a read document always carries a low-memory
    // set, so an absent one would come back present.
    s.lowMemorySettings = LowMemorySwitches();
    return s;
}

TEST_F(DeviceSettingsTest, SavingWritesTheMembersInOrderWithoutWhiteSpaceAndLogsTheText)
{
    DeviceSettings s;
    s.androidSettings = {{AndroidOS::Android_8_1, {2048, {true, false}, 512, {}, 15, {false, true}}}};
    s.lowMemorySettings = LowMemorySwitches();
    TakeLog();
    const std::string text = manager->SaveJson(s);
    // Profiles and switch sets left at their defaults are still written out in full, with each
    // member false.
    const std::string off = R"({"lowEndDevice":false,"limitAds":false})";
    const std::string none =
        R"({"banner":false,"adaptiveBanner":false,"native":false,"staticAd":false,"interstitialAd":false,)"
        R"("RewardedAd":false,"RewardedInterstitialAd":false,"appOpenAd":false})";
    const std::string appOpen =
        R"({"banner":false,"adaptiveBanner":false,"native":false,"staticAd":false,"interstitialAd":false,)"
        R"("RewardedAd":false,"RewardedInterstitialAd":false,"appOpenAd":true})";
    // The single battery threshold of 15 is written twice, inside deviceHardware and beside it,
    // and the outer one counts on reading. The uneven capitals in the member names, as in
    // onlowGraphicsMemorySettings and limitadsettings, are part of the format; changing one here
    // or in the writer breaks the match.
    EXPECT_EQ(text, R"({"platform":"Android","androidSettings":[{"os":"Android_8_1","deviceHardware":{)"
                    R"("threshold_SystemMemory":2048,"onLowMemorySettings":{"lowEndDevice":true,"limitAds":false},)"
                    R"("threshold_GraphicsMemory":512,"onlowGraphicsMemorySettings":)" +
                        off + R"(,"threshold_BatteryLevel":15,)"
                              R"("onLowBatterySettings":{"lowEndDevice":false,"limitAds":true}},)"
                              R"("threshold_BatteryLevel":15}],"iosSettings":[],"lowEndDeviceSettings":)" +
                        none + R"(,"limitadsettings":)" + none + R"(,"lowMemorySettings":)" + appOpen + "}");
    // The text and its closing marker form one log entry with a line break inside, not two
    // entries.
    EXPECT_THAT(TakeLog(), ElementsAre("Json String: " + text + "\n ============= Json Ends here =============="));
}

TEST_F(DeviceSettingsTest, ASavedDocumentReadsBackToTheSameSettingsWithoutACheck)
{
    const DeviceSettings original = SampleSettings();
    const std::string text = manager->SaveJson(original);
    Device("iPhone OS 15.1", 100, 100, 0.0f);  // short of everything, were it checked
    TakeLog();
    manager->GetJsonText(text);
    EXPECT_EQ(manager->deviceSettings, original);
    EXPECT_EQ(Flags::Read(), DefaultFlags());
    // The line names only the first Android entry, though the sample holds a second one. A check
    // would have added lines of its own.
    EXPECT_THAT(TakeLog(), ElementsAre("Device settings are: Android_7_1"));
}

TEST_F(DeviceSettingsTest, ReadingTextWithoutAndroidEntriesLogsNothing)
{
    // The platform has to change, which shows that the text was read although nothing was logged.
    manager->GetJsonText(R"({"platform":"Ios"})");
    EXPECT_EQ(manager->deviceSettings.platform, DeviceType::Ios);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST(DeviceSettingsJsonTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored)
{
    // Unknown members appear at the top level, in an entry and in a switch set, and the second
    // entry gives only part of its hardware block.
    auto doc = DeviceSettingsJson::Read(
        R"({"extra":{"deep":[1,2,{"x":null}]},"androidSettings":[{"os":"Any","comment":"x"},)"
        R"({"os":"Android_5_0","deviceHardware":{"threshold_GraphicsMemory":128,"onLowBatterySettings":{"limitAds":true}}}],)"
        R"("limitadsettings":{"native":true,"unknown":false}})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->platform, "Android");
    ASSERT_EQ(doc->androidSettings.size(), 2u);
    EXPECT_EQ(doc->androidSettings[0].deviceHardware, DeviceHardwareSettings{});
    EXPECT_EQ(doc->androidSettings[0].threshold_BatteryLevel, 20);
    const DeviceHardwareSettings& h = doc->androidSettings[1].deviceHardware;
    // Defaults are filled in member by member: the block names only the graphics threshold and one
    // battery switch, so memory keeps its 2048.
    EXPECT_EQ(h.threshold_SystemMemory, 2048);
    EXPECT_EQ(h.threshold_GraphicsMemory, 128);
    EXPECT_EQ(h.onLowBatterySettings, (DeviceLowMemorySettings{false, true}));
    EXPECT_THAT(doc->iosSettings, IsEmpty());
    AdsControl nativeOnly;
    nativeOnly.native = true;
    EXPECT_EQ(doc->limitadsettings, nativeOnly);
    EXPECT_EQ(doc->lowMemorySettings, AdsControl{});

    // The document form keeps both battery thresholds; the conversion leaves one, taken from the
    // entry's top level.
    auto settings = doc->ToSettings();
    ASSERT_TRUE(settings);
    ASSERT_EQ(settings->androidSettings.size(), 2u);
    EXPECT_EQ(settings->androidSettings[0].deviceHardware.threshold_BatteryLevel, 20)
        << "the top-level default replaces the nested one";
    // The text had no such set, so this one has every switch off. A later low-memory warning will
    // copy it and clear the switches, whereas an absent set would leave them untouched.
    EXPECT_TRUE(settings->lowMemorySettings.has_value()) << "a read document always carries a low-memory set";
}

TEST(DeviceSettingsJsonTest, WholeNumbersWrittenAsDecimalsAreIntegers)
{
    // 3.5e1 is 35 and 2048.0 is 2048. What counts is the value, not the notation; a real fraction
    // such as 20.5 is rejected in the table below.
    auto doc = DeviceSettingsJson::Read(R"({"androidSettings":[{"os":"Any","threshold_BatteryLevel":3.5e1,)"
                                        R"("deviceHardware":{"threshold_SystemMemory":2048.0}}]})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->androidSettings[0].threshold_BatteryLevel, 35);
    EXPECT_EQ(doc->androidSettings[0].deviceHardware.threshold_SystemMemory, 2048);
}

struct RejectedCase {
    const char* name;
    std::string text;
    const char* why;  // part of the logged reason
};

// Prints only the name, which also keeps the text with 100000 nested brackets out of the test
// output.
void PrintTo(const RejectedCase& c, std::ostream* os) { *os << c.name; }

// Repeats open and close depth times around inner: depth 2 with square brackets and nothing inside
// gives [[]].
std::string Nested(int depth, const std::string& open, const std::string& close, const std::string& inner)
{
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += inner;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

// Reasons for a wrong member carry its path, with list positions counted from 0, so the second iOS
// entry is iosSettings[1]. Integers must fit 32 signed bits: 2147483648 is one above the largest
// and -2147483649 one below the smallest. Nesting is limited too, even inside a member that would
// otherwise be ignored: 40 levels of objects are refused there, and 100000 arrays must end in an
// ordinary rejection rather than exhaust the stack. Names are case-sensitive, so "android" is no
// platform.
const RejectedCase kRejected[] = {
    {"Truncated", R"({"platform":"Android","androidSettings":[{"os":"Any","deviceHardware":{"threshold_Sys)", "not JSON"},
    {"TruncatedAfterAValue", R"({"platform":"Android")", "not JSON"},
    {"OnlyWhiteSpace", "  \n\t", "not JSON"},
    {"TrailingGarbage", R"({"platform":"Android"} x)", "not JSON"},
    {"NotAnObject", R"(["Android"])", "no JSON object"},
    {"PlatformNotAString", R"({"platform":0})", "platform: expected a string"},
    {"PlatformNotAName", R"({"platform":"Windows"})", "neither Android nor Ios"},
    {"PlatformInTheWrongCase", R"({"platform":"android"})", "neither Android nor Ios"},
    {"ListNotAnArray", R"({"androidSettings":{"os":"Any"}})", "androidSettings: expected an array"},
    {"EntryNotAnObject", R"({"iosSettings":[{"os":"Any"},"IOS_14"]})", "iosSettings[1]: expected an object"},
    {"OsNotAString", R"({"androidSettings":[{"os":7}]})", "androidSettings[0].os: expected a string"},
    {"ThresholdAsText", R"({"androidSettings":[{"os":"Any","deviceHardware":{"threshold_SystemMemory":"2048"}}]})",
     "androidSettings[0].deviceHardware.threshold_SystemMemory: expected an integer"},
    {"FractionalThreshold", R"({"androidSettings":[{"os":"Any","threshold_BatteryLevel":20.5}]})",
     "threshold_BatteryLevel: expected an integer"},
    {"ProfileNotAnObject", R"({"androidSettings":[{"os":"Any","deviceHardware":{"onLowMemorySettings":true}}]})",
     "onLowMemorySettings: expected an object"},
    {"SwitchAsNumber", R"({"lowMemorySettings":{"banner":1}})", "lowMemorySettings.banner: expected true or false"},
    {"SwitchAsNull", R"({"limitadsettings":{"native":null}})", "limitadsettings.native: expected true or false"},
    {"HugeInteger", R"({"androidSettings":[{"os":"Any","deviceHardware":{"threshold_SystemMemory":99999999999999999999999}}]})",
     "threshold_SystemMemory"},
    {"IntegerJustPastThirtyTwoBits", R"({"androidSettings":[{"os":"Any","threshold_BatteryLevel":2147483648}]})",
     "integer out of range"},
    {"NegativeIntegerPastThirtyTwoBits", R"({"iosSettings":[{"os":"Any","threshold_BatteryLevel":-2147483649}]})",
     "integer out of range"},
    {"HugeExponent", R"({"androidSettings":[{"os":"Any","threshold_BatteryLevel":1e400}]})", ""},
    {"DeepArrays", Nested(100000, "[", "]", ""), "not JSON"},
    {"DeepObjectsInAnUnknownMember", R"({"platform":"Android","x":)" + Nested(40, R"({"a":)", "}", "1") + "}",
     "not JSON"},
    {"ControlCharacterInAString", std::string(R"({"platform":"And)") + '\x01' + R"(roid"})", "not JSON"},
    {"InvalidUtf8", std::string(R"({"platform":")") + "\xff\xfe" + R"("})", "not JSON"},
};

class RejectedDocumentTest : public DeviceSettingsTest, public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(RejectedDocumentTest, LeavesSettingsAndFlagsAsTheyWereAndLogsWhy)
{
    // A first document classes the device low-end; the rejected one would have classed it limited.
    Device("Android OS 8.1.0", 2048, 1024, 0.8f);
    // Moves the flags away from their defaults, so that flags left alone can be told from flags
    // reset.
    manager->GetJson(Document("Android", {{.os = "Android_8_1", .ram = 2048, .onRam = kLowEnd}}));
    const DeviceSettings before = manager->deviceSettings;
    const Flags flags = Flags::Read();
    // The device is now short by the settings still in force. A check run after the rejection
    // would add log lines and fail the count of one below.
    Device("Android OS 8.1.0", 100, 100, 0.0f);
    TakeLog();

    manager->GetJson(GetParam().text);
    EXPECT_EQ(manager->deviceSettings, before);
    EXPECT_EQ(Flags::Read(), flags);
    // Kept in a variable because TakeLog also empties the log; the size is asserted before the
    // first line is accessed.
    auto lines = TakeLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], StartsWith("Device settings document rejected"));
    EXPECT_THAT(lines[0], HasSubstr(GetParam().why));

    // Reading without a check has to reject the same text in the same way, again with a single
    // line.
    manager->GetJsonText(GetParam().text);
    EXPECT_EQ(manager->deviceSettings, before);
    EXPECT_EQ(TakeLog().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Documents, RejectedDocumentTest, ::testing::ValuesIn(kRejected),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceSettingsTest, AnEntryWithAnUnknownSystemNameIsSkippedAndTheRestApplies)
{
    Device("Android OS 8.1.0", 2048, 1024, 0.8f);
    // Android_13 is no known name, and IOS_14 is valid only in the iOS list. Both carry the limit
    // profile, which would show in the flags if either entry were applied.
    manager->GetJson(Document("Android", {{.os = "Android_13", .ram = 4096, .onRam = kLimit},
                                          {.os = "IOS_14", .ram = 4096, .onRam = kLimit},
                                          {.os = "Android_8_1", .ram = 2048, .onRam = kLowEnd}}));
    ASSERT_EQ(manager->deviceSettings.androidSettings.size(), 1u);
    EXPECT_EQ(manager->deviceSettings.androidSettings[0].os, AndroidOS::Android_8_1);
    EXPECT_EQ(Flags::Read(), FlagsWith(true, false, LowEndSwitches()));
    auto lines = TakeLog();
    // At least two, because the check of the remaining entry logs its own lines after the skip
    // messages. The index in each message is the position in the document, not among the entries
    // kept.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(lines[0], AllOf(StartsWith("Device settings entry skipped"), HasSubstr("androidSettings[0]"),
                                HasSubstr("Android_13")));
    EXPECT_THAT(lines[1], AllOf(HasSubstr("androidSettings[1]"), HasSubstr("IOS_14")));
}

TEST_F(DeviceSettingsTest, AnEntryWithoutASystemNameIsSkipped)
{
    // A missing name is not taken as Any: with so high a threshold, such an entry would log a
    // memory shortage, and there would be more than one line.
    manager->GetJson(R"({"androidSettings":[{"deviceHardware":{"threshold_SystemMemory":99999}}]})");
    EXPECT_THAT(manager->deviceSettings.androidSettings, IsEmpty());
    EXPECT_EQ(Flags::Read(), DefaultFlags());
    auto lines = TakeLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], StartsWith("Device settings entry skipped"));
}

TEST(DeviceSettingsNamesTest, EveryValueRoundTripsByNameAndValuesOutsideHaveNoSearchedName)
{
    // The Android values run from 0 to 11, which makes 12 the first one outside; the iOS values
    // below run from 0 to 5.
    for (int v = 0; v <= 11; ++v) {
        auto os = static_cast<AndroidOS>(v);
        EXPECT_EQ(ParseAndroidOS(EnumName(os)), os) << v;
    }
    for (int v = 0; v <= 5; ++v) {
        auto os = static_cast<IOSOS>(v);
        EXPECT_EQ(ParseIOSOS(EnumName(os)), os) << v;
    }
    // Any has no searched name, so an empty result means either Any or a value outside the enum.
    EXPECT_EQ(SearchedName(AndroidOS::Any), "");
    // The underscore between version numbers becomes a dot, as in 5_0 to 5.0; from 10 on the name
    // has a single number and no dot.
    EXPECT_EQ(SearchedName(AndroidOS::Android_5_0), "Android OS 5.0");
    EXPECT_EQ(SearchedName(AndroidOS::Android_10), "Android OS 10");
    EXPECT_EQ(SearchedName(AndroidOS::Android_12), "Android OS 12");
    EXPECT_EQ(SearchedName(IOSOS::IOS_11), "iPhone OS 11");
    EXPECT_EQ(SearchedName(static_cast<AndroidOS>(12)), "");
    EXPECT_EQ(SearchedName(static_cast<IOSOS>(-1)), "");
    // A value outside the enum is named by its number, but parsing refuses that number, so it
    // cannot come back as an entry's system.
    EXPECT_EQ(EnumName(static_cast<AndroidOS>(12)), "12");
    EXPECT_FALSE(ParseAndroidOS("12"));
    // Each parser knows only its own platform's names, which is why an entry in the wrong list is
    // skipped.
    EXPECT_FALSE(ParseIOSOS("Android_8_1"));
}

}  // namespace
}  // namespace device_test
