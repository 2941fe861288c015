/*
 * Reads and writes progress through the preferences, with cash alone taking a longer path: its
 * setter adds to the saved amount, then hands the new total through GameManager to UIManager's
 * labels.
 */
#include "game/progression/SaveManager.h"

#include "core/ProgressKeys.h"
#include "game/progression/GameManager.h"
#include "game/progression/UIManager.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

int SaveManager::CurrentLevel() const { return PlayerPrefs::GetInt(ProgressKeys::Level); }
void SaveManager::set_CurrentLevel(int value) { PlayerPrefs::SetInt(ProgressKeys::Level, value); }
int SaveManager::CurrentLevelMode2() const { return PlayerPrefs::GetInt(ProgressKeys::LevelMode2); }
void SaveManager::set_CurrentLevelMode2(int value) { PlayerPrefs::SetInt(ProgressKeys::LevelMode2, value); }
int SaveManager::Mode() const { return PlayerPrefs::GetInt(ProgressKeys::ModeNumber); }
void SaveManager::set_Mode(int value) { PlayerPrefs::SetInt(ProgressKeys::ModeNumber, value); }
int SaveManager::Cash() const { return PlayerPrefs::GetInt(ProgressKeys::Cash); }

// The argument is a change, not a new balance: with 500 saved, set_Cash(200) gives 700.
void SaveManager::set_Cash(int amount)
{
    int total = ProgressKeys::AddCash(amount);
    GameManager* gm = GameManager::instance.get();
    // The cash is already added by now, so a scene without a HUD only misses the label update.
    if (gm && gm->uIManager) gm->uIManager->CashUpdate(total);
}

void SaveManager::AdCash(int amount) { set_Cash(amount); }

void SaveManager::Init() {}
