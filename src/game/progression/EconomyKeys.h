#pragma once
// The saved keys of the game's economy beside the progress keys: how many
// levels were won (for the rating prompt), which levels were played, a
// level's failed attempts since it was last won (for its stars), and what
// the garage sold.
#include <string>

namespace EconomyKeys {

inline constexpr const char* LevelsWon = "LevelsWon";
// The patrol car's chosen colour, an index into the garage's colours.
inline constexpr const char* CarColor = "CarColor";

// "FailedAttemptsMode" + the mode's number (1 or 2) + the level index.
inline std::string FailedAttempts(int mode, int level)
{
    return "FailedAttemptsMode" + std::to_string(mode + 1) + std::to_string(level);
}
// 1 once that level has been started: its button no longer shows NEW.
inline std::string PlayedLevel(int mode, int level)
{
    return "PlayedLevelMode" + std::to_string(mode + 1) + std::to_string(level);
}
// 1 once the colour or avatar of that index has been bought.
inline std::string CarColorOwned(int colour) { return "CarColorOwned" + std::to_string(colour); }
inline std::string AvatarOwned(int avatar) { return "AvatarOwned" + std::to_string(avatar); }

}  // namespace EconomyKeys
