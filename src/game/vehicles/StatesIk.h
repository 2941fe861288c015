#pragma once
// Pins a character's hands to the objects it holds through the full-body IK
// solver while enabled, and lets go when disabled.
#include "core/Singleton.h"
#include "platform/anim/FullBodyIK.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class StatesIk : public Singleton<StatesIk> {
public:
    engine::Ref<engine::FullBodyIK> ik;
    engine::Ref<engine::GameObject> rightHand;
    engine::Ref<engine::GameObject> leftHand;
    bool initiated = false;  // kept with the character's setup; nothing reads it
    bool rightHandBool = false;
    bool leftHandBool = false;

    void OnEnable() override;
    void OnDisable() override;
    // Bends each pinned arm away from the body, following its target's turn.
    void SetTheSolver();
};
