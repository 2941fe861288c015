#pragma once
// A clean engine on the simulated clock for each test, with helpers to build
// a scene and advance time.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Engine.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;
    // The engine goes before the derived fixture's members, so teardown
    // callbacks (OnDisable, listeners) never reach freed test state.
    void TearDown() override;

    engine::Engine& engine() { return *engine_; }
    // Registers a scene under `name` and loads it now.
    void LoadScene(const std::string& name, std::function<void()> builder);
    void Frames(int n) { engine_->AdvanceFrames(n, frameStep); }
    void Seconds(double s) { engine_->AdvanceSeconds(s, frameStep); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    double frameStep = 1.0 / 60.0;

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
