#pragma once
// The checkpoint's two barriers and the instruction a level shows when the
// entry barrier opens. Each barrier has its own open flag: a verdict given
// while the entry barrier is still open opens the exit barrier all the same.
#include "core/SingletonStorage.h"
#include "game/progression/BarrierTrigger.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class TriggerScript : public BarrierTrigger, public SingletonStorage<TriggerScript> {
public:
    // The trigger script created last.
    using SingletonStorage<TriggerScript>::instance;

    // Barrier animators: "Idle" true is the closed rest pose, false opens.
    engine::Ref<engine::Animator> pollanim;
    engine::Ref<engine::Animator> pool2;
    // Seconds each barrier stays open.
    float poolwait = 0.0f;
    float pool2wait = 0.0f;
    engine::Ref<engine::GameObject> switchchangerHighlighter;
    engine::Ref<engine::GameObject> particleobj;
    // Whether the entry barrier is open.
    bool isOpen = false;
    // Whether the exit barrier is open.
    bool isOpen2 = false;
    // Carried for the scene.
    bool isButtonPressed = false;
    engine::Ref<engine::GameObject> Pool1;

    TriggerScript();

    // Shows the level instruction, then opens the entry barrier (and
    // schedules its close) or closes it.
    void PoolMove() override;
    // Opens the exit barrier (and schedules its close) or closes it.
    void PoolMove2() override;

    engine::Routine delayDownPool(float t);
    engine::Routine delayDownPool2(float t);

private:
    void ShowLevelInstruction() const;
};
