// The game's economy on its own: an offer bought with a rewarded ad grants
// once whatever the ad layer reports, a won level pays its cash and doubles
// it at most once, the garage refuses what the balance cannot pay, and the
// rating prompt comes at the third win and then at every fifth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdJournal.h"
#include "adapi/AdConstants.h"
#include "core/ProgressKeys.h"
#include "game/progression/EconomyKeys.h"
#include "game/progression/Garage.h"
#include "game/progression/LevelResult.h"
#include "game/progression/LevelRewards.h"
#include "game/progression/RatingSchedule.h"
#include "game/progression/RewardedOffer.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;
using progression_test::AddRecordingAdLayer;
using progression_test::RecordingAdController;

namespace {

// A comparison adds 1 when it matches and 0 otherwise.
int Count(const std::vector<std::string>& calls, const std::string& call)
{
    int n = 0;
    for (const std::string& c : calls) n += c == call;
    return n;
}

// Puts a recording ad layer into the scene for each test and runs one frame, so that the layer is
// up before the test's own objects are created.
class EconomyTest : public testing_support::EngineTest {
protected:
    void SetUp() override
    {
        ads = AddRecordingAdLayer();
        Frames(1);
    }
    RecordingAdController* ads = nullptr;
};

// ---- an offer bought with a rewarded ad -------------------------------------

// What the player and the ad layer do, in order.
enum class Step { Ask, Reward, Cancel, NoAd, Disable, Enable };

// One sequence of steps with the totals expected after the last of them. The ads asked are counted
// apart from the grants because an ad may be asked for and bring nothing.
struct OfferCase {
    const char* name;
    std::vector<Step> steps;
    int granted;   // onGranted firings
    int refused;   // onNoReward firings
    int adsAsked;  // rewarded ads asked of the controller
    RewardedOffer::State end;
};
// Lets the test framework print a case by its name.
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class OfferRule : public EconomyTest, public ::testing::WithParamInterface<OfferCase> {};

// Plays the steps one by one against a single offer, with a frame after each. The ad layer's
// events are static and reach an offer whether or not it asked for an ad, so the offer itself has
// to know if a reward is meant for it.
TEST_P(OfferRule, TheRewardIsGrantedOnceAndOnlyForTheAdThisOfferAskedFor)
{
    const OfferCase& c = GetParam();
    GameObject* button = GameObject::Create("Offer");
    auto* offer = button->AddComponent<RewardedOffer>();
    int granted = 0, refused = 0;
    offer->onGranted.AddListener([&] { ++granted; });
    offer->onNoReward.AddListener([&] { ++refused; });
    for (Step step : c.steps) {
        switch (step) {
        case Step::Ask: offer->Ask(); break;
        case Step::Reward: AdController::gaveRewardMethod.Invoke(); break;
        case Step::Cancel: AdController::cancelRewardedAdMethod.Invoke(); break;
        case Step::NoAd: AdController::noRewardedVideoMethod.Invoke(); break;
        case Step::Disable: button->SetActive(false); break;
        case Step::Enable: button->SetActive(true); break;
        }
        Frames(1);
    }
    EXPECT_EQ(granted, c.granted);
    EXPECT_EQ(refused, c.refused);
    // The journal writes every ad type except the interstitial as "ShowAd(other)", so this text
    // stands for the rewarded ad here.
    EXPECT_EQ(Count(ads->calls, "ShowAd(other)"), c.adsAsked);
    EXPECT_EQ(offer->state(), c.end);
}

using S = Step;
using St = RewardedOffer::State;
// In ClosedEarly the ask shows one ad, the cancel counts one refusal and returns the offer to
// Idle, and the late reward finds nothing waiting. In RewardWhileAway switching the button off
// drops the request without a refusal, so neither the reward during its absence nor the one after
// its return is granted.
INSTANTIATE_TEST_SUITE_P(
    Sequences, OfferRule,
    ::testing::Values(OfferCase{"Watched", {S::Ask, S::Reward}, 1, 0, 1, St::Granted},
                      OfferCase{"RewardEventTwice", {S::Ask, S::Reward, S::Reward}, 1, 0, 1, St::Granted},
                      OfferCase{"AskedAgainOnceGranted", {S::Ask, S::Reward, S::Ask, S::Reward}, 1, 0, 1, St::Granted},
                      OfferCase{"RewardNotAskedFor", {S::Reward}, 0, 0, 0, St::Idle},
                      OfferCase{"ClosedEarly", {S::Ask, S::Cancel, S::Reward}, 0, 1, 1, St::Idle},
                      OfferCase{"NoAdThenAdWatched", {S::Ask, S::NoAd, S::Ask, S::Reward}, 1, 1, 2, St::Granted},
                      OfferCase{"RewardWhileAway", {S::Ask, S::Disable, S::Reward, S::Enable, S::Reward}, 0, 0, 1, St::Idle}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

// The reward event is sent after the ask on purpose: had the offer started to wait without a
// controller, the event would grant it and the state would no longer be Idle.
TEST_F(EconomyTest, WithoutAnAdControllerTheOfferAsksNothing)
{
    ads->gameObject()->SetActive(false);
    Object::Destroy(ads->gameObject());
    Frames(1);
    auto* offer = GameObject::Create("Offer")->AddComponent<RewardedOffer>();
    offer->Ask();
    AdController::gaveRewardMethod.Invoke();
    EXPECT_EQ(offer->state(), RewardedOffer::State::Idle);
}

// ---- what a level pays -------------------------------------------------------

class LevelPay : public EconomyTest {
protected:
    // Mode and level are set and the listener added before the frame runs, so the result starts
    // with them in place. Each call makes a new object, as when a level is played again.
    LevelResult* Result(int mode, int level)
    {
        auto* result = GameObject::Create("Result")->AddComponent<LevelResult>();
        result->mode = mode;
        result->level = level;
        result->cashReward.AddListener([this](int amount) { paid.push_back(amount); });
        Frames(1);
        return result;
    }
    std::vector<int> paid;
};

// The pay starts at 100 for level 0 and grows by 25 a level, so level 9 gives 100 + 9 * 25 = 325.
TEST_F(LevelPay, LaterLevelsPayMore)
{
    EXPECT_EQ(LevelRewards::Cash(0), 100);
    EXPECT_EQ(LevelRewards::Cash(1), 125);
    EXPECT_EQ(LevelRewards::Cash(9), 325);
}

// Level 4 pays 100 + 4 * 25 = 200. Doubling pays the same 200 once more as a second payment, for
// 400 in all. Repeated calls to either method add nothing.
TEST_F(LevelPay, AWinPaysItsCashOnceAndDoublesItAtMostOnce)
{
    LevelResult* result = Result(1, 4);
    result->DoubleCash();
    EXPECT_TRUE(paid.empty()) << "nothing to double before the win";
    result->Won();
    result->Won();
    EXPECT_EQ(paid, std::vector<int>{200});
    result->DoubleCash();
    result->DoubleCash();
    EXPECT_EQ(paid, (std::vector<int>{200, 200}));
    EXPECT_EQ(result->cashEarned(), 400);
    EXPECT_TRUE(result->doubled());
}

// The failure is stored under mode and level, so a new result for the same level finds it. The win
// gives two stars and also clears the count, which means that the clean run is judged before the
// count is reset.
TEST_F(LevelPay, ALossPaysNothingAndCostsTheCleanRunStar)
{
    LevelResult* result = Result(0, 3);
    result->SetFailureReason("Time ran out.");
    result->Lost();
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(PlayerPrefs::GetInt(EconomyKeys::FailedAttempts(0, 3)), 1);

    LevelResult* again = Result(0, 3);
    // A par time of 1000 s makes the time star certain, so the stars depend only on the failure
    // count.
    again->parSeconds = 1000.0f;
    again->Won();
    EXPECT_EQ(again->starsEarned(), 2) << "win and time, not the clean run";
    EXPECT_EQ(PlayerPrefs::GetInt(EconomyKeys::FailedAttempts(0, 3)), 0) << "the win starts the count again";
}

// A second call must not push the count below zero. With the failure forgiven, the next win earns
// the full number of stars again.
TEST_F(LevelPay, ARetryBoughtWithAnAdForgivesTheFailure)
{
    LevelResult* result = Result(0, 5);
    result->Lost();
    result->ForgiveFailure();
    result->ForgiveFailure();
    EXPECT_EQ(PlayerPrefs::GetInt(EconomyKeys::FailedAttempts(0, 5)), 0);
    LevelResult* again = Result(0, 5);
    again->parSeconds = 1000.0f;
    again->Won();
    EXPECT_EQ(again->starsEarned(), LevelRewards::kMaxStars);
}

// Creating the result and running its first frame is enough to mark the level. The mark belongs to
// mode and level together, so level 7 of mode 0 stays unplayed.
TEST_F(LevelPay, StartingALevelMarksItPlayed)
{
    EXPECT_EQ(PlayerPrefs::GetInt(EconomyKeys::PlayedLevel(1, 7)), 0);
    Result(1, 7);
    EXPECT_EQ(PlayerPrefs::GetInt(EconomyKeys::PlayedLevel(1, 7)), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(EconomyKeys::PlayedLevel(0, 7)), 0);
}

// ---- the garage --------------------------------------------------------------

struct PurchaseCase {
    const char* name;
    int cash;
    int price;
    bool owned;
    Garage::Outcome outcome;
    int cashAfter;
    // The full text is compared, so the prices and balances in it are checked too.
    const char* message;
};
void PrintTo(const PurchaseCase& c, std::ostream* os) { *os << c.name; }

class Purchase : public EconomyTest, public ::testing::WithParamInterface<PurchaseCase> {};

// A refusal must leave everything as it was: balance, ownership, chosen colour, balance text and
// the change event. Choosing a colour that is already owned counts as a change like a purchase
// does, but costs nothing.
TEST_P(Purchase, APriceAboveTheBalanceIsRefusedAndTheBalanceKept)
{
    const PurchaseCase& c = GetParam();
    PlayerPrefs::SetInt(ProgressKeys::Cash, c.cash);
    if (c.owned) PlayerPrefs::SetInt(EconomyKeys::CarColorOwned(2), 1);
    GameObject* panel = GameObject::Create("Garage");
    auto* garage = panel->AddComponent<Garage>();
    // Colour 2 is used because the chosen colour reads as 0 when nothing has been chosen, so a
    // successful choice can be told from none.
    garage->items = {{GarageItem::Kind::CarColor, 2, c.price, "Highway white"}};
    garage->messageText = GameObject::Create("Message")->AddComponent<Text>();
    garage->balanceText = GameObject::Create("Balance")->AddComponent<Text>();
    int changes = 0;
    garage->onChanged.AddListener([&] { ++changes; });

    EXPECT_EQ(garage->Buy(0), c.outcome);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::Cash), c.cashAfter);
    EXPECT_EQ(garage->messageText->text(), c.message);
    const bool refused = c.outcome == Garage::Outcome::TooExpensive;
    EXPECT_EQ(Garage::Owns(garage->items[0]), !refused);
    EXPECT_EQ(Garage::ChosenCarColor(), refused ? 0 : 2);
    EXPECT_EQ(changes, refused ? 0 : 1);
    // The balance text is still empty after a refusal, since nothing wrote it.
    EXPECT_EQ(garage->balanceText->text(), refused ? "" : "$" + std::to_string(c.cashAfter));
}

// 450 against 450 is accepted and leaves 0, while 449 is refused, which fixes the limit at exactly
// the price. In AlreadyOwned a balance of 10 is below the price, yet the colour is chosen, so an
// owned item is not held to its price.
INSTANTIATE_TEST_SUITE_P(
    Balances, Purchase,
    ::testing::Values(
        PurchaseCase{"Affordable", 500, 450, false, Garage::Outcome::Bought, 50, "Bought Highway white for $450."},
        PurchaseCase{"ExactlyTheBalance", 450, 450, false, Garage::Outcome::Bought, 0, "Bought Highway white for $450."},
        PurchaseCase{"OneShort", 449, 450, false, Garage::Outcome::TooExpensive, 449,
                     "Not enough cash: Highway white costs $450, you have $449."},
        PurchaseCase{"NothingSaved", 0, 450, false, Garage::Outcome::TooExpensive, 0,
                     "Not enough cash: Highway white costs $450, you have $0."},
        PurchaseCase{"AlreadyOwned", 10, 450, true, Garage::Outcome::Chosen, 10, "Highway white is on the car."}),
    [](const ::testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.name); });

// Of five calls only two take money: 1000 - 300 - 400 = 300. The colour ends at 1 because Buy(1)
// came after Buy(0), and buying the avatar does not touch it.
TEST_F(EconomyTest, APurchaseIsPaidOnceAndStaysBought)
{
    PlayerPrefs::SetInt(ProgressKeys::Cash, 1000);
    auto* garage = GameObject::Create("Garage")->AddComponent<Garage>();
    garage->items = {{GarageItem::Kind::CarColor, 0, 0, "Police blue"},
                     {GarageItem::Kind::CarColor, 1, 300, "Pursuit black"},
                     {GarageItem::Kind::Avatar, 4, 400, "Avatar 5"}};
    EXPECT_EQ(garage->Buy(1), Garage::Outcome::Bought);
    EXPECT_EQ(garage->Buy(0), Garage::Outcome::Chosen) << "the free colour is owned from the start";
    EXPECT_EQ(garage->Buy(1), Garage::Outcome::Chosen) << "choosing it again is free";
    EXPECT_EQ(garage->Buy(2), Garage::Outcome::Bought);
    // An index past the end of the list is refused with the same outcome as a price that is too
    // high, and the balance stays.
    EXPECT_EQ(garage->Buy(7), Garage::Outcome::TooExpensive) << "no such item";
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::Cash), 300);
    EXPECT_EQ(Garage::ChosenCarColor(), 1) << "an avatar leaves the car's colour";
    EXPECT_EQ(PlayerPrefs::GetInt(EconomyKeys::AvatarOwned(4)), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(EconomyKeys::CarColorOwned(1)), 1);
}

// ---- the rating prompt --------------------------------------------------------

TEST(RatingScheduleTest, TheThirdWinThenEveryFifth)
{
    // Starts at 0 to show that no wins at all are not due. From 3 on, every fifth win follows: 8,
    // 13 and 18, with the next one at 23 outside the range.
    std::vector<int> due;
    for (int wins = 0; wins <= 20; ++wins)
        if (RatingSchedule::Due(wins)) due.push_back(wins);
    EXPECT_EQ(due, (std::vector<int>{3, 8, 13, 18}));
}

// Wins thirteen levels, each with a new result object, so the count that drives the schedule has
// to come from the saved preferences.
TEST_F(EconomyTest, WinsOfferTheRatingPromptOnScheduleUntilThePlayerRated)
{
    int prompts = 0;
    // The delegate is static and outlives the test, while the callback refers to a local counter.
    // It has to be removed by its token before the test returns.
    const DelegateToken token = AdController::reviewDialogMethod.Add([&] { ++prompts; });
    std::vector<int> promptedAt;
    for (int win = 1; win <= 13; ++win) {
        // Rated between the prompts at 8 and 13, so win 13, which the schedule makes due, must
        // bring none. The wins themselves are still counted.
        if (win == 10) AdConstants::userHasRatedApp();
        auto* result = GameObject::Create("Result")->AddComponent<LevelResult>();
        Frames(1);
        const int before = prompts;
        result->Won();
        if (prompts > before) promptedAt.push_back(win);
        Object::Destroy(result->gameObject());
    }
    AdController::reviewDialogMethod.Remove(token);
    EXPECT_EQ(promptedAt, (std::vector<int>{3, 8})) << "no prompt once rated";
    EXPECT_EQ(PlayerPrefs::GetInt(EconomyKeys::LevelsWon), 13);
}

TEST_F(EconomyTest, ALossNeverOffersTheRatingPrompt)
{
    int prompts = 0;
    const DelegateToken token = AdController::reviewDialogMethod.Add([&] { ++prompts; });
    // With two wins saved, one more would be the third and bring the prompt. A loss that was
    // counted as a win would therefore show up both in the prompts and in the saved number.
    PlayerPrefs::SetInt(EconomyKeys::LevelsWon, 2);
    auto* result = GameObject::Create("Result")->AddComponent<LevelResult>();
    Frames(1);
    result->Lost();
    AdController::reviewDialogMethod.Remove(token);
    EXPECT_EQ(prompts, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(EconomyKeys::LevelsWon), 2);
}

}  // namespace
