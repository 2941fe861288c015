/*
 * Attaches listeners that pass button, slider and toggle events on to the game-flow components.
 * The listeners hold references and test them when the event fires, so a component that is missing
 * at that moment is skipped. The functions add listeners and remove none, so they are meant to run
 * once for a control.
 */
#include "game/progression/ProgressionBindings.h"

#include "game/progression/GameManager.h"
#include "game/progression/LevelManager.h"
#include "game/progression/LevelSelection.h"
#include "game/progression/SoundManager.h"
#include "game/progression/UIManager.h"
#include "core/ProgressKeys.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

namespace ProgressionBindings {

void BindNextButton(Button& button, Ref<LevelManager> levels)
{
    button.onClick.AddListener([levels] {
        if (!levels) return;
        // The ad step has to come first, because NextLevelLoad reloads the scene.
        levels->NextButtonClicked();
        levels->NextLevelLoad();
    });
}

void BindRestartButton(Button& button, Ref<LevelManager> levels)
{
    button.onClick.AddListener([levels] {
        if (!levels) return;
        // Same order as for the next button: the restart also ends in a scene reload.
        levels->RestartButtonClicked();
        levels->RestartThisLevel();
    });
}

void BindHomeButton(Button& button, Ref<LevelManager> levels)
{
    button.onClick.AddListener([levels] {
        // One call is enough here, since MainMenu runs its own ad step before it opens the loading
        // screen.
        if (levels) levels->MainMenu();
    });
}

void BindPauseButton(Button& button, Ref<GameManager> game, Ref<UIManager> ui)
{
    button.onClick.AddListener([game, ui] {
        // The two references are tested separately, so game time still stops when there is no UI,
        // and the panel still opens when there is no game manager.
        if (game) game->IsGamePaused(true);
        if (ui) ui->PauseGame();
    });
}

void BindResumeButton(Button& button, Ref<UIManager> ui)
{
    button.onClick.AddListener([ui] {
        // No call to the game manager is needed, as ResumeGame restores game time itself.
        if (ui) ui->ResumeGame();
    });
}

void BindSoundSettings(Ref<SoundManager> sound, Slider& music, Slider& effects, Toggle& muteMusic,
                       Toggle& muteEffects)
{
    // The toggles show the saved mutes before they start reporting changes.
    muteMusic.set_isOn(PlayerPrefs::GetInt(ProgressKeys::MainmusicState) == 1);
    muteEffects.set_isOn(PlayerPrefs::GetInt(ProgressKeys::MuteSFX) == 1);
    // Only the toggles are given saved values in this function; the sliders keep the position they
    // already have.
    music.onValueChanged.AddListener([sound](float v) {
        if (sound) sound->SetMusicVolume(v);
    });
    effects.onValueChanged.AddListener([sound](float v) {
        if (sound) sound->SetSfxVolume(v);
    });
    muteMusic.onValueChanged.AddListener([sound](bool on) {
        if (sound) sound->MuteMusicBool(on);
    });
    muteEffects.onValueChanged.AddListener([sound](bool on) {
        if (sound) sound->MuteSfxBool(on);
    });
}

void BindLevelButtons(Ref<LevelSelection> selection)
{
    if (!selection) return;
    for (const auto* levels : {&selection->LevelsMode1, &selection->LevelsMode2}) {
        for (size_t i = 0; i < levels->size(); ++i) {
            Button* button = (*levels)[i] ? (*levels)[i]->GetComponent<Button>() : nullptr;
            // A skipped entry still uses up its index, so the others keep their level numbers:
            // with entry 1 empty, the button at entry 2 still plays level 2.
            if (!button) continue;
            // The index is copied into the listener, because the loop variable is gone by the time
            // the button is clicked.
            button->onClick.AddListener([selection, index = static_cast<int>(i)] {
                if (selection) selection->playLevel(index);
            });
        }
    }
}

void BindModeButton(Button& button, Ref<LevelSelection> selection, int mode)
{
    button.onClick.AddListener([selection, mode] {
        if (selection) selection->SelectModeSelection(mode);
    });
}

}  // namespace ProgressionBindings
