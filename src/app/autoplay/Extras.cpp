/*
 * Plays the optional parts around the levels: rewarded offers on a result panel, one garage
 * purchase and a spell of free driving. Each call takes at most a small step and returns, with
 * progress kept in fields, so the caller has to keep calling. TakeOffer and ShopAndDrive return
 * true while they need the turn and false once the caller may go on.
 */
#include "app/autoplay/Extras.h"

#include "content/FreeDriveScene.h"
#include "content/GarageCatalog.h"
#include "content/GaragePanel.h"
#include "content/GameplayHud.h"
#include "content/LevelSelectionScene.h"
#include "content/ResultScreens.h"
#include "core/ProgressKeys.h"
#include "game/progression/Garage.h"
#include "game/progression/RewardedOffer.h"
#include "game/vehicles/CarEntryController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace app::autoplay {

using namespace engine;
using content::GameplayHud;
using content::GaragePanel;
using content::LevelSelectionScene;
using content::ResultScreens;

namespace {
// Real seconds an ad's offer may take from the press to its answer before the player gives up on it.
constexpr double kOfferPatience = 40.0;
// Game seconds of driving on the free-drive track.
constexpr double kDriveSeconds = 8.0;
}  // namespace

// True means the click was handed over, not that the game has reacted. On false nothing was
// clicked, so callers leave their state alone and try again on a later call.
bool Extras::Press(const std::string& name)
{
    if (hands_.busy()) return false;
    auto at = Sight::Pressable(sight_.Find(name));
    if (!at) return false;
    hands_.Click(*at);
    return true;
}

bool Extras::TakeOffer(bool won, int level, Verdict verdict)
{
    if (offer_.done) return false;
    offer_.won = won;
    // Doubles the cash of every second level; buys one retry of a failed level.
    const bool wanted = won ? level % 2 == 1 : verdict == Verdict::Wrong && !retried_;
    // Levels count from 0, so a win on level 1 or 3 takes the offer and one on 0 or 2 does not. A
    // failure takes it only when the wrong verdict was planned and no retry has been granted yet.
    if (!wanted) {
        offer_.done = true;
        return false;
    }
    const char* name = won ? ResultScreens::kDoubleCashButton : ResultScreens::kSecondChanceButton;
    const double now = engine_.time().realtimeSinceStartup;
    if (!offer_.asked) {
        // Until a click goes out `asked` stays unset, so the press is repeated and the patience is
        // counted from the click that landed.
        if (!Press(name)) return true;
        offer_.asked = true;
        offer_.askedAt = now;
        Debug::Log(std::string("Autoplay: takes the offer ") + name);
        return true;
    }
    GameObject* button = sight_.Find(name);
    RewardedOffer* offer = button ? button->GetComponent<RewardedOffer>() : nullptr;
    // A granted offer hides its button.
    const bool granted = !button || (offer && offer->state() == RewardedOffer::State::Granted);
    const bool waiting = offer && offer->state() == RewardedOffer::State::Waiting;
    // Asked at 100 s, a waiting offer holds the turn until 140 s and is then settled as not
    // granted. One that is no longer waiting is settled at once.
    if (waiting && now - offer_.askedAt < kOfferPatience) return true;
    offer_.done = true;
    offer_.granted = granted;
    // Only a retry that was paid out uses up the single retry.
    if (!won && granted) retried_ = true;
    Debug::Log(std::string("Autoplay: the offer ") + name + (granted ? " paid out" : " gave nothing"));
    return false;
}

int Extras::CashShown()
{
    GameObject* panel = sight_.Find(GameplayHud::kCompletePanel);
    Transform* label = panel ? panel->transform()->Find("CashEarned") : nullptr;
    Text* text = label ? label->gameObject()->GetComponent<Text>() : nullptr;
    if (!text) return 0;
    const std::string& shown = text->text();
    // Skips whatever stands before the number: "$250" gives 250. A missing label or a text without
    // digits counts as 0.
    const size_t digits = shown.find_first_of("0123456789");
    return digits == std::string::npos ? 0 : std::stoi(shown.substr(digits));
}

bool Extras::ShopAndDrive()
{
    if (!shopped_) {
        if (sight_.Shows(GaragePanel::kPanel)) {
            // The cheapest colour not yet owned, when the cash is there.
            const int cash = PlayerPrefs::GetInt(ProgressKeys::Cash);
            const auto items = content::GarageCatalog::Items(0);
            // The loop acts on the first item that passes, so getting the cheapest relies on the
            // catalogue listing prices in rising order.
            for (const GarageItem& item : items) {
                if (Garage::Owns(item) || item.price > cash) continue;
                // The purchase is counted only when the press goes out; otherwise the turn is kept
                // and the item is tried again.
                if (Press(GaragePanel::ColourButton(item.index))) {
                    spent_ += item.price;
                    Debug::Log("Autoplay: buys " + item.name + " in the garage");
                    shopped_ = true;
                }
                return true;
            }
            // With nothing affordable left to buy, the visit still counts as done, or the garage
            // would hold the turn forever.
            shopped_ = true;
            return true;
        }
        Press(GaragePanel::kOpenButton);
        return true;
    }
    // The panel has to be gone before the free-drive button is tried.
    if (sight_.Shows(GaragePanel::kPanel)) {
        Press(GaragePanel::kCloseButton);
        return true;
    }
    if (!drove_) {
        if (Press(LevelSelectionScene::kFreeDriveButton)) drove_ = true;
        return true;
    }
    return false;
}

void Extras::FreeDrive()
{
    GameObject* driver = sight_.Find(content::FreeDriveScene::kDriver);
    auto* entry = driver ? driver->GetComponent<CarEntryController>() : nullptr;
    if (!entry) return;
    const double now = engine_.time().time;
    // The secondary button, on the track where no button is, gets in and out.
    const std::optional<Vector2> spot = Sight::FreeLookPoint();
    if (!spot) return;
    // A negative `driveFrom_` means the drive has not begun. The clock starts when the driver is
    // seen inside, so the time spent getting in is not counted.
    if (driveFrom_ < 0.0) {
        if (entry->insideVehicle) {
            driveFrom_ = now;
            Debug::Log("Autoplay: drives the free-drive car");
        } else if (!hands_.busy()) {
            hands_.Click(*spot, 1);
        }
        return;
    }
    // Seen inside at 20 s, the car is driven until 28 s.
    if (now - driveFrom_ < kDriveSeconds) {
        hands_.Hold({KeyCode::UpArrow});
        return;
    }
    hands_.Hold({});
    // The back button waits until the driver is seen outside the car.
    if (entry->insideVehicle) {
        if (!hands_.busy()) hands_.Click(*spot, 1);
        return;
    }
    Press(content::FreeDriveScene::kBackButton);
}

}  // namespace app::autoplay
