/*
 * Spawns reward icons from a coroutine, with separate spawn and target points for a won and a
 * failed level. Each icon's CashMover receives the target and does the moving. Nothing here
 * refills the shared count, so a later burst spawns only what an earlier one left.
 */
#include "game/progression/AddXpParticles.h"

#include <string>

#include "game/progression/CashMover.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

using namespace engine;

namespace {
// The level-complete burst starts after the panel has opened.
constexpr float kCompleteBurstWait = 1.0f;
}  // namespace

void AddXpParticles::Awake() { instance = this; }

void AddXpParticles::XpAddPartilcesLevelComplete()
{
    Debug::Log("Reward burst: level complete");
    StartCoroutine(Burst(SpawnPointLevelComplete, SecondPositionLevelComplete, kCompleteBurstWait, delayTime));
}

void AddXpParticles::XpAddPartilcesLevelFailed()
{
    Debug::Log("Reward burst: level failed");
    StartCoroutine(Burst(SpawnPointLevelFailed, SecondPositionLevelFailed, 0.0f, delayTime));
}

Routine AddXpParticles::Burst(Ref<Transform> spawnPoint, Ref<Transform> target, float firstWait, float delay)
{
    // With 3 icons left and a delay of 0.2, the level-complete burst spawns at about 1.0, 1.2 and
    // 1.4 s.
    if (firstWait > 0.0f) co_await WaitForSeconds(firstWait);
    while (HowMuchPartilce > 0) {
        // Tested on every pass, because the spawn point may be destroyed during a wait.
        if (!spawnPoint) co_return;
        GameObject* icon = Instantiate(XpPrefeb, spawnPoint->position(), Quaternion::identity(), spawnPoint.get());
        if (CashMover* mover = icon ? icon->GetComponent<CashMover>() : nullptr) mover->pos2 = target;
        --HowMuchPartilce;
        Debug::Log("Reward icon spawned, " + std::to_string(HowMuchPartilce) + " left");
        co_await WaitForSeconds(delay);
    }
}
