#pragma once
// The level-selection screen: the two modes, each mode's level buttons with
// their lock state, the settings panel, the privacy, rating and more-games
// links, the player's avatar and name, and the loading screen into the
// gameplay scene.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

class SaveManager;

class LevelSelection : public engine::Behaviour {
public:
    // Settings that hold the page addresses the three link buttons open.
    static constexpr const char* kPrivacyPolicySetting = "links.privacyPolicy";
    static constexpr const char* kGameStorePageSetting = "links.gameStorePage";
    static constexpr const char* kDeveloperStorePageSetting = "links.developerStorePage";

    // Level buttons in level order; child 0 of each is its lock overlay,
    // child 1 a second overlay that a single unlock hides.
    std::vector<engine::Ref<engine::GameObject>> LevelsMode1;
    std::vector<engine::Ref<engine::GameObject>> LevelsMode2;
    // Child 1 carries a slider for 0 to 100, child 2 a label.
    engine::Ref<engine::GameObject> LoadingScreen;
    std::vector<engine::Ref<engine::GameObject>> LevelPenals;
    engine::Ref<engine::GameObject> ModeSelectionPenal;
    engine::Ref<SaveManager> saveManager;
    int percounter = 0;
    engine::Ref<engine::Image> SelectedAvatar;
    std::vector<engine::SpriteRef> totalAvatar;
    engine::Ref<engine::Text> PlayerName;
    // Switched off on the first visit.
    std::vector<engine::Ref<engine::GameObject>> modeSelectionTutorialobj;
    engine::Ref<engine::GameObject> handmodeSelection;
    // Switched on one frame after the scene starts.
    engine::Ref<engine::GameObject> loader;
    engine::Ref<engine::GameObject> MainMenu;
    engine::Ref<engine::GameObject> Settings;

    void OnEnable() override;
    void Start() override;

    void unlockLevel();
    void unlockSpecifLevel(int index);
    void playLevel(int LevelNumber);
    void SelectModeSelection(int index);
    void Loading();
    void BackBtnlevelPenal();
    void SettingsButton();
    void SettinsSaveButton();
    void Privacy();
    void RateUs();
    void MoreGames();

private:
    engine::Routine StartRoutine();
    int mode() const;
};
