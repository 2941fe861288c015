#pragma once
// The game's progress keys in the saved preferences, and the two rules on
// them that several components share: how an unlock key is spelled and how
// cash is added.
#include <string>

namespace ProgressKeys {

inline constexpr const char* ModeNumber = "ModeNumber";
inline constexpr const char* Level = "Level";
inline constexpr const char* LevelMode2 = "LevelMode2";
inline constexpr const char* Cash = "Cash";
inline constexpr const char* ModeInstruction = "ModeInstruction";
inline constexpr const char* SfxVolume = "SfxVolume";
inline constexpr const char* MainMusicVolume = "MainMusicVolume";
inline constexpr const char* MuteSFX = "MuteSFX";
inline constexpr const char* MainmusicState = "MainmusicState";

// The saved current-level key of mode 0 (Level) or mode 1 (LevelMode2);
// null for any other mode number.
const char* LevelOfMode(int mode);

// "UnlockLevelMode" + the mode's number (1 or 2) + the level index in plain
// decimal: UnlockLevelMode10, UnlockLevelMode212.
std::string UnlockLevel(int modeNumber, int levelIndex);

// Adds `amount` (negative subtracts) to the saved cash in 32-bit two's
// complement arithmetic, without clamping, and returns the new total.
int AddCash(int amount);

}  // namespace ProgressKeys
