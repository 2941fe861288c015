#pragma once
// The gameplay scene's hub: it runs the start-up chain (saved progress, HUD,
// level activation) and lets the scene's components reach the HUD, the level
// manager, the saved progress, the dialogue and cut-scene managers and the
// barrier trigger. It also owns a few small scene actions: pausing time,
// choosing the audio listener, the barrier switch.
#include <functional>
#include <vector>

#include "core/SingletonStorage.h"
#include "game/progression/BarrierTrigger.h"
#include "platform/anim/AudioListener.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class UIManager;
class LevelManager;
class SaveManager;
class CoversationManager;
class TimelineManager;

class GameManager : public engine::Behaviour, public SingletonStorage<GameManager> {
public:
    using initialize = std::function<void()>;

    // The first game manager created; a later one neither replaces it nor is removed.
    using SingletonStorage<GameManager>::instance;
    // The start-up chain: each enabled game manager adds its links, in order.
    static inline engine::ClassWide<engine::DelegateList<>> init;

    engine::Ref<BarrierTrigger> TS;
    engine::Ref<engine::GameObject> Switch;
    engine::Ref<engine::GameObject> MainPlayer;
    engine::Ref<engine::GameObject> DataPanelBtn;
    engine::Ref<engine::GameObject> DogSearchBtn;
    engine::Ref<engine::GameObject> ScannerBtn;
    engine::Ref<UIManager> uIManager;
    engine::Ref<LevelManager> levelManager;
    engine::Ref<SaveManager> saveManager;
    engine::Ref<CoversationManager> conversationManager;
    std::vector<engine::Ref<engine::AudioListener>> audioListeners;
    engine::Ref<TimelineManager> timelineManger;
    bool isOpened = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Time scale 0.0001 (not 0) while paused, else 1.
    void IsGamePaused(bool state);
    // Enables the listener at `index` and disables the others, up to the first empty entry.
    void AudioListnerState(int index);
    // Turns the barrier lever; 2 s later the entry barrier opens.
    void SwitchChanger();
    void ShowButton();
    void AccessGranted();
    void CarMoveToStation();
    // Kept for the scene's bindings; they have nothing to do.
    void CallInterstialAds();
    void showRewardAds();
    void SetPath();

private:
    engine::Routine OpenBarrierAfterSwitch();

    engine::DelegateToken saveInit_, uiInit_, levelInit_;
};
