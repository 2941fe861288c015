#pragma once
// An officer at a meeting point who signs a passing pedestrian over and
// talks with them for a while before the pedestrian walks on.
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

class PoliceTalkWithPedestrain : public engine::Behaviour {
public:
    // The officer's: bool parameters "Sign" and "Talk".
    engine::Ref<engine::Animator> policeAnim;
    // Where the pedestrian stands while talking.
    engine::Ref<engine::Transform> pedestrainPosition;
    // Seconds the pedestrian talks.
    float endCumnicationTime = 0.0f;
    engine::Ref<engine::GameObject> currentPedestrain;
    // The pedestrian's: bool parameter "Talk".
    engine::Ref<engine::Animator> pedestAnim;
    // Carried for the scene.
    engine::Ref<engine::GameObject> policeMan;

    void OnTriggerEnter(engine::Collider& other) override;
    engine::Routine DelayForReset();
};
