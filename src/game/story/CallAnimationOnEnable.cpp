/*
 * Looks the animator up again at each activation, then starts the state without a blend.
 */
#include "game/story/CallAnimationOnEnable.h"

#include "platform/core/GameObject.h"

void CallAnimationOnEnable::OnEnable()
{
    anim = GetComponent<engine::Animator>();
    if (anim) anim->Play(animationName);
}
