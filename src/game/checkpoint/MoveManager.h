#pragma once
// A second barrier switch for scenes that drive the checkpoint from buttons
// or cut-scene signals rather than the hub's lever.
#include "core/SingletonStorage.h"
#include "game/checkpoint/TriggerScript.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/motion/PathFollower.h"

class MoveManager : public engine::Behaviour, public SingletonStorage<MoveManager> {
public:
    // The move manager created last.
    using SingletonStorage<MoveManager>::instance;

    engine::Ref<TriggerScript> TS;
    engine::Ref<engine::GameObject> Switch;
    // The vehicle of a cut-scene, sent to the station by CarMoveToStation.
    engine::Ref<engine::PathFollower> CarInCutscene;
    engine::Ref<engine::GameObject> DataPanelBtn;
    // Carried for the scene.
    engine::Ref<engine::GameObject> attandance;
    engine::Ref<engine::GameObject> MainPlayer;
    engine::Ref<engine::GameObject> TaskPanel;
    engine::Ref<engine::GameObject> TaskText;

    MoveManager();

    // Turns the switch over 3 s; 2 s after the press the entry barrier opens.
    void SwitchChanger();
    engine::Routine MovePool();
    void CarMoveToStation();
    void ShowButton();
};
