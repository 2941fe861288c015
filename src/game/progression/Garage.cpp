/*
 * Sells and selects garage items, keeping cash, ownership and the chosen colour in the saved
 * preferences rather than in the object. Buy checks ownership first and the price second, pays,
 * records the item as owned, and only then selects a colour, refreshes the balance and notifies
 * listeners.
 */
#include "game/progression/Garage.h"

#include "core/ProgressKeys.h"
#include "game/progression/EconomyKeys.h"
#include "game/progression/SaveManager.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

namespace {
// Colours and avatars use separate keys, so colour 2 and avatar 2 are owned independently.
std::string OwnedKey(const GarageItem& item)
{
    return item.kind == GarageItem::Kind::CarColor ? EconomyKeys::CarColorOwned(item.index)
                                                   : EconomyKeys::AvatarOwned(item.index);
}
}  // namespace

// A free item counts as owned without a saved key, so Buy never charges for it.
bool Garage::Owns(const GarageItem& item) { return item.price <= 0 || PlayerPrefs::GetInt(OwnedKey(item)) == 1; }

int Garage::ChosenCarColor() { return PlayerPrefs::GetInt(EconomyKeys::CarColor); }

void Garage::OnEnable() { ShowBalance(); }

Garage::Outcome Garage::Buy(int itemIndex)
{
    if (itemIndex < 0 || itemIndex >= static_cast<int>(items.size())) return Outcome::TooExpensive;
    const GarageItem& item = items[static_cast<size_t>(itemIndex)];
    Outcome outcome = Outcome::Chosen;
    if (!Owns(item)) {
        const int cash = PlayerPrefs::GetInt(ProgressKeys::Cash);
        // A price equal to the balance is accepted: 300 from 300 leaves 0.
        if (item.price > cash) {
            Say("Not enough cash: " + item.name + " costs $" + std::to_string(item.price) + ", you have $" +
                std::to_string(cash < 0 ? 0 : cash) + ".");
            return Outcome::TooExpensive;
        }
        // Exactly one of the two paths takes the price, so it is not charged twice.
        if (saveManager)
            saveManager->AdCash(-item.price);
        else
            ProgressKeys::AddCash(-item.price);
        PlayerPrefs::SetInt(OwnedKey(item), 1);
        Debug::Log("Garage: bought " + item.name + " for " + std::to_string(item.price));
        Say("Bought " + item.name + " for $" + std::to_string(item.price) + ".");
        outcome = Outcome::Bought;
    } else {
        Say(item.name + (item.kind == GarageItem::Kind::CarColor ? " is on the car." : " is yours."));
    }
    // Reached for new and already owned colours alike; an avatar changes no selection here.
    if (item.kind == GarageItem::Kind::CarColor) PlayerPrefs::SetInt(EconomyKeys::CarColor, item.index);
    ShowBalance();
    onChanged.Invoke();
    return outcome;
}

void Garage::Say(const std::string& message)
{
    if (messageText) messageText->set_text(message);
}

void Garage::ShowBalance()
{
    if (balanceText) balanceText->set_text("$" + std::to_string(PlayerPrefs::GetInt(ProgressKeys::Cash)));
}
