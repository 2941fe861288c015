/*
 * Starts three coroutines whenever it is enabled. Two go through lists of scene objects and
 * activate one per interval until the list ends; the third instantiates templates in rotation for
 * as long as its list has entries. Their positions are members rather than locals, so they outlast
 * a single run.
 */
#include "game/checkpoint/AITrafficSystem.h"

#include "platform/motion/PathFollower.h"

using namespace engine;

namespace {
void Release(const Ref<GameObject>& walker)
{
    // An empty slot is skipped, yet the calling routine still waits its full interval.
    if (walker) walker->SetActive(true);
}
}  // namespace

AITrafficSystem::AITrafficSystem() { instance = this; }

void AITrafficSystem::OnEnable() { SpawnIATraffic(); }

void AITrafficSystem::SpawnIATraffic()
{
    StartCoroutine(DelaySpawnAICarsRight());
    StartCoroutine(DelaySpawnAIPedestrain());
    StartCoroutine(DelaySpawnTalkingAIPedestrain());
}

Routine AITrafficSystem::DelaySpawnAICarsRight()
{
    while (i < static_cast<int>(ACD.AICars.size())) {
        Release(ACD.AICars[static_cast<size_t>(i)]);
        // The index moves on only after the wait, so a run cut short here leaves i on the car just
        // released.
        co_await WaitForSeconds(ACD.NewCarSpawnTime);
        ++i;
    }
}

Routine AITrafficSystem::DelaySpawnAIPedestrain()
{
    while (a < static_cast<int>(APD.AIPedestrain.size())) {
        Release(APD.AIPedestrain[static_cast<size_t>(a)]);
        co_await WaitForSeconds(APD.newPedestrainSpawnTime);
        ++a;
    }
}

Routine AITrafficSystem::DelaySpawnTalkingAIPedestrain()
{
    const auto count = [this] { return static_cast<int>(APD.AIPedestrainTalking.size()); };
    // The size is read again each round, so an emptied list ends the routine before b can index
    // it.
    while (count() > 0) {
        if (b >= count()) b = 0;
        GameObject* copy = Instantiate(APD.AIPedestrainTalking[static_cast<size_t>(b)],
                                       APD.AITalkingPedestrainSideSpawnPoint.get());
        currentTalkingAIPedestrain = copy;
        if (auto* walker = copy ? copy->GetComponentInChildren<PathFollower>() : nullptr)
            walker->SetPath(APD.TalkingPedestrainPath.get());
        co_await WaitForSeconds(APD.newtalkingPedestrainSpawnTime);
        ++b;
        // Wraps to the first template: with two of them b runs 0, 1, 0, 1.
        if (b >= count()) b = 0;
    }
}
