#pragma once
// A generic level switcher for scenes that hold their levels side by side:
// it shows the level that a saved count names and reloads the scene to move
// on. Independent of the gameplay scene's level manager.
#include <string>
#include <vector>

#include "core/SingletonStorage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class LevelManagers : public engine::Behaviour, public SingletonStorage<LevelManagers> {
public:
    // The key names are scene configuration; these defaults are the ones the
    // game's scenes use.
    static constexpr const char* kDefaultPrefNameCurrent = "LevelManagersCurrentLevel";
    static constexpr const char* kDefaultPrefNameTotal = "LevelManagersTotalLevelsUnlocked";

    using SingletonStorage<LevelManagers>::instance;

    engine::Ref<engine::GameObject> WinPanel;
    std::string PrefNameCurrent = kDefaultPrefNameCurrent;
    std::string PrefNameTotal = kDefaultPrefNameTotal;
    std::vector<engine::Ref<engine::GameObject>> Levels;
    int TotalLevelUnlcked = 0;
    int CurrentLevel = 0;

    void Awake() override;
    // Shows the entry the saved count names. A count past the last entry
    // shows the last one (and a negative count the first): the player stays
    // on the final level instead of seeing no level at all.
    void OnEnable() override;

    void Next();
    void Restart();
    void LevelWin(float time);
    void LevelSuccess();
    void Home();

private:
    engine::Routine SucceedAfter(float time);
};
