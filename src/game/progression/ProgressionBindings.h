#pragma once
// How the scenes wire their buttons, sliders and toggles to the game-flow
// components. A next or restart button runs its ad step first, then moves
// the level on; the pause button stops game time and opens the pause panel;
// resuming restores time itself.
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

class GameManager;
class LevelManager;
class LevelSelection;
class SoundManager;
class UIManager;

namespace ProgressionBindings {

void BindNextButton(engine::Button& button, engine::Ref<LevelManager> levels);
void BindRestartButton(engine::Button& button, engine::Ref<LevelManager> levels);
void BindHomeButton(engine::Button& button, engine::Ref<LevelManager> levels);
void BindPauseButton(engine::Button& button, engine::Ref<GameManager> game, engine::Ref<UIManager> ui);
void BindResumeButton(engine::Button& button, engine::Ref<UIManager> ui);

// Volume sliders and mute toggles of the settings panel (a toggle that is on
// mutes); the toggles start at the saved mutes.
void BindSoundSettings(engine::Ref<SoundManager> sound, engine::Slider& music, engine::Slider& effects,
                       engine::Toggle& muteMusic, engine::Toggle& muteEffects);

// Every level button of both modes plays its own index; each mode button
// selects its mode.
void BindLevelButtons(engine::Ref<LevelSelection> selection);
void BindModeButton(engine::Button& button, engine::Ref<LevelSelection> selection, int mode);

}  // namespace ProgressionBindings
