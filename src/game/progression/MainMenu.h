#pragma once
// The main menu: a play button that opens the level selection behind a
// loading screen, and a cash label.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

class MainMenu : public engine::Behaviour {
public:
    // Seconds of game time before the level selection starts loading.
    static constexpr float kLoadDelaySeconds = 2.0f;

    // Child 1 carries a slider for 0 to 1, child 2 a label.
    engine::Ref<engine::GameObject> LoadingScreen;
    engine::Ref<engine::Text> cashText;

    // "Cash". Setting adds the value to the saved cash and shows the new total.
    int Cash() const;
    void set_Cash(int amount);
    void AdCash(int amount);

    void playLevel();
    void Loading();

    // The shown percentage of a load that is the fraction `p` ready (its
    // progress / 0.9): p × 100 rounded with halves to the even neighbour
    // (22.5 → 22, 23.5 → 24).
    static int Percent(float p);

private:
    engine::Routine LoadLevelSelection();
};
