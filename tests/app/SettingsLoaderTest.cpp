/*
 * Checks SettingsLoader::Load with no file, with a good file and with a table of bad ones. A
 * successful load returns the built-in settings with the file's values merged over them; a failed
 * one returns no value and puts a message in the error string. Each table row becomes a test of
 * its own that prepares the path, loads it and inspects that message.
 */
#include "app/SettingsLoader.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

using app::SettingsLoader;

TEST(SettingsLoader, BuiltInSettingsRunOfflineWithTheBuildsVersion)
{
    std::string error;
    auto settings = SettingsLoader::Load(std::nullopt, &error);
    ASSERT_TRUE(settings.has_value()) << error;
    EXPECT_EQ(settings->GetString("app.productName"), "Checkpoint");
    EXPECT_EQ(settings->GetString("app.version"), CHECKPOINT_VERSION);
    EXPECT_EQ(settings->GetString("network"), "simulated");
    EXPECT_TRUE(settings->Get("device").isObject());
    EXPECT_EQ(settings->Get("device").size(), 0u) << "an empty device profile means this machine";
    EXPECT_TRUE(settings->Get("seed").isInt());
}

TEST(SettingsLoader, ConfigFileMergesOverTheDefaults)
{
    app_test::TempDir temp;
    // One key of each kind: "seed" and "device" are already among the defaults, while "extra" is
    // not checked there. "network" is left out, so it must still read "simulated" below.
    const auto file = temp.Write("config.json", R"({"seed": 42, "device": {"model": "Phone"}, "extra": [1, 2]})");
    std::string error;
    auto settings = SettingsLoader::Load(file, &error);
    ASSERT_TRUE(settings.has_value()) << error;
    EXPECT_EQ(settings->Get("seed").AsInt(), 42);
    EXPECT_EQ(settings->GetString("device.model"), "Phone");
    EXPECT_EQ(settings->Get("extra").size(), 2u);
    EXPECT_EQ(settings->GetString("app.productName"), "Checkpoint") << "untouched groups stay";
    EXPECT_EQ(settings->GetString("network"), "simulated");
}

struct BadConfig {
    const char* name;
    const char* text;         // null: no file is written at that name
    const char* errorPart;    // appears in the message
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in BadConfig's namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const BadConfig& c, std::ostream* os) { *os << c.name; }

class SettingsLoaderBad : public ::testing::TestWithParam<BadConfig> {};

TEST_P(SettingsLoaderBad, ReportsTheFileAndTheProblem)
{
    const BadConfig& c = GetParam();
    app_test::TempDir temp;
    std::filesystem::path file = temp / "config.json";
    // Tests the pointer, not the length: the "empty" row has a non-null "" and so gets a file of
    // zero bytes, while "missing" gets none.
    if (c.text) temp.Write("config.json", c.text);
    // The "directory" row has null text just like "missing", so its name selects this step;
    // renaming the row would turn it into a second missing file.
    if (std::string(c.name) == "directory") std::filesystem::create_directory(file);
    std::string error;
    EXPECT_FALSE(SettingsLoader::Load(file, &error).has_value());
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// The last argument names each test after its row, so row names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsLoaderBad,
    ::testing::Values(BadConfig{"missing", nullptr, "No such file"},
                      BadConfig{"directory", nullptr, "is a directory"},
                      BadConfig{"malformed", "{\"seed\": ", "not valid JSON"},
                      BadConfig{"trailing", "{} x", "not valid JSON"},
                      BadConfig{"empty", "", "not valid JSON"},
                      BadConfig{"array", "[1, 2]", "must hold a JSON object"},
                      BadConfig{"seedText", R"({"seed": "7"})", "\"seed\""},
                      BadConfig{"seedNegative", R"({"seed": -1})", "\"seed\""},
                      BadConfig{"seedFraction", R"({"seed": 1.5})", "\"seed\""},
                      BadConfig{"network", R"({"network": "internet"})", "\"network\""},
                      BadConfig{"device", R"({"device": "phone"})", "\"device\""}),
    [](const ::testing::TestParamInfo<BadConfig>& info) { return std::string(info.param.name); });

}  // namespace
