#pragma once
// The reward burst of the result panels: icons spawn one after another at a
// spawn point and glide to a target point. Both bursts draw on one shared
// count of icons left.
#include "core/SingletonStorage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

class AddXpParticles : public engine::Behaviour, public SingletonStorage<AddXpParticles> {
public:
    using SingletonStorage<AddXpParticles>::instance;

    // One reward icon, carrying a CashMover.
    engine::Prefab XpPrefeb;
    engine::Ref<engine::Transform> SpawnPointLevelComplete;
    engine::Ref<engine::Transform> SpawnPointLevelFailed;
    // Seconds of game time between icons.
    float delayTime = 0.0f;
    // Icons left to spawn; only ever counts down.
    int HowMuchPartilce = 0;
    engine::Ref<engine::Transform> SecondPositionLevelComplete;
    engine::Ref<engine::Transform> SecondPositionLevelFailed;

    void Awake() override;

    void XpAddPartilcesLevelComplete();
    void XpAddPartilcesLevelFailed();

private:
    engine::Routine Burst(engine::Ref<engine::Transform> spawnPoint, engine::Ref<engine::Transform> target,
                          float firstWait, float delay);
};
