/*
 * Checks which data directory is chosen from environment variables and how it is created on disk.
 * The table test passes Default a lookup over a map, so the real environment plays no part, while
 * the Prepare tests use real paths in a temporary directory.
 */
#include "app/DataDirectory.h"

#include <gtest/gtest.h>

#include <map>

#include "TempDir.h"

namespace {

using app::DataDirectory;

struct EnvironmentCase {
    std::map<std::string, std::string> environment;
    std::string expected;  // empty: no data directory
};

// GoogleTest uses this to show a failing case; the quotes make a variable set to an empty string
// visible.
void PrintTo(const EnvironmentCase& c, std::ostream* os)
{
    for (const auto& [name, value] : c.environment) *os << name << "='" << value << "' ";
}

class DataDirectoryDefault : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(DataDirectoryDefault, FollowsTheXdgRules)
{
    const EnvironmentCase& c = GetParam();
    // An unset variable gives null and an empty one gives "", so Default meets both.
    auto lookup = [&c](const char* name) -> const char* {
        auto it = c.environment.find(name);
        return it == c.environment.end() ? nullptr : it->second.c_str();
    };
    auto dir = DataDirectory::Default(lookup);
    if (c.expected.empty()) {
        // The dereference runs only when the expectation fails, which is when there is a value.
        EXPECT_FALSE(dir.has_value()) << *dir;
    } else {
        ASSERT_TRUE(dir.has_value());
        EXPECT_EQ(dir->string(), c.expected);
    }
}

// A relative XDG_DATA_HOME falls back to HOME, but a relative or empty HOME has no fallback and
// yields no directory.
INSTANTIATE_TEST_SUITE_P(
    Table, DataDirectoryDefault,
    ::testing::Values(EnvironmentCase{{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}}, "/x/data/checkpoint"},
                      EnvironmentCase{{{"HOME", "/home/p"}}, "/home/p/.local/share/checkpoint"},
                      EnvironmentCase{{{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/checkpoint"},
                      EnvironmentCase{{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/p"}},
                                      "/home/p/.local/share/checkpoint"},
                      EnvironmentCase{{{"XDG_DATA_HOME", "/x/data"}}, "/x/data/checkpoint"},
                      EnvironmentCase{{{"HOME", "relative"}}, ""},
                      EnvironmentCase{{{"HOME", ""}}, ""},
                      EnvironmentCase{{}, ""}));

TEST(DataDirectoryPrepare, CreatesMissingParents)
{
    app_test::TempDir temp;
    std::string error;
    const auto dir = temp / "a" / "b";
    ASSERT_TRUE(DataDirectory::Prepare(dir, &error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_TRUE(DataDirectory::Prepare(dir, &error)) << "an existing directory is fine: " << error;
}

TEST(DataDirectoryPrepare, RefusesAFileInTheWay)
{
    app_test::TempDir temp;
    const auto file = temp.Write("taken", "x");
    for (const auto& dir : {file, file / "below"}) {
        std::string error;
        EXPECT_FALSE(DataDirectory::Prepare(dir, &error)) << dir;
        // For the path below the file, naming only the blocking file would not pass.
        EXPECT_NE(error.find(dir.string()), std::string::npos) << error;
    }
}

}  // namespace
