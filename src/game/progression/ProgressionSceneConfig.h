#pragma once
// Scene values of the game-flow components that their behaviour leaves
// open; the scene builders take them from here so every scene agrees.
namespace ProgressionSceneConfig {

// Loading screens: the HUD's and the level selection's count run 0 to 100,
// the main menu's slider shows the load fraction 0 to 1.
inline constexpr float kCountingSliderMax = 100.0f;
inline constexpr float kMenuSliderMax = 1.0f;

// Experience bars fill after five won levels (a lost level adds half a step);
// the achievement bar shows up to a hundred full bars.
inline constexpr float kXpBarMax = 5.0f;
inline constexpr float kAchievementBarMax = 100.0f;

// Reward bursts: icons per scene load (shared by both panels), seconds
// between icons, and how fast an icon closes in on its target (per second).
inline constexpr int kRewardIcons = 8;
inline constexpr float kRewardIconDelay = 0.12f;
inline constexpr float kRewardIconSpeed = 4.0f;

// The fade to black around scene cuts (each way).
inline constexpr float kFadeSeconds = 0.5f;

// Music and effect sliders run 0 to 1.
inline constexpr float kVolumeSliderMax = 1.0f;

}  // namespace ProgressionSceneConfig
