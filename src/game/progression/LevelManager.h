#pragma once
// Switches on the one level that the saved mode and level index name, and
// moves the player on: next level, restart, random level, back to the menu.
// Every level change reloads the gameplay scene; only the saved indices
// cross the reload.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Light.h"
#include "platform/core/Material.h"
#include "platform/core/Ref.h"

class LevelManager : public engine::Behaviour {
public:
    // Their children are the levels of each mode, in level order.
    engine::Ref<engine::GameObject> LevelParentMode1;
    engine::Ref<engine::GameObject> LevelParentMode2;
    // The first mode's level count, used as the count of both modes.
    int TotalNumberOfLevels = 0;
    int modeselection = 0;
    // 0: the day sky, 1: the night sky.
    std::vector<engine::MaterialRef> Sky;
    engine::Ref<engine::Light> LG;

    // Level activation: the last link of the gameplay start-up chain.
    void Init();
    void NextLevelLoad();
    void RestartThisLevel();
    void RandomLevel();
    void unlockLevel(int index);
    // The home button: its ad step, then the loading screen into the main menu.
    void MainMenu();
    void NextButtonClicked();
    void RestartButtonClicked();

    // The saved level of `mode` when it is one of the mode's `levelCount`
    // levels; otherwise (a save of an older or edited game) the highest
    // unlocked level, which is saved in its place.
    static int PlayableLevel(int mode, int levelCount);

private:
    void ReloadThrough(const char* sceneName);
};
