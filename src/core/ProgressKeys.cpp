/*
 * Picks or spells preference keys from a mode number, and changes the saved cash by reading,
 * adding and writing back.
 */
#include "core/ProgressKeys.h"

#include <cstdint>

#include "platform/prefs/PlayerPrefs.h"

namespace ProgressKeys {

const char* LevelOfMode(int mode)
{
    if (mode == 0) return Level;
    if (mode == 1) return LevelMode2;
    return nullptr;
}

std::string UnlockLevel(int modeNumber, int levelIndex)
{
    // No separator stands between the numbers, so keys stay distinct only while the mode is one
    // digit: 1 and 12 give UnlockLevelMode112, as 11 and 2 would.
    return "UnlockLevelMode" + std::to_string(modeNumber) + std::to_string(levelIndex);
}

int AddCash(int amount)
{
    // Unsigned addition wraps instead of overflowing; converting back is modular.
    auto sum = static_cast<std::uint32_t>(engine::PlayerPrefs::GetInt(Cash)) + static_cast<std::uint32_t>(amount);
    int total = static_cast<int>(sum);
    engine::PlayerPrefs::SetInt(Cash, total);
    return total;
}

}  // namespace ProgressKeys
