#pragma once
// Turns a scene object's lifecycle, trigger contacts with tagged colliders, a
// timer and an animation end into event lists chosen per scene object.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

class AdsEvents : public engine::Behaviour {
public:
    // Deactivate the own object TimeToDisable seconds after the first frame.
    bool DisableOrNot = false;
    float TimeToDisable = 5.0f;
    // Seconds of game time from the first frame to EventAfterTime.
    float DelayEventTime = 5.0f;
    // Only colliders with this tag count for the trigger events.
    std::string TriggerTagToDetect = "Player";

    engine::SceneEvent<> AwakeEvent;
    engine::SceneEvent<> OnStartEvent;
    engine::SceneEvent<> OnEnableEvent;
    engine::SceneEvent<> OnDisableEvent;
    engine::SceneEvent<> OnDestroyEvent;
    engine::SceneEvent<> OnTriggerEnterEvent;
    engine::SceneEvent<> EventAfterTime;
    engine::SceneEvent<> OntriggerExitEvent;
    engine::SceneEvent<> onAnimationEndEvent;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // Invoked by an animation event.
    void AnimationEndEvent();

private:
    engine::Routine FireAfterDelay();
    engine::Routine DisableAfterDelay();
};
