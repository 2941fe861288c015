#pragma once
// The hand scanner: its lamp turns red, its panel shows and it sounds while
// it touches an illegal item, and turns green again when it leaves.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class SoundManager;

class CheckWithScannerTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> greenobj;
    engine::Ref<engine::GameObject> redobj;
    engine::Ref<engine::GameObject> grantedPenal;
    // Optional.
    engine::Ref<engine::GameObject> WeaponDectedPenal;
    engine::Ref<engine::GameObject> instructionHandScanner;
    engine::Ref<SoundManager> SM;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
