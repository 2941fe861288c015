/*
 * Checks where device data comes from and how it is layered. DeviceProfile::FromMachine reads
 * system files, here from a fake tree; ApplyOverrides lays the "device" settings object over a
 * profile, keeping the old value and logging a warning for each bad member. The DeviceSystem tests
 * then read the result through Screen and SystemInfo, including after a change of screen size. The
 * last test covers the text names of screen orientations.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DeviceProfile.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemInfo.h"
#include "support/EngineTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A fake machine: /proc, /sys and /etc files under the test's data directory.
class FakeMachine : public testing_support::EngineTest {
protected:
    // Passed to FromMachine as the root, so that proc, sys and etc are looked up below it and not
    // on the real machine.
    fs::path root() const { return dataDir() / "machine"; }
    // Creates missing folders and replaces a file that is already there, which lets a test change
    // a value between two reads.
    void Put(const std::string& relative, const std::string& text)
    {
        fs::path p = root() / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
};

TEST_F(FakeMachine, ReadsMemoryBatteryModelAndGraphicsMemory)
{
    // MemTotal is not the first line, so it has to be found by name. 3072000 kB / 1024 gives 3000
    // MB.
    Put("proc/meminfo", "MemFree:  100 kB\nMemTotal:       3072000 kB\nSwapTotal: 0 kB\n");
    Put("sys/class/power_supply/AC/type", "Mains\n");
    // The mains supply also has a capacity, so the type file must decide which supply is the
    // battery: 42 gives 0.42, not 1.0.
    Put("sys/class/power_supply/AC/capacity", "100\n");
    Put("sys/class/power_supply/BAT0/type", "Battery\n");
    Put("sys/class/power_supply/BAT0/capacity", "42\n");
    // The file holds bytes: 2147483648 / 1048576 = 2048 MB. The number is one above the largest
    // signed 32-bit value, so it needs a wider type while being read.
    Put("sys/class/drm/card0/device/mem_info_vram_total", "2147483648\n");
    Put("sys/class/dmi/id/product_name", "ThinkBox 3\n");
    DeviceProfile p = DeviceProfile::FromMachine(root());
    EXPECT_EQ(p.systemMemoryMB, 3000);
    EXPECT_FLOAT_EQ(p.batteryLevel, 0.42f);
    EXPECT_EQ(p.graphicsMemoryMB, 2048);
    EXPECT_EQ(p.deviceModel, "ThinkBox 3");
    EXPECT_FALSE(p.operatingSystem.empty());
}

TEST_F(FakeMachine, AMachineWithoutBatteryReportsUnknownCharge)
{
    Put("sys/class/power_supply/AC/type", "Mains\n");
    Put("sys/class/power_supply/BAT1/type", "Battery\n");
    // A capacity that is not a number counts as unknown, reported as -1, the same as having no
    // battery or no such directory at all.
    Put("sys/class/power_supply/BAT1/capacity", "full\n");
    EXPECT_EQ(DeviceProfile::FromMachine(root()).batteryLevel, -1.0f);
    EXPECT_EQ(DeviceProfile::FromMachine(dataDir() / "nothing-here").batteryLevel, -1.0f);
}

TEST_F(FakeMachine, TheUniqueIdentifierIsStableAndDoesNotRevealTheMachineId)
{
    Put("etc/machine-id", "0123456789abcdef0123456789abcdef\n");
    std::string first = DeviceProfile::FromMachine(root()).deviceUniqueIdentifier;
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(DeviceProfile::FromMachine(root()).deviceUniqueIdentifier, first);
    // The identifier has 16 characters, half the length of the machine id, so a plain cut would
    // pass the size check. This line rules that out.
    EXPECT_EQ(first.find("0123456789abcdef"), std::string::npos);
    Put("etc/machine-id", "fedcba9876543210fedcba9876543210\n");
    // A different machine id must give a different identifier, so a constant would fail here.
    EXPECT_NE(DeviceProfile::FromMachine(root()).deviceUniqueIdentifier, first);
}

// Uses a default-constructed profile with no engine and no machine read, so these are the values
// that stay when nothing else supplies them.
TEST(DeviceProfileDefaults, AHeadlessScreenIsALandscapeDesktopWindow)
{
    DeviceProfile p;
    EXPECT_EQ(p.width, 1280);
    EXPECT_EQ(p.height, 720);
    EXPECT_EQ(p.dpi, 96.0f);
    EXPECT_EQ(p.platform, "LinuxPlayer");
    EXPECT_FALSE(p.isMobilePlatform());
    EXPECT_EQ(p.EffectiveOrientation(), Screen::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(p.EffectiveSafeArea(), Rect(0, 0, 1280, 720));
}

// One case for ApplyOverrides: the JSON to apply, a check on the resulting profile, and the exact
// number of warnings expected.
struct Override {
    const char* name;
    const char* json;  // the "device" object
    std::function<void(const DeviceProfile&)> check;
    int warnings;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const Override& o, std::ostream* os) { *os << o.name; }

class DeviceOverrides : public testing_support::EngineTest, public ::testing::WithParamInterface<Override> {};

TEST_P(DeviceOverrides, ApplyWhatIsValidAndWarnAboutTheRest)
{
    int warnings = 0;
    engine().log().AddListener([&](const std::string&, LogType type) { warnings += type == LogType::Warning; });
    auto device = JsonValue::Parse(GetParam().json);
    // Stops the test on malformed JSON, because the optional is dereferenced further down.
    ASSERT_TRUE(device.has_value());
    DeviceProfile p;
    // These stand for values read from the machine. They differ from the JSON values, so a kept
    // value can be told from an applied one.
    p.systemMemoryMB = 8000;
    p.graphicsMemoryMB = 1024;
    p.operatingSystem = "Linux";
    p.ApplyOverrides(*device);
    GetParam().check(p);
    EXPECT_EQ(warnings, GetParam().warnings);
}

std::vector<Override> Overrides()
{
    return {
        {"phone",
         R"({"os": "Android OS 11 / API-30", "platform": "Android", "model": "Pixel", "uniqueIdentifier": "abc",
             "systemMemoryMB": 2048, "graphicsMemoryMB": 512, "battery": 0.8, "width": 2400, "height": 1080,
             "dpi": 480, "safeArea": [80, 0, 2240, 1080]})",
         [](const DeviceProfile& p) {
             EXPECT_EQ(p.operatingSystem, "Android OS 11 / API-30");
             EXPECT_TRUE(p.isMobilePlatform());
             EXPECT_EQ(p.deviceModel, "Pixel");
             EXPECT_EQ(p.deviceUniqueIdentifier, "abc");
             EXPECT_EQ(p.systemMemoryMB, 2048);
             EXPECT_EQ(p.graphicsMemoryMB, 512);
             EXPECT_FLOAT_EQ(p.batteryLevel, 0.8f);
             EXPECT_EQ(p.width, 2400);
             EXPECT_EQ(p.height, 1080);
             EXPECT_EQ(p.dpi, 480.0f);
             EXPECT_EQ(p.EffectiveSafeArea(), Rect(80, 0, 2240, 1080));
             // No orientation is given, so it follows the shape: 2400 is wider than 1080.
             EXPECT_EQ(p.EffectiveOrientation(), Screen::ScreenOrientation::LandscapeLeft);
         },
         0},
        {"portrait_by_shape", R"({"width": 1080, "height": 2400})",
         [](const DeviceProfile& p) {
             EXPECT_EQ(p.EffectiveOrientation(), Screen::ScreenOrientation::Portrait);
             // Without a safeArea member, the safe area is the whole screen at the overridden
             // size.
             EXPECT_EQ(p.EffectiveSafeArea(), Rect(0, 0, 1080, 2400));
         },
         0},
        {"explicit_orientation", R"({"orientation": "LandscapeRight"})",
         [](const DeviceProfile& p) {
             // The size stays at 1280 by 720, which alone would mean LandscapeLeft, so the
             // explicit setting wins over the shape.
             EXPECT_EQ(p.EffectiveOrientation(), Screen::ScreenOrientation::LandscapeRight);
         },
         0},
        {"unknown_battery_allowed", R"({"battery": -1})",
         [](const DeviceProfile& p) { EXPECT_EQ(p.batteryLevel, -1.0f); }, 0},
        {"empty_object", R"({})", [](const DeviceProfile& p) { EXPECT_EQ(p.systemMemoryMB, 8000); }, 0},
        {"wrong_types_keep_the_machine",
         R"({"os": 11, "systemMemoryMB": "2048", "graphicsMemoryMB": -5, "width": 0, "height": 10.5,
             "battery": 1.5, "dpi": 0, "orientation": "Sideways", "safeArea": [1, 2, 3]})",
         [](const DeviceProfile& p) {
             // Each of the nine members is wrong in type or range and costs one warning, while its
             // field keeps the earlier value: 8000 and 1024 from the test, 1280 by 720 from the
             // defaults.
             EXPECT_EQ(p.operatingSystem, "Linux");
             EXPECT_EQ(p.systemMemoryMB, 8000);
             EXPECT_EQ(p.graphicsMemoryMB, 1024);
             EXPECT_EQ(p.width, 1280);
             EXPECT_EQ(p.height, 720);
             EXPECT_EQ(p.batteryLevel, -1.0f);
             EXPECT_EQ(p.dpi, 96.0f);
             EXPECT_FALSE(p.orientation.has_value());
             // Three numbers do not make a rectangle, so the field stays empty and is not partly
             // filled.
             EXPECT_FALSE(p.safeArea.has_value());
         },
         9},
        {"unknown_member_is_named", R"({"ram": 4096, "width": 800})",
         [](const DeviceProfile& p) { EXPECT_EQ(p.width, 800); }, 1},
        {"not_an_object", R"([1, 2])", [](const DeviceProfile& p) { EXPECT_EQ(p.width, 1280); }, 1},
    };
}

INSTANTIATE_TEST_SUITE_P(Settings, DeviceOverrides, ::testing::ValuesIn(Overrides()),
                         [](const auto& info) { return std::string(info.param.name); });

class DeviceSystemTest : public testing_support::EngineTest {};

TEST_F(DeviceSystemTest, TheSettingsDeviceObjectShapesScreenAndSystemInfo)
{
    engine().settings().Merge(*JsonValue::Parse(
        R"({"device": {"os": "Android OS 11 / API-30", "platform": "Android", "systemMemoryMB": 2048,
            "graphicsMemoryMB": 512, "battery": 0.15, "width": 2400, "height": 1080, "dpi": 480,
            "model": "Phone X", "uniqueIdentifier": "id-1"}})"));
    // No frame runs between the merge and these reads, so the settings must take effect at once.
    EXPECT_EQ(SystemInfo::operatingSystem(), "Android OS 11 / API-30");
    EXPECT_EQ(SystemInfo::systemMemorySize(), 2048);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 512);
    EXPECT_FLOAT_EQ(SystemInfo::batteryLevel(), 0.15f);
    EXPECT_EQ(SystemInfo::deviceModel(), "Phone X");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "id-1");
    EXPECT_EQ(Screen::width(), 2400);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::dpi(), 480.0f);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 2400, 1080));
    EXPECT_EQ(Screen::orientation(), Screen::ScreenOrientation::LandscapeLeft);
}

TEST_F(DeviceSystemTest, WithoutSettingsTheMachineIsRead)
{
    // This reads the real machine, so only a loose bound can be checked; the screen size still
    // comes from the fixed defaults.
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    EXPECT_FALSE(SystemInfo::operatingSystem().empty());
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
}

TEST_F(DeviceSystemTest, AResizeMovesAFullScreenSafeAreaButKeepsAnExplicitOne)
{
    auto& device = engine().GetSystem<DeviceSystem>();
    device.SetScreenSize(600, 900);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 600, 900));
    EXPECT_EQ(Screen::orientation(), Screen::ScreenOrientation::Portrait);
    // A width of zero is refused, so the earlier 600 stays.
    device.SetScreenSize(0, 500);
    EXPECT_EQ(Screen::width(), 600);

    // This is a copy, so the new safe area has no effect until set_profile hands it back.
    DeviceProfile p = device.profile();
    p.safeArea = Rect(0, 40, 600, 820);
    device.set_profile(p);
    device.SetScreenSize(640, 960);
    EXPECT_EQ(Screen::width(), 640);
    // The screen is now 640 by 960, but a safe area that was set explicitly is neither scaled nor
    // reset.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 40, 600, 820));
}

TEST(ScreenOrientationNames, RoundTrip)
{
    for (auto o : {Screen::ScreenOrientation::Portrait, Screen::ScreenOrientation::PortraitUpsideDown,
                   Screen::ScreenOrientation::LandscapeLeft, Screen::ScreenOrientation::LandscapeRight,
                   Screen::ScreenOrientation::AutoRotation}) {
        Screen::ScreenOrientation back{};
        // Turns each value into its name and back. A failed parse ends the test here, before the
        // comparison.
        ASSERT_TRUE(Screen::ParseOrientation(Screen::OrientationName(o), &back));
        EXPECT_EQ(back, o);
    }
    Screen::ScreenOrientation out = Screen::ScreenOrientation::AutoRotation;
    // Names are case-sensitive, and a failed parse leaves the output variable as it was.
    EXPECT_FALSE(Screen::ParseOrientation("portrait", &out));
    EXPECT_EQ(out, Screen::ScreenOrientation::AutoRotation);
}

}  // namespace
