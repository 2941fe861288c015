#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"

namespace engine {

void AnimationSystem::AfterUpdate()
{
    for (const Ref<Animator>& ref : animators_.Snapshot()) {
        Animator* a = ref.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        float dt = a->updateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        a->Advance(dt * a->speed());
    }
}

}  // namespace engine
