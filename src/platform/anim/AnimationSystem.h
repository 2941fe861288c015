#pragma once
// Moves every active animator on after Update, on game or unscaled time.
#include "platform/anim/LiveComponents.h"
#include "platform/core/EngineSystem.h"

namespace engine {

class Animator;

class AnimationSystem : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Animation;
    void Register(Animator* animator) { animators_.Add(animator); }
    void AfterUpdate() override;

private:
    LiveComponents<Animator> animators_;
};

}  // namespace engine
