/*
 * Stops the path follower found through the collider's parents on entry and resumes it on exit;
 * the inherited Watched test filters both, so they stay paired.
 */
#include "game/checkpoint/BackTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/motion/PathFollower.h"
#include "platform/physics/Collider.h"

using namespace engine;

void BackTrigger::OnTriggerEnter(Collider& other)
{
    if (!Watched(other)) return;
    if (auto* follower = other.gameObject()->GetComponentInParent<PathFollower>()) follower->Stop();
}

void BackTrigger::OnTriggerExit(Collider& other)
{
    if (!Watched(other)) return;
    if (auto* follower = other.gameObject()->GetComponentInParent<PathFollower>()) follower->Resume();
}
