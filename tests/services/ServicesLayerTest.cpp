// The services sit below the ad controller: they reach the ad layer only
// through its vocabulary in src/adapi/, never through a file of src/ads/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(ServicesLayerTest, NoServiceFileIncludesAFileOfTheAdController)
{
    const std::filesystem::path services = std::filesystem::path(CHECKPOINT_SOURCE_DIR) / "src" / "services";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(services)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (line.rfind("#include", 0) == 0)
                EXPECT_EQ(line.find("\"ads/"), std::string::npos) << entry.path().string() << ":" << number << ": " << line;
        }
    }
    EXPECT_GT(files, 0) << "no service sources found under " << services;
}

}  // namespace
