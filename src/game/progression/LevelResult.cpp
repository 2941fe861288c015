/*
 * Settles a level once its outcome is known: stars, cash, panel texts and the saved counts of wins
 * and failed attempts. Start takes the time that Won measures from. Lost raises the saved failure
 * count, which Won reads for the stars and then clears. DoubleCash builds on the amount Won has
 * paid.
 */
#include "game/progression/LevelResult.h"

#include "ads/AdController.h"
#include "game/progression/EconomyKeys.h"
#include "game/progression/LevelRewards.h"
#include "game/progression/RatingSchedule.h"
#include "game/progression/ResultPanel.h"
#include "game/progression/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

void LevelResult::Start()
{
    startTime_ = Time::time();
    PlayerPrefs::SetInt(EconomyKeys::PlayedLevel(mode, level), 1);
}

int LevelResult::FailedAttempts() const { return PlayerPrefs::GetInt(EconomyKeys::FailedAttempts(mode, level)); }

void LevelResult::Won()
{
    // A repeated call would pay the cash and count the win a second time.
    if (won_) return;
    won_ = true;
    // The stars have to be worked out before the failures are cleared below, or the star for a
    // clean run would be given after failed attempts too.
    stars_ = LevelRewards::Stars(Time::time() - startTime_, parSeconds, FailedAttempts());
    if (FailedAttempts() != 0) PlayerPrefs::SetInt(EconomyKeys::FailedAttempts(mode, level), 0);
    cashEarned_ = LevelRewards::Cash(level);
    Debug::Log("Cash: level " + std::to_string(mode) + "/" + std::to_string(level) + " pays " +
               std::to_string(cashEarned_));
    cashReward.Invoke(cashEarned_);
    if (completePanel) {
        completePanel->ShowLevel(levelName);
        completePanel->ShowStars(stars_);
        completePanel->ShowCash(cashEarned_);
        completePanel->ShowExperience(UIManager::kWinAward.xpCount);
    }
    const int wins = PlayerPrefs::GetInt(EconomyKeys::LevelsWon) + 1;
    PlayerPrefs::SetInt(EconomyKeys::LevelsWon, wins);
    if (RatingSchedule::Due(wins) && AdController::instance) AdController::instance->PromptRateMenu(true);
}

void LevelResult::Lost()
{
    PlayerPrefs::SetInt(EconomyKeys::FailedAttempts(mode, level), FailedAttempts() + 1);
    // The failure is already saved at this point, so it counts even when there is no panel to show
    // it.
    if (!failPanel) return;
    failPanel->ShowLevel(levelName);
    failPanel->ShowStars(0);
    failPanel->ShowCash(0);
    failPanel->ShowExperience(UIManager::kLossAward.xpCount);
    failPanel->ShowReason(failureReason_);
}

void LevelResult::DoubleCash()
{
    if (!won_ || doubled_) return;
    doubled_ = true;
    // The first payout is kept before the total grows: after 150 earned, the event pays another
    // 150 and the panel shows 300.
    const int bonus = cashEarned_;
    cashEarned_ += bonus;
    Debug::Log("Cash: level " + std::to_string(mode) + "/" + std::to_string(level) + " doubled, " +
               std::to_string(bonus) + " more");
    cashReward.Invoke(bonus);
    if (completePanel) completePanel->ShowCash(cashEarned_);
}

void LevelResult::ForgiveFailure()
{
    const int failures = FailedAttempts();
    // Takes back one failure that Lost counted; a count of 0 stays as it is.
    if (failures > 0) PlayerPrefs::SetInt(EconomyKeys::FailedAttempts(mode, level), failures - 1);
}
