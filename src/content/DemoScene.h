#pragma once
// A small scene that shows the program is alive: a few shapes circle the
// origin, a line is logged every second, each run is counted in the saved
// preferences, and the program quits after ten seconds of game time.
#include "platform/core/Behaviour.h"

namespace content {

class DemoScene final : public engine::Behaviour {
public:
    static constexpr const char* kName = "Demo";
    static constexpr const char* kRunsKey = "DemoRuns";
    static constexpr int kShapes = 3;
    static constexpr int kQuitAfterSeconds = 10;
    static constexpr float kRadius = 3.0f;
    static constexpr float kDegreesPerSecond = 45.0f;

    // The scene builder.
    static void Build();

    void Start() override;
    void Update() override;

private:
    engine::Routine CountSeconds();
};

}  // namespace content
