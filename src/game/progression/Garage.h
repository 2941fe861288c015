#pragma once
// The garage of the level selection: cash buys colours for the patrol car
// and unlocks avatars. What is bought stays bought (saved at once); a bought
// colour becomes the car's colour, and choosing one already owned costs
// nothing. A price above the balance is refused with a message and the cash
// is left as it was, so the balance never goes below zero.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class SaveManager;

struct GarageItem {
    enum class Kind { CarColor, Avatar };
    Kind kind = Kind::CarColor;
    // The colour's or avatar's index.
    int index = 0;
    // 0: owned from the start.
    int price = 0;
    std::string name;
};

class Garage : public engine::Behaviour {
public:
    enum class Outcome { Bought, Chosen, TooExpensive };

    std::vector<GarageItem> items;
    engine::Ref<SaveManager> saveManager;
    // Shows the last purchase's answer.
    engine::Ref<engine::Text> messageText;
    // Shows the balance as "$" and the amount.
    engine::Ref<engine::Text> balanceText;
    // After every purchase or choice, so the scene can refresh what it shows.
    engine::SceneEvent<> onChanged;

    static bool Owns(const GarageItem& item);
    // The patrol car's colour now (an index into the colours).
    static int ChosenCarColor();

    void OnEnable() override;
    Outcome Buy(int itemIndex);

private:
    void Say(const std::string& message);
    void ShowBalance();
};
