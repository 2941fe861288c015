/*
 * Steps each registered animator that is active and enabled, scaling its chosen frame time by its
 * own speed before Advance.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"

namespace engine {

void AnimationSystem::AfterUpdate()
{
    animators_.ForEach([](Animator& a) {
        if (!a.isActiveAndEnabled()) return;
        float dt = a.updateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        a.Advance(dt * a.speed());
    });
}

}  // namespace engine
