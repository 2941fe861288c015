/*
 * Turns the switch and, from a coroutine running beside that turn, opens the barrier through TS.
 * The remaining methods start the cut-scene vehicle and reveal the data panel's button.
 */
#include "game/checkpoint/MoveManager.h"

#include "platform/motion/Tweens.h"

using namespace engine;

namespace {
const Vector3 kSwitchTurnedEuler{-175.0f, -90.0f, 90.0f};
constexpr float kSwitchTurnSeconds = 3.0f;
constexpr float kBarrierDelaySeconds = 2.0f;
}  // namespace

MoveManager::MoveManager() { instance = this; }

void MoveManager::SwitchChanger()
{
    if (Switch) Tweens::Rotate(Switch->transform(), kSwitchTurnedEuler, kSwitchTurnSeconds, RotateMode::Shortest);
    StartCoroutine(MovePool());
}

Routine MoveManager::MovePool()
{
    co_await WaitForSeconds(kBarrierDelaySeconds);
    if (!TS) co_return;
    TS->PoolMove();
    // TS is tested again after PoolMove has run, so the collider is touched only if the reference
    // still holds.
    if (TS && TS->PollCollider) TS->PollCollider->set_enabled(false);
}

void MoveManager::CarMoveToStation()
{
    if (CarInCutscene) CarInCutscene->StartMove();
}

void MoveManager::ShowButton()
{
    if (DataPanelBtn) DataPanelBtn->SetActive(true);
}
