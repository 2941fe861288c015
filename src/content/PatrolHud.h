#pragma once
// The patrol's part of the in-play HUD, shown while a course is driven: the
// car's controls for touch (steer left and right at the lower left; the
// handbrake, brake and accelerator at the lower right), each an on-screen
// key that holds the key the car reads, so the arrow keys and B still work on
// a desktop; the countdown clock and the arrow to the next gate or the runner
// at the top; the speedometer at the bottom. PatrolGauges keeps them up.
#include "content/PatrolGauges.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace content {

class PatrolHud {
public:
    static constexpr const char* kRoot = "PatrolHud";
    static constexpr const char* kSteerLeft = "SteerLeft";
    static constexpr const char* kSteerRight = "SteerRight";
    static constexpr const char* kAccelerator = "Accelerator";
    static constexpr const char* kBrake = "Brake";
    static constexpr const char* kHandbrake = "Handbrake";
    static constexpr const char* kClock = "PatrolClock";
    static constexpr const char* kSpeedometer = "Speedometer";
    static constexpr const char* kTargetArrow = "TargetArrow";
    static constexpr const char* kTargetLabel = "TargetLabel";
    static constexpr int kArrowFrames = 24;

    engine::Ref<engine::GameObject> root;
    engine::Ref<PatrolGauges> gauges;

    // Shows the HUD for a course; see PatrolGauges::Begin.
    void Show(engine::GameObject* car, std::vector<engine::Ref<engine::GameObject>> targets, bool runner,
              float seconds) const;

    // Inactive under `hudGroup` until a course shows it.
    static PatrolHud Build(engine::Transform* hudGroup);
};

}  // namespace content
