#pragma once
// What the garage sells: the patrol car's colours (the first one is the
// police blue every car starts with) and the avatars beyond the three every
// player starts with. The patrol car and the free-drive car both paint
// themselves from the same colours.
#include <string>
#include <vector>

#include "game/progression/Garage.h"
#include "platform/core/Color.h"
#include "platform/core/Material.h"

class CarColors;

namespace content {

class GarageCatalog {
public:
    struct Colour {
        const char* name;
        engine::Color color;
        int price;
    };

    static const std::vector<Colour>& Colours();
    // The price of unlocking avatar `avatar`; 0 for the free ones.
    static int AvatarPrice(int avatar);
    // Every colour, then every avatar of `avatarCount`, as the garage sells them.
    static std::vector<GarageItem> Items(int avatarCount);
    // Gives the car's paint the garage's colours and the saved choice.
    static void Paint(CarColors& colours);
};

}  // namespace content
