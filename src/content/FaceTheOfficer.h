#pragma once
// A driver turns their head to the officer at hand (at the window, or beside
// them out of the car), as a driver does when spoken to, so the face shows;
// with the officer gone the head turns back to the road. The turn goes on top of whatever pose the
// animator gave the head this frame.
#include "platform/core/Behaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace content {

class FaceTheOfficer final : public engine::Behaviour {
public:
    // Nearer than this, in metres, the officer is at the window.
    static constexpr float kReach = 3.5f;
    // How far a neck turns, in degrees, sideways and up or down, and how fast.
    static constexpr float kMaxYaw = 75.0f;
    static constexpr float kMaxPitch = 25.0f;
    static constexpr float kDegreesPerSecond = 240.0f;

    engine::Ref<engine::Transform> head;
    engine::Ref<engine::Transform> officer;

    void LateUpdate() override;
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }

private:
    float yaw_ = 0.0f, pitch_ = 0.0f;
    // The head's own rotation before the turn, and the rotation the turn left:
    // a head the animator leaves alone still holds the latter a frame later.
    engine::Quaternion base_ = engine::Quaternion::identity(), turned_ = engine::Quaternion::identity();
    bool turnedOnce_ = false;
};

}  // namespace content
