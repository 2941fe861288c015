/*
 * Blends this object's animator into whatever state a binding names. Start fetches the animator;
 * without one, requests do nothing.
 */
#include "game/story/CallAnimationByName.h"

#include "platform/core/GameObject.h"

namespace {
constexpr float kTransitionFraction = 0.1f;
}

void CallAnimationByName::Start() { anim = GetComponent<engine::Animator>(); }

void CallAnimationByName::CallAnimation(const std::string& name)
{
    if (anim) anim->CrossFade(name, kTransitionFraction);
}
