#pragma once
// A level's objective: raises its own events and hands the outcome to the
// HUD's result panels. A level may hold several.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

class Objective : public engine::Behaviour {
public:
    engine::SceneEvent<> onEnable;
    engine::SceneEvent<> onComplete;
    engine::SceneEvent<> onFailed;

    void OnEnable() override;
    void init();

    void ObjectiveComplete();
    void ObjectiveFailed();
    // The same after `t` seconds of game time.
    void ObjectiveComplete(float t);
    void ObjectiveFailed(float t);

    engine::Routine DelayComplete(float t);
    engine::Routine DelayFailed(float t);
};
