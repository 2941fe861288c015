#pragma once
// Names of the profile keys and of further keys of the saved preferences.
// Each constant's text is its own name.

struct SharedPref {
    // Read and written by the profile popup and the level selection.
    static constexpr const char* PlayerAvatarNum = "PlayerAvatarNum";
    static constexpr const char* UserName = "UserName";
    static constexpr const char* IsRegistered = "IsRegistered";

    // Reserved names that no component reads or writes.
    static constexpr const char* Coins = "Coins";
    static constexpr const char* LevelNumber = "LevelNumber";
    static constexpr const char* TotalLevelsUnlocked = "TotalLevelsUnlocked";
    static constexpr const char* BonusLevelUnlocked = "BonusLevelUnlocked";
    static constexpr const char* CurrentPlayer = "CurrentPlayer";
    static constexpr const char* UnlockedPlayer = "UnlockedPlayer";
    static constexpr const char* GameStartReviewIOS = "GameStartReviewIOS";
    static constexpr const char* ReviewRequested = "ReviewRequested";
    static constexpr const char* MusicLevel = "MusicLevel";
    static constexpr const char* SoundLevel = "SoundLevel";
    static constexpr const char* Timer = "Timer";
    static constexpr const char* CanShowAppOpen = "CanShowAppOpen";
    static constexpr const char* LevelReviewIOS = "LevelReviewIOS";
};
