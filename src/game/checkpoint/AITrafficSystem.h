#pragma once
// Ambient life round the checkpoint: releases the passing cars and the
// walking pedestrians one after another, and keeps sending talking
// pedestrians along their path, alternating between the templates.
#include <vector>

#include "core/SingletonStorage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/motion/WaypointPath.h"

// The passing cars, inactive until released.
struct AICarData {
    std::vector<engine::Ref<engine::GameObject>> AICars;
    // Seconds between two cars.
    float NewCarSpawnTime = 0.0f;
};

struct AIPedestrainData {
    // Walking pedestrians, inactive until released.
    std::vector<engine::Ref<engine::GameObject>> AIPedestrain;
    float newPedestrainSpawnTime = 0.0f;
    // Talking pedestrians are copies of these, made in turn.
    std::vector<engine::Prefab> AIPedestrainTalking;
    engine::Ref<engine::Transform> AITalkingPedestrainSideSpawnPoint;
    engine::Ref<engine::WaypointPath> TalkingPedestrainPath;
    float newtalkingPedestrainSpawnTime = 0.0f;
};

class AITrafficSystem : public engine::Behaviour, public SingletonStorage<AITrafficSystem> {
public:
    // The traffic system created last.
    using SingletonStorage<AITrafficSystem>::instance;

    AICarData ACD;
    AIPedestrainData APD;
    engine::Ref<engine::GameObject> currentTalkingAIPedestrain;
    // Next car, next walking pedestrian, next talking-pedestrian template.
    // Never reset: enabling again carries on from where they stand.
    int i = 0;
    int a = 0;
    int b = 0;

    AITrafficSystem();

    void OnEnable() override;

    void SpawnIATraffic();
    engine::Routine DelaySpawnAICarsRight();
    engine::Routine DelaySpawnAIPedestrain();
    engine::Routine DelaySpawnTalkingAIPedestrain();
};
