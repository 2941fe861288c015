/*
 * Raises the objective's scene events and passes the outcome to the HUD, found through the game
 * manager at the time of each call. The timed forms wait in a coroutine and then take the same
 * path.
 */
#include "game/checkpoint/Objective.h"

#include "game/progression/GameManager.h"
#include "game/progression/UIManager.h"

using namespace engine;

namespace {
UIManager* Hud()
{
    GameManager* game = GameManager::instance.get();
    return game ? game->uIManager.get() : nullptr;
}
}  // namespace

void Objective::OnEnable() { init(); }

void Objective::init() { onEnable.Invoke(); }

void Objective::ObjectiveComplete()
{
    // The scene's own listeners run before the HUD is told, and they run even when there is no
    // HUD.
    onComplete.Invoke();
    if (UIManager* hud = Hud()) hud->ObjectiveComplete();
}

void Objective::ObjectiveFailed()
{
    onFailed.Invoke();
    if (UIManager* hud = Hud()) hud->ObjectiveFail();
}

void Objective::ObjectiveComplete(float t) { StartCoroutine(DelayComplete(t)); }

void Objective::ObjectiveFailed(float t) { StartCoroutine(DelayFailed(t)); }

Routine Objective::DelayComplete(float t)
{
    co_await WaitForSeconds(t);
    // Picks the overload without an argument; the timed one would start another wait.
    ObjectiveComplete();
}

Routine Objective::DelayFailed(float t)
{
    co_await WaitForSeconds(t);
    ObjectiveFailed();
}
