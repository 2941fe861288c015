/*
 * Starts the gameplay scene and connects its managers. Enabling adds the save, HUD and level links
 * to the start-up chain, and Start runs the chain after the opening ad step, so the links must be
 * in place by then. Later, the switch opens the entry barrier after a delay and a granted access
 * moves the exit barrier, both through the trigger reference taken on enable.
 */
#include "game/progression/GameManager.h"

#include <string>

#include "game/progression/AdMoment.h"
#include "game/progression/LevelManager.h"
#include "game/progression/OfficerGuidance.h"
#include "game/progression/SaveManager.h"
#include "game/progression/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/motion/Tweens.h"

using namespace engine;

namespace {
constexpr float kPausedTimeScale = 0.0001f;
constexpr float kSwitchTurnSeconds = 2.0f;
constexpr float kBarrierDelaySeconds = 2.0f;
const Vector3 kSwitchOpenedEuler{0.0f, 0.0f, 0.0f};
const Vector3 kSwitchClosedEuler{0.0f, 120.0f, 0.0f};
}  // namespace

void GameManager::Awake()
{
    if (!instance) instance = this;
}

void GameManager::OnEnable()
{
    // The links hold copies of the references made now, so assigning another manager to the field
    // later does not change what the chain runs.
    saveInit_ = init.Add([save = saveManager] {
        if (save) save->Init();
    });
    uiInit_ = init.Add([ui = uIManager] {
        if (ui) ui->Init();
    });
    levelInit_ = init.Add([level = levelManager] {
        if (level) level->Init();
    });
    // The trigger must exist by now; with none, the switch and AccessGranted move no barrier.
    TS = BarrierTrigger::instance;
}

void GameManager::OnDisable()
{
    // The chain is shared by the whole class, so links left in it would run again on a later
    // Start.
    init.Remove(saveInit_);
    init.Remove(uiInit_);
    init.Remove(levelInit_);
}

void GameManager::Start()
{
    AdMoment::Run(
        [](AdController& ad) {
            ad.CheckMyInternet();
            AdMoment::HideNativeShowStandard(ad);
        },
        "", "Gameplay_Started");
    init.Invoke();
}

void GameManager::IsGamePaused(bool state) { Time::set_timeScale(state ? kPausedTimeScale : 1.0f); }

void GameManager::AudioListnerState(int index)
{
    Debug::Log("AudioListnerState " + std::to_string(index));
    // An index outside the list disables each listener the loop reaches.
    for (size_t i = 0; i < audioListeners.size(); ++i) {
        AudioListener* listener = audioListeners[i].get();
        if (!listener) break;
        listener->set_enabled(static_cast<int>(i) == index);
    }
}

void GameManager::SwitchChanger()
{
    // isOpened is read before it flips below: from its initial true, the first call turns the
    // lever to 0 degrees and leaves false, and the next turns it to 120 about Y.
    if (Switch)
        Tweens::LocalRotate(Switch->transform(), isOpened ? kSwitchOpenedEuler : kSwitchClosedEuler,
                            kSwitchTurnSeconds, RotateMode::Fastest);
    StartCoroutine(OpenBarrierAfterSwitch());
    isOpened = !isOpened;
    Debug::Log(std::string("Barrier switch changed, opened: ") + (isOpened ? "true" : "false"));
    if (OfficerGuidance* inspector = OfficerGuidance::instance.get()) {
        // Guidance passes from the barrier switch to the driver.
        inspector->DA.Show(1, false);
        inspector->DA.Show(2, true);
    }
}

Routine GameManager::OpenBarrierAfterSwitch()
{
    co_await WaitForSeconds(kBarrierDelaySeconds);
    if (!TS) co_return;
    TS->PoolMove();
    // An opening PoolMove leaves the stop collider as it was, so it is turned off here to release
    // the held vehicle.
    if (TS && TS->PollCollider) TS->PollCollider->set_enabled(false);
}

void GameManager::ShowButton()
{
    if (DataPanelBtn) DataPanelBtn->SetActive(true);
}

void GameManager::AccessGranted()
{
    if (TS) TS->PoolMove2();
}

void GameManager::CarMoveToStation() { Debug::Log("CarMoveToStation"); }

void GameManager::CallInterstialAds() {}
void GameManager::showRewardAds() {}
void GameManager::SetPath() {}
