/*
 * Shows one entry of a list of level objects, picked by a saved count. Next raises that count and
 * Restart leaves it alone; both then reload the scene, and the new scene's OnEnable picks the
 * entry again.
 */
#include "game/progression/LevelManagers.h"

#include <algorithm>

#include "platform/core/SceneSystem.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

namespace {
void ReloadActiveScene()
{
    // Normal speed comes back before the load, so a reload asked for while game time is stopped
    // does not carry the stop into the new scene.
    Time::set_timeScale(1.0f);
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}
}  // namespace

void LevelManagers::Awake() { instance = this; }

void LevelManagers::OnEnable()
{
    TotalLevelUnlcked = PlayerPrefs::GetInt(PrefNameTotal);
    CurrentLevel = PlayerPrefs::GetInt(PrefNameCurrent);
    for (const auto& level : Levels)
        if (level) level->SetActive(false);
    if (Levels.empty()) return;
    // With three levels, a count of 5 becomes 2 and -1 becomes 0. The empty check has to come
    // first, because clamp needs an upper bound that is not below the lower one.
    int shown = std::clamp(TotalLevelUnlcked, 0, static_cast<int>(Levels.size()) - 1);
    if (const auto& level = Levels[static_cast<size_t>(shown)]) level->SetActive(true);
}

void LevelManagers::Next()
{
    PlayerPrefs::SetInt(PrefNameTotal, PlayerPrefs::GetInt(PrefNameTotal) + 1);
    ReloadActiveScene();
}

void LevelManagers::Restart() { ReloadActiveScene(); }

void LevelManagers::LevelWin(float time) { StartCoroutine(SucceedAfter(time)); }

Routine LevelManagers::SucceedAfter(float time)
{
    co_await WaitForSeconds(time);
    LevelSuccess();
}

void LevelManagers::LevelSuccess()
{
    if (WinPanel) WinPanel->SetActive(true);
}

void LevelManagers::Home() {}
