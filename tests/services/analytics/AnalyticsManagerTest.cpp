/*
 * Calls the gameplay analytics facade once per operation and then looks for any trace of them:
 * sent records, log lines or a file on disk. The facade is a set of calls that gameplay code may
 * make freely, with no effect that can be seen from outside.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "AnalyticsFixture.h"
#include "services/analytics/AnalyticsManager.h"

namespace analytics_test {
namespace {

using ::testing::IsEmpty;

TEST_F(AnalyticsTest, TheGameplayFacadeAcceptsEveryCallAndReportsNothing)
{
    // The instance is fetched without any setup by the test, and a second request must return the
    // same object.
    AnalyticsManager* facade = AnalyticsManager::Instance();
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(AnalyticsManager::Instance(), facade) << "one instance, found again";
    EXPECT_TRUE(facade->TimeSpentAnalytics);

    facade->MoreGamesQuit();
    facade->MoreGamesCancel();
    facade->MoreGamesMore();
    facade->PrivacyPolicyConsentYes();
    facade->PrivacyPolicyConsentNo();
    facade->PrivacyPolicyDocumentReading();
    facade->HouseAdsNameEvent("Trucks");
    facade->HouseAds_SpecificGameEvent_Click("Trucks", "icon");
    facade->otherads(2);
    facade->adsServed("INTERSTITIAL");
    facade->currentVersion();
    facade->GameStartStatus();
    facade->userTimeSpent();
    facade->rateus();
    facade->moregames();
    facade->MatchesWon();
    facade->MatchesLoss();
    facade->InternetConnection(true);
    facade->characterUnlock(3);
    facade->characterDeath(4, 3);
    facade->miniEvents("Dog", "Done");
    facade->rewarded_watch(static_cast<int>(AnalyticsManager::rewardedstate::DOUBLE_COINS), 1, 5);
    facade->LevelStatus(static_cast<int>(AnalyticsManager::levelState::LEVEL_ENDED), 5);
    facade->AdsLoadStatus("menu");
    facade->InHouseLoadStatus("menu");
    facade->languageSelect("de");
    facade->AutoFire("scanner", 1);
    facade->crossPromotionAnalysis("shown");
    // Running two frames first lets work that was put off to a later frame show up before the
    // checks.
    Frames(2);

    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_THAT(TakeLog(), IsEmpty());
    // Looking for the directory catches output that bypasses both the trace and the log.
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "analytics")) << "no analytics file was started";
}

}  // namespace
}  // namespace analytics_test
