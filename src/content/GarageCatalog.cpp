/*
 * Keeps the garage's price list in one place and turns it into sale items and car paint. Both draw
 * on Colours(), so the index of a colour for sale is also the index of the material that Paint
 * gives a car.
 */
#include "content/GarageCatalog.h"

#include "game/vehicles/CarColors.h"

namespace content {

using namespace engine;

namespace {
constexpr int kFreeAvatars = 3;
constexpr int kAvatarPrices[] = {250, 400, 600};
}  // namespace

const std::vector<GarageCatalog::Colour>& GarageCatalog::Colours()
{
    // Garage::ChosenCarColor() is matched against the position in this list, so inserting or
    // reordering entries changes which colour a stored choice means.
    static const std::vector<Colour> colours = {
        {"Police blue", {0.1f, 0.2f, 0.55f, 1.0f}, 0},
        {"Pursuit black", {0.07f, 0.07f, 0.09f, 1.0f}, 300},
        {"Highway white", {0.92f, 0.93f, 0.95f, 1.0f}, 450},
        {"Rescue red", {0.78f, 0.1f, 0.1f, 1.0f}, 600},
        {"Desert gold", {0.85f, 0.65f, 0.2f, 1.0f}, 800},
    };
    return colours;
}

int GarageCatalog::AvatarPrice(int avatar)
{
    // Avatar 4 gives 1, hence 400; avatars 0 to 2 go negative and cost 0.
    const int paid = avatar - kFreeAvatars;
    if (paid < 0 || paid >= static_cast<int>(std::size(kAvatarPrices))) return 0;
    return kAvatarPrices[paid];
}

std::vector<GarageItem> GarageCatalog::Items(int avatarCount)
{
    std::vector<GarageItem> items;
    const auto& colours = Colours();
    for (size_t i = 0; i < colours.size(); ++i)
        items.push_back({GarageItem::Kind::CarColor, static_cast<int>(i), colours[i].price, colours[i].name});
    for (int a = 0; a < avatarCount; ++a)
        items.push_back({GarageItem::Kind::Avatar, a, AvatarPrice(a), "Avatar " + std::to_string(a + 1)});
    return items;
}

void GarageCatalog::Paint(CarColors& paint)
{
    paint.skinColors.clear();
    for (const Colour& colour : Colours()) paint.skinColors.push_back(MakeMaterial(colour.name, colour.color));
    const int chosen = Garage::ChosenCarColor();
    // A choice outside the list falls back to colour 0.
    paint.skinColorCurrentIndex = chosen >= 0 && chosen < static_cast<int>(Colours().size()) ? chosen : 0;
}

}  // namespace content
