/*
 * Gives each test an engine with its own temporary data directory and takes both down in order.
 */
#include "support/EngineTest.h"

#include <random>

namespace testing_support {

namespace {
// Two random numbers in the name keep test processes running side by side apart.
std::filesystem::path MakeTempDir()
{
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               ("checkpoint-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

EngineTest::EngineTest() : dataDir_(MakeTempDir())
{
    engine::EngineOptions options;
    options.dataDir = dataDir_;
    engine_ = std::make_unique<engine::Engine>(std::move(options));
}

void EngineTest::TearDown() { engine_.reset(); }

EngineTest::~EngineTest()
{
    // Does nothing after TearDown. The engine must go before its directory is deleted, and the
    // error code keeps a failed removal from throwing here.
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void EngineTest::LoadScene(const std::string& name, std::function<void()> builder)
{
    engine_->scenes().Register(name, std::move(builder));
    engine_->scenes().LoadScene(name);
    engine_->Frame(frameStep);
}

}  // namespace testing_support
