#pragma once
// The level selection: the menu panel (play, settings, garage, free drive,
// privacy, rating, more games, two promotion widgets, the player's profile
// and cash), the garage, the mode panel with a button per mode and
// one that opens each mode's level panel, the two level panels with a
// button per level, the settings panel with volume sliders and mute toggles,
// the profile popup (name and six avatars) and the loading screen into the
// gameplay scene.
#include <string>

namespace content {

class LevelSelectionScene {
public:
    static constexpr const char* kName = "LevelSelection";
    static constexpr int kLevelsPerMode = 10;
    static constexpr int kAvatars = 6;

    // Object names the built-in player and the tests look up.
    static constexpr const char* kMenuPanel = "MenuPanel";
    static constexpr const char* kPlayButton = "MenuPlayButton";
    static constexpr const char* kSettingsButton = "SettingsButton";
    static constexpr const char* kPrivacyButton = "PrivacyButton";
    static constexpr const char* kRateButton = "RateButton";
    static constexpr const char* kMoreGamesButton = "MoreGamesButton";
    static constexpr const char* kProfileButton = "ProfileButton";
    static constexpr const char* kFreeDriveButton = "FreeDriveButton";
    static constexpr const char* kCashLabel = "CashLabel";
    static constexpr const char* kModePanel = "ModeSelectionPanel";
    static constexpr const char* kModeBackButton = "ModeBackButton";
    static constexpr const char* kSettingsPanel = "SettingsPanel";
    static constexpr const char* kSettingsSaveButton = "SettingsSaveButton";
    static constexpr const char* kProfilePopup = "ProfilePopup";
    static constexpr const char* kNameField = "NameField";
    static constexpr const char* kContinueButton = "ContinueButton";
    // Under each avatar's button: shown while that avatar is the chosen one.
    static constexpr const char* kAvatarMarker = "Selected";
    // Over each avatar's button while the garage still sells it.
    static constexpr const char* kAvatarLock = "Locked";
    static constexpr const char* kLevelBackButton = "LevelBackButton";
    static constexpr const char* kPopupOpenState = "PopupOpen";
    static constexpr const char* kPopupCloseState = "PopupClose";

    // Names of the per-mode and per-level objects (mode 0 or 1).
    static std::string ModeButton(int mode);
    static std::string LevelsButton(int mode);
    static std::string LevelPanel(int mode);
    static std::string LevelButton(int mode, int level);
    static std::string AvatarButton(int avatar);

    static void Build();
};

}  // namespace content
