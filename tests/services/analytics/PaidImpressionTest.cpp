/*
 * Reports ad revenue to the analytics manager and follows it to three places: the events sent, the
 * running total stored in the preferences for each ad kind, and the log. With the service sink,
 * revenue is added to the stored total until it reaches 0.01; then the whole total is sent and the
 * store goes back to "0". The engine sink sends each impression at once and stores nothing. A
 * switch outside the manager can turn all of this off.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>

#include "AnalyticsFixture.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AdNetwork.h"
#include "services/analytics/TrelixAnalysisManager.h"

namespace analytics_test {
namespace {

using engine::AdValue;
using engine::ResponseInfo;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace PlayerPrefs = engine::PlayerPrefs;
using Type = TrelixAnalysisManager::AnalyticsType;

class PaidImpressionTest : public AnalyticsTest {
protected:
    PaidImpressionTest()
    {
        manager = engine::GameObject::Create("Analytics")->AddComponent<TrelixAnalysisManager>();
        manager->analyticsType = Type::ANALYTICS_SERVICE;
        // The hook is static, so each fixture puts in its own. It reads the flag when called,
        // which lets a test change paidEvents after construction.
        TrelixAnalysisManager::paidEventsEnabled = [this] { return paidEvents; };
    }

    void Paid(const std::string& kind, long long micros)
    {
        AdValue value;
        value.valueMicros = micros;
        value.currencyCode = "USD";
        value.precision = AdValue::Precision::Estimated;
        ResponseInfo info;
        info.adapterClassName = "SimMediationAdapter";
        manager->PaidAdAnalytics(kind, info, value);
    }

    // "absent" tells a total that was never stored apart from a stored "0".
    static std::string Cache(const std::string& kind) { return PlayerPrefs::GetString("tROAS" + kind, "absent"); }
    // The value is inserted without quotes because it is sent as a JSON number. Records are
    // compared as text, so key order and the digits must match exactly.
    static std::string Reported(const std::string& value)
    {
        return R"({"value":)" + value + R"(,"currency":"USD","precision":"Estimated","network":"SimMediationAdapter"})";
    }

    TrelixAnalysisManager* manager = nullptr;
    bool paidEvents = true;
};

TEST_F(PaidImpressionTest, SmallImpressionsAddUpExactlyUntilTheTotalReachesOneCent)
{
    // 3000 micros are 0.003. The fourth impression makes 0.009 + 0.003 = 0.012, and all of it is
    // reported; no remainder above 0.01 is carried over.
    const char* cached[] = {"0.003", "0.006", "0.009"};
    for (const char* expected : cached) {
        Paid("BANNER", 3000);
        EXPECT_EQ(Cache("BANNER"), expected);
        EXPECT_THAT(TakeSent(), IsEmpty()) << "below the threshold nothing is sent";
    }
    // Drops the lines of the first three impressions, so that the log check below covers the
    // fourth alone.
    TakeLog();
    Paid("BANNER", 3000);
    EXPECT_THAT(TakeSent(), ElementsAre(ServiceEvent("paid_ad_impressions_new", Reported("0.012"))));
    EXPECT_EQ(Cache("BANNER"), "0");
    EXPECT_THAT(TakeLog(), ElementsAre("currentImpressionRevenue    0.003", "previousTroasCache    0.009",
                                       "currentTroasCache    0.012"));
}

TEST_F(PaidImpressionTest, ExactlyOneCentIsReportedAtOnce)
{
    // 10,000 micros as a float divided by a million is just below 0.01; seven digits make it 0.01.
    Paid("INTERSTITIAL", 10000);
    EXPECT_THAT(TakeSent(), ElementsAre(ServiceEvent("paid_ad_impressions_new", Reported("0.01"))));
    EXPECT_EQ(Cache("INTERSTITIAL"), "0");
    EXPECT_THAT(TakeLog(), ElementsAre("currentImpressionRevenue    0.01", "previousTroasCache    0",
                                       "currentTroasCache    0.01"));
}

TEST_F(PaidImpressionTest, JustBelowOneCentIsKept)
{
    // 9999 micros are 0.009999, one micro short of the threshold, and the stored text keeps all
    // six places.
    Paid("STATIC", 9999);
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_EQ(Cache("STATIC"), "0.009999");
}

TEST_F(PaidImpressionTest, AdKindsKeepTheirOwnTotals)
{
    Paid("BANNER", 6000);
    Paid("REWARDED", 6000);
    EXPECT_EQ(Cache("BANNER"), "0.006");
    EXPECT_EQ(Cache("REWARDED"), "0.006");
    EXPECT_THAT(TakeSent(), IsEmpty()) << "0.012 in all, but no kind has reached 0.01";
    Paid("BANNER", 6000);
    EXPECT_THAT(TakeSent(), ElementsAre(ServiceEvent("paid_ad_impressions_new", Reported("0.012"))));
    EXPECT_EQ(Cache("BANNER"), "0");
    EXPECT_EQ(Cache("REWARDED"), "0.006");
}

TEST_F(PaidImpressionTest, RevenueIsTheFloatValueRoundedToSevenDigits)
{
    // 123,456,789 is 123,456,792 as a float; a million of them is 123.456792, seven digits 123.4568.
    Paid("APP_OPEN", 123456789);
    EXPECT_THAT(TakeSent(), ElementsAre(ServiceEvent("paid_ad_impressions_new", Reported("123.4568"))));
}

TEST_F(PaidImpressionTest, AnEarlierRunsCacheIsReadWithWhiteSpaceSignAndExponent)
{
    // The stored text reads as 0.0095, and 0.0095 + 0.003 = 0.0125 passes the threshold. The log
    // shows the parsed number, not the text as stored.
    PlayerPrefs::SetString("tROASNATIVE", " +9.5e-3 ");
    TakeLog();
    Paid("NATIVE", 3000);
    EXPECT_THAT(TakeSent(), ElementsAre(ServiceEvent("paid_ad_impressions_new", Reported("0.0125"))));
    EXPECT_THAT(TakeLog(), ElementsAre("currentImpressionRevenue    0.003", "previousTroasCache    0.0095",
                                       "currentTroasCache    0.0125"));
}

TEST_F(PaidImpressionTest, AnUnreadableCacheCountsFromZeroWithAWarning)
{
    // The comma makes the text unreadable, so the total restarts at 0 and the new 0.003 overwrites
    // the bad entry.
    PlayerPrefs::SetString("tROASBANNER", "0,004");
    Paid("BANNER", 3000);
    EXPECT_EQ(Cache("BANNER"), "0.003");
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_THAT(TakeLog(), ::testing::Contains(::testing::HasSubstr("tROASBANNER holds no number")));
}

TEST_F(PaidImpressionTest, AFailedSendKeepsTheTotalForALaterImpression)
{
    for (int i = 0; i < 3; ++i) Paid("BANNER", 3000);
    FailService(true);
    TakeLog();
    Paid("BANNER", 3000);
    EXPECT_THAT(TakeSent(), IsEmpty());
    // The store still holds the total from before the failed send; that impression's own 0.003 is
    // not added. The next one therefore reports 0.009 + 0.003 = 0.012.
    EXPECT_EQ(Cache("BANNER"), "0.009");
    EXPECT_THAT(TakeLog(), ::testing::Contains("the analytics service is unavailable"));
    FailService(false);
    Paid("BANNER", 3000);
    EXPECT_THAT(TakeSent(), ElementsAre(ServiceEvent("paid_ad_impressions_new", Reported("0.012"))));
    EXPECT_EQ(Cache("BANNER"), "0");
}

TEST_F(PaidImpressionTest, WithPaidEventsOffNothingIsSentLoggedOrStored)
{
    for (Type type : {Type::ENGINE_ANALYTICS, Type::ANALYTICS_SERVICE, Type::SOCIAL_ANALYTICS, Type::NONE}) {
        manager->analyticsType = type;
        paidEvents = false;
        // 50000 micros are 0.05, well over the threshold, so silence can only come from the
        // switch.
        Paid("BANNER", 50000);
        // An empty hook must count as "off" rather than be called, as calling an empty
        // std::function throws.
        TrelixAnalysisManager::paidEventsEnabled = {};  // no ad layer to ask
        Paid("BANNER", 50000);
        TrelixAnalysisManager::paidEventsEnabled = [this] { return paidEvents; };
        EXPECT_THAT(TakeSent(), IsEmpty()) << static_cast<int>(type);
        EXPECT_THAT(TakeLog(), IsEmpty()) << static_cast<int>(type);
        EXPECT_FALSE(PlayerPrefs::HasKey("tROASBANNER"));
    }
}

TEST_F(PaidImpressionTest, TheEngineFacilityGetsEveryImpressionAsItComes)
{
    manager->analyticsType = Type::ENGINE_ANALYTICS;
    Paid("BANNER", 3000);
    Paid("BANNER", 3000);
    // The engine event carries the raw micros as a string, where the service event carries a
    // decimal number of whole currency units.
    const auto event = EngineEvent("paid_ad_impressions", R"({"valueMicros":"3000","currency":"USD",)"
                                                          R"("precision":"Estimated","network":"SimMediationAdapter"})");
    EXPECT_THAT(TakeSent(), ElementsAre(event, event));
    EXPECT_FALSE(PlayerPrefs::HasKey("tROASBANNER"));
}

TEST_F(PaidImpressionTest, TheOtherSinksSendNothing)
{
    manager->analyticsType = Type::NONE;
    Paid("BANNER", 50000);
    // NONE leaves a log line for each call, while SOCIAL_ANALYTICS stays silent; neither touches
    // the stored total.
    EXPECT_THAT(TakeLog(), ElementsAre("No analytics sent"));
    manager->analyticsType = Type::SOCIAL_ANALYTICS;
    Paid("BANNER", 50000);
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_FALSE(PlayerPrefs::HasKey("tROASBANNER"));
}

TEST_F(PaidImpressionTest, MissingPaidDataReportsEmptyTexts)
{
    AdValue value;
    // 20000 micros are 0.02, so a single impression is enough to send. Fields left unset still
    // appear in the event, as empty texts and "Unknown".
    value.valueMicros = 20000;
    manager->PaidAdAnalytics("REWARDED", ResponseInfo{}, value);
    EXPECT_THAT(TakeSent(), ElementsAre(ServiceEvent(
                                "paid_ad_impressions_new",
                                R"({"value":0.02,"currency":"","precision":"Unknown","network":""})")));
}

}  // namespace
}  // namespace analytics_test
