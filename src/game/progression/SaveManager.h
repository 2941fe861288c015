#pragma once
// The saved progress as properties: mode, current level of each mode, cash.
// Holds nothing itself; every read and write goes to the saved preferences,
// so every scene's SaveManager sees the same progress.
#include "platform/core/Behaviour.h"

class SaveManager : public engine::Behaviour {
public:
    // "Level": the first mode's level, also the index all per-level scripting reads.
    int CurrentLevel() const;
    void set_CurrentLevel(int value);
    // "LevelMode2": the second mode's level.
    int CurrentLevelMode2() const;
    void set_CurrentLevelMode2(int value);
    // "ModeNumber": 0 the first mode, 1 the second.
    int Mode() const;
    void set_Mode(int value);
    // "Cash". Setting adds the value to the saved cash and shows the new
    // total on the gameplay HUD.
    int Cash() const;
    void set_Cash(int amount);

    void AdCash(int amount);
    // First link of the gameplay start-up chain; progress needs no preparing.
    void Init();
};
