/*
 * Runs the level-selection screen: it reads the saved mode and unlocks, sets the level buttons to
 * match, and stores the player's choice before the gameplay scene loads. Choosing a mode or a
 * level ends in Loading, which shows the loading screen, runs the ad step and starts the count
 * that loads the scene. The choice passes to gameplay through saved values, so it must be written
 * before Loading is called. Opening and closing the settings panel also switches between the two
 * banner types.
 */
#include "game/progression/LevelSelection.h"

#include "core/ProgressKeys.h"
#include "core/SharedPref.h"
#include "game/progression/AdMoment.h"
#include "game/progression/LoadingCount.h"
#include "game/progression/SaveManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"

using namespace engine;

namespace {
void SetChildActive(GameObject* go, int index, bool on)
{
    // GetChild is reached only when the child exists, so a button with fewer overlays is left
    // alone.
    if (go && go->transform()->childCount() > index) go->transform()->GetChild(index)->gameObject()->SetActive(on);
}

void SetInteractable(GameObject* go, bool on)
{
    // An empty entry or an object without a button component is passed over.
    if (Button* button = go ? go->GetComponent<Button>() : nullptr) button->set_interactable(on);
}

// The level buttons of mode 0 or 1; null for any other mode.
const std::vector<Ref<GameObject>>* LevelButtons(const LevelSelection& selection, int mode)
{
    if (mode == 0) return &selection.LevelsMode1;
    if (mode == 1) return &selection.LevelsMode2;
    return nullptr;
}

void OpenSetting(const char* setting)
{
    std::string url = Engine::current().settings().GetString(setting);
    // With no address set, the click leaves a warning in the log and opens nothing.
    if (url.empty()) {
        Debug::LogWarning(std::string("No address is set under \"") + setting + "\"");
        return;
    }
    Application::OpenURL(url);
}

// The selection hides each banner by its type (not through the untyped calls
// of AdMoment's steps).
void BannerOffNativeOn(AdController& ad)
{
    // One banner type is hidden before the other is shown, so the two take turns;
    // NativeOffBannerOn is the way back.
    ad.HideBannerAd(AdController::BannerAdTypes::BANNER);
    ad.showNativeBannerAd();
}

void NativeOffBannerOn(AdController& ad)
{
    ad.HideBannerAd(AdController::BannerAdTypes::NATIVE);
    ad.ShowBannerAd();
}
}  // namespace

int LevelSelection::mode() const
{
    // Without a save manager the mode comes straight from the preferences. SelectModeSelection
    // chooses where to write by the same test, so a mode it stores is read back from the same
    // place.
    return saveManager ? saveManager->Mode() : PlayerPrefs::GetInt(ProgressKeys::ModeNumber);
}

void LevelSelection::OnEnable()
{
    int avatar = PlayerPrefs::GetInt(SharedPref::PlayerAvatarNum);
    // A saved avatar number outside the list keeps the sprite the image already has, instead of
    // indexing past the end.
    if (SelectedAvatar && avatar >= 0 && avatar < static_cast<int>(totalAvatar.size()))
        SelectedAvatar->set_sprite(totalAvatar[static_cast<size_t>(avatar)]);
    if (PlayerName) PlayerName->set_text(PlayerPrefs::GetString(SharedPref::UserName));

    // Everything below belongs to the first visit. The flag is saved on that visit, so later ones
    // return here.
    if (PlayerPrefs::GetInt(ProgressKeys::ModeInstruction) != 0) return;
    for (const auto& go : modeSelectionTutorialobj)
        if (go) go->SetActive(false);
    PlayerPrefs::SetInt(ProgressKeys::ModeInstruction, 1);
    if (handmodeSelection) handmodeSelection->SetActive(true);
}

void LevelSelection::Start() { StartCoroutine(StartRoutine()); }

Routine LevelSelection::StartRoutine()
{
    AdMoment::Run(
        [](AdController& ad) {
            ad.CheckMyInternet();
            NativeOffBannerOn(ad);
        },
        "", "");
    // Level 0 of both modes is always open.
    PlayerPrefs::SetInt(ProgressKeys::UnlockLevel(1, 0), 1);
    PlayerPrefs::SetInt(ProgressKeys::UnlockLevel(2, 0), 1);
    co_await WaitForSeconds(0.0f);
    if (loader) loader->SetActive(true);
}

void LevelSelection::unlockLevel()
{
    int current = mode();
    // A mode other than 0 or 1 has no button list, so nothing is changed for it.
    const auto* buttons = LevelButtons(*this, current);
    if (!buttons) return;
    for (size_t i = 0; i < buttons->size(); ++i) {
        GameObject* button = (*buttons)[i].get();
        // Modes count from 0 here but from 1 in the unlock keys: button 3 of mode 0 reads
        // UnlockLevel(1, 3). Any saved value other than 1, a missing one included, leaves the
        // button locked.
        bool unlocked = PlayerPrefs::GetInt(ProgressKeys::UnlockLevel(current + 1, static_cast<int>(i))) == 1;
        SetInteractable(button, unlocked);
        // The lock overlay is the reverse of the button's state, and both are set on every pass,
        // so calling this again after a mode change refreshes old states.
        SetChildActive(button, 0, !unlocked);
        Debug::Log("Level button " + std::to_string(i) + (unlocked ? " unlocked" : " locked"));
    }
}

void LevelSelection::unlockSpecifLevel(int index)
{
    int current = mode();
    const auto* buttons = LevelButtons(*this, current);
    if (!buttons) return;
    std::string key = ProgressKeys::UnlockLevel(current + 1, index);
    PlayerPrefs::SetInt(key, 1);
    // The unlock is saved before this range check, which guards only the access to the button
    // list.
    if (index >= 0 && index < static_cast<int>(buttons->size())) {
        GameObject* button = (*buttons)[static_cast<size_t>(index)].get();
        SetInteractable(button, true);
        SetChildActive(button, 1, false);
    }
    Debug::Log(key + " = " + std::to_string(PlayerPrefs::GetInt(key)));
}

void LevelSelection::playLevel(int LevelNumber)
{
    // The level is saved under the key of the current mode, and before the loading starts, because
    // the gameplay scene finds its level from the saved indices. A null key means there is nothing
    // to save for this mode.
    if (const char* levelKey = ProgressKeys::LevelOfMode(mode())) PlayerPrefs::SetInt(levelKey, LevelNumber);
    Debug::Log("Level " + std::to_string(PlayerPrefs::GetInt(ProgressKeys::Level)) + ", LevelMode2 " +
               std::to_string(PlayerPrefs::GetInt(ProgressKeys::LevelMode2)));
    Loading();
}

void LevelSelection::SelectModeSelection(int index)
{
    if (saveManager)
        saveManager->set_Mode(index);
    else
        PlayerPrefs::SetInt(ProgressKeys::ModeNumber, index);
    // Has to follow the write above: unlockLevel asks mode() which buttons to refresh and would
    // otherwise work on the mode chosen before.
    unlockLevel();
    Debug::Log("Mode " + std::to_string(mode()));
    if (ModeSelectionPenal) ModeSelectionPenal->SetActive(false);
    Loading();
}

void LevelSelection::Loading()
{
    if (LoadingScreen) LoadingScreen->SetActive(true);
    // The count waits one step before its first value, so without this reset the slider would show
    // its old position until then.
    if (Slider* slider = LoadingCount::SliderOf(LoadingScreen.get())) slider->set_value(0.0f);
    AdMoment::Run(BannerOffNativeOn, "PlayButton_Ad", "PlayButton_Clicked");
    // The coroutine keeps a reference to percounter and writes to it after this call has returned,
    // so it has to be a member and not a local variable.
    StartCoroutine(LoadingCount::CountThenLoad(LoadingScreen, percounter, "Gameplay"));
}

void LevelSelection::BackBtnlevelPenal()
{
    if (ModeSelectionPenal) ModeSelectionPenal->SetActive(true);
    // The panels of both modes are closed whichever one was open, so the current mode need not be
    // known.
    for (const auto& panel : LevelPenals)
        if (panel) panel->SetActive(false);
}

void LevelSelection::SettingsButton()
{
    if (MainMenu) MainMenu->SetActive(false);
    if (Settings) Settings->SetActive(true);
    AdMoment::Run(BannerOffNativeOn, "SettingsButton_Ad", "SettingsButton_Clicked");
}

void LevelSelection::SettinsSaveButton()
{
    if (MainMenu) MainMenu->SetActive(true);
    if (Settings) Settings->SetActive(false);
    AdMoment::Run(NativeOffBannerOn, "", "");
}

void LevelSelection::Privacy() { OpenSetting(kPrivacyPolicySetting); }
void LevelSelection::RateUs() { OpenSetting(kGameStorePageSetting); }
void LevelSelection::MoreGames() { OpenSetting(kDeveloperStorePageSetting); }
