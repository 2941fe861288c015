/*
 * Chooses which level object is active and moves the player between levels and scenes. Init reads
 * the saved mode, activates that mode's level and sets sky and light to match. Advancing works
 * through the saved data: the next or random index is written first, then the scene is reloaded
 * through the HUD, and Init picks the index up when it runs again. The button handlers run their
 * ad moment, and MainMenu also changes scene.
 */
#include "game/progression/LevelManager.h"

#include <string>

#include "core/ProgressKeys.h"
#include "game/progression/AdMoment.h"
#include "game/progression/GameManager.h"
#include "game/progression/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RenderSettings.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

namespace {
// The first mode's level that plays under the night sky (the video level).
constexpr int kNightLevel = 9;
constexpr float kNightLightIntensity = 0.01f;
constexpr float kDayLightIntensity = 1.0f;

// Switches on exactly the child at `activeIndex`.
void ActivateOnly(GameObject* parent, int activeIndex)
{
    Transform* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(i == activeIndex);
}
}  // namespace

void LevelManager::Init()
{
    // Kept for the later calls: NextLevelLoad, RandomLevel and unlockLevel choose their keys by
    // this value, so Init has to run before them.
    modeselection = PlayerPrefs::GetInt(ProgressKeys::ModeNumber);
    TotalNumberOfLevels = LevelParentMode1 ? LevelParentMode1->transform()->childCount() : 0;

    // A mode without a level key leaves both parents as they are.
    if (const char* levelKey = ProgressKeys::LevelOfMode(modeselection)) {
        if (LevelParentMode1) LevelParentMode1->SetActive(modeselection == 0);
        if (LevelParentMode2) LevelParentMode2->SetActive(modeselection == 1);
        // PlayableLevel may rewrite the saved index, so this runs before the sky reads a saved
        // level below.
        if (GameObject* shown = (modeselection == 0 ? LevelParentMode1 : LevelParentMode2).get())
            ActivateOnly(shown, PlayableLevel(modeselection, shown->transform()->childCount()));
    }

    // The sky follows the first mode's index in both modes.
    bool night = PlayerPrefs::GetInt(ProgressKeys::Level) == kNightLevel;
    size_t sky = night ? 1 : 0;
    // A list with no entry for this sky keeps the current skybox, while the light is still set.
    if (sky < Sky.size()) RenderSettings::set_skybox(Sky[sky]);
    if (LG) LG->intensity = night ? kNightLightIntensity : kDayLightIntensity;
}

void LevelManager::NextLevelLoad()
{
    const char* levelKey = ProgressKeys::LevelOfMode(modeselection);
    if (!levelKey) return;
    int level = PlayerPrefs::GetInt(levelKey);
    // With a total of 10, saved level 8 advances to 9 and unlocks it, while saved level 9 is the
    // last and leads to a random pick.
    if (level >= TotalNumberOfLevels - 1) {
        RandomLevel();
        return;
    }
    PlayerPrefs::SetInt(levelKey, level + 1);
    unlockLevel(level + 1);
    RestartThisLevel();
}

// The pick does not exclude the level just played, and it writes no unlock key.
void LevelManager::RandomLevel()
{
    // Each mode's pick goes to that mode's own key; the other mode keeps its place.
    if (const char* levelKey = ProgressKeys::LevelOfMode(modeselection))
        PlayerPrefs::SetInt(levelKey, Random::Range(0, TotalNumberOfLevels));
    RestartThisLevel();
}

// Returns the saved index when the mode has such a level. Otherwise it searches down from the last
// level for an unlocked one and saves the result, so the stored index is valid afterwards. With 10
// levels, a saved 12 and unlock keys set up to 4, it tries 9, 8, 7, 6 and 5, then settles on 4.
int LevelManager::PlayableLevel(int mode, int levelCount)
{
    const char* levelKey = ProgressKeys::LevelOfMode(mode);
    // With no key or no levels, 0 is returned and nothing is saved.
    if (!levelKey || levelCount <= 0) return 0;
    int saved = PlayerPrefs::GetInt(levelKey);
    if (saved >= 0 && saved < levelCount) return saved;
    // The search stops at level 0 without needing an unlock key for it, so there is always a
    // result.
    int level = levelCount - 1;
    while (level > 0 && PlayerPrefs::GetInt(ProgressKeys::UnlockLevel(mode + 1, level)) != 1) --level;
    Debug::LogWarning("saved level " + std::to_string(saved) + " of mode " + std::to_string(mode) +
                      " does not exist; playing level " + std::to_string(level));
    PlayerPrefs::SetInt(levelKey, level);
    return level;
}

// Writes no progress itself, so whatever index is saved at this point is the one played next.
void LevelManager::RestartThisLevel() { ReloadThrough("Gameplay"); }

void LevelManager::unlockLevel(int index)
{
    Debug::Log("unlockLevel " + std::to_string(index));
    // Unlock keys number the modes from 1.
    if (ProgressKeys::LevelOfMode(modeselection)) PlayerPrefs::SetInt(ProgressKeys::UnlockLevel(modeselection + 1, index), 1);
}

void LevelManager::MainMenu()
{
    AdMoment::Run(AdMoment::HideStandardShowNative, "Home_Button_Ad", "Home_Button_Clicked");
    ReloadThrough("MainMenu");
}

// Runs the ad moment alone; it neither saves a level nor loads a scene.
void LevelManager::NextButtonClicked()
{
    AdMoment::Run(AdMoment::HideStandardShowNative, "Next_Button_Ad", "Next_Button_Clicked");
}

void LevelManager::RestartButtonClicked()
{
    AdMoment::Run(AdMoment::HideStandardShowNative, "Restart_Button_Ad", "Restart_Button_Clicked");
}

// Loading goes through the hub's HUD, so without a hub or HUD no scene is loaded, though an index
// saved by the caller stays saved.
void LevelManager::ReloadThrough(const char* sceneName)
{
    GameManager* gm = GameManager::instance.get();
    UIManager* ui = gm ? gm->uIManager.get() : nullptr;
    if (!ui) return;
    ui->Loading(sceneName);
    if (ui->uiCamera) ui->uiCamera->SetActive(true);
    if (ui->UiCanvas) ui->UiCanvas->SetActive(true);
    if (ui->canvas) ui->canvas->SetActive(false);
}
