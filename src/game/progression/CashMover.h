#pragma once
// Moves one reward icon toward its target point on unscaled time, so it
// glides also while the game is slowed, and removes it 1.5 s after it appears.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class CashMover : public engine::Behaviour {
public:
    static constexpr float kLifetimeSeconds = 1.5f;

    engine::Ref<engine::Transform> pos2;
    float speedFactor = 0.0f;

    void OnEnable() override;
    // Eases by the fraction speedFactor × unscaled frame time, clamped to 0..1.
    void Update() override;
};
