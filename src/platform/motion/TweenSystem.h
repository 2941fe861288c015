#pragma once
// Runs every tween of the engine: advanced once per frame after Update and
// the routines (AfterUpdate), each on scaled or unscaled time. Killed tweens
// are dropped at the end of the step.
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/motion/Tween.h"

namespace engine {

class TweenSystem : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Tweens;
    std::shared_ptr<Tween> Add(std::shared_ptr<Tween> tween);
    // Kills the live tweens of `target` (for a game object: also those of its
    // components), completing them first when asked. Returns how many.
    int Kill(const Object* target, bool complete = false);
    void KillAll(bool complete = false);
    std::vector<std::shared_ptr<Tween>> TweensOf(const Object* target) const;
    int activeCount() const;

    void AfterUpdate() override;
    // A tween without a target may reach into the scene that is going away.
    void SceneUnloading() override;

private:
    static bool Targets(const Tween& tween, const Object* target);
    void Sweep();

    std::vector<std::shared_ptr<Tween>> tweens_;
    bool advancing_ = false;
};

}  // namespace engine
