/*
 * Calls the analytics manager's operations under each sink setting and checks the exact events and
 * log lines that result. Some operations follow the analyticsType setting and others are tied to
 * one sink. The first ad analysis also reports the game version, guarded by the isFirstTime flag,
 * which is cleared only once that report succeeds. Service failures end up in the log and do not
 * reach the caller. Tests empty the records after each step, so a leftover from one sink cannot
 * pass for an event of the next.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneSystem.h"
#include "services/analytics/TrelixAnalysisManager.h"

namespace analytics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Type = TrelixAnalysisManager::AnalyticsType;

class TrelixAnalysisTest : public AnalyticsTest {
protected:
    // The sink is left at its default here, which is the engine sink; tests that need another one
    // set it themselves.
    TrelixAnalysisTest() { manager = engine::GameObject::Create("Analytics")->AddComponent<TrelixAnalysisManager>(); }

    // The app version as the engine events key it.
    static std::string Version() { return engine::Application::version(); }

    TrelixAnalysisManager* manager = nullptr;
};

// Pairs one call with the event it must produce in each of the two sinks, so a new operation needs
// only a new row.
struct SinkCase {
    const char* name;
    std::function<void(TrelixAnalysisManager&)> call;
    Sent engineEvent;
    Sent serviceEvent;
};

TEST_F(TrelixAnalysisTest, SinkSelectingOperationsFollowTheAnalyticsType)
{
    manager->isFirstTime = false;  // keeps the game-version report out of AdAnalysis
    const std::string v = Version();
    // The sinks differ in more than name. The engine gets a separate event per level outcome,
    // while the service gets one "Levels" event whose key tells the outcome. The engine's
    // Ads_Analysis uses the app version itself as the parameter key. An empty level is still sent,
    // as an empty text.
    const SinkCase cases[] = {
        {"AdAnalysis", [](auto& m) { m.AdAnalysis("BANNER"); }, EngineEvent("Ads_Analysis", R"({")" + v + R"(":"BANNER"})"),
         ServiceEvent("Ads_Analysis", R"({"Ads":"BANNER"})")},
        {"LevelStartAnalysis", [](auto& m) { m.LevelStartAnalysis("3"); },
         EngineEvent("level_start", R"({"level_index":"3"})"), ServiceEvent("Levels", R"({"Started":"3"})")},
        {"LevelCompleteAnalysis", [](auto& m) { m.LevelCompleteAnalysis("4"); },
         EngineEvent("level_complete", R"({"level_index":"4"})"), ServiceEvent("Levels", R"({"Completed":"4"})")},
        {"LevelWinAnalysis", [](auto& m) { m.LevelWinAnalysis("5"); }, EngineEvent("level_Win", R"({"level_index":"5"})"),
         ServiceEvent("Levels", R"({"Win":"5"})")},
        {"LevelLoseAnalysis", [](auto& m) { m.LevelLoseAnalysis(""); }, EngineEvent("level_Lose", R"({"level_index":""})"),
         ServiceEvent("Levels", R"({"Lose":""})")},
        {"miniEvents", [](auto& m) { m.miniEvents("Dog_Sniffed"); }, EngineEvent("Mini_Events", R"({"Events":"Dog_Sniffed"})"),
         ServiceEvent("Mini_Events", R"({"Events":"Dog_Sniffed"})")},
        {"DeviceSettings", [](auto& m) { m.DeviceSettings("TrimMemory"); },
         EngineEvent("Device_Settings", R"({"Type":"TrimMemory"})"),
         ServiceEvent("Device_Settings", R"({"Device_Type":"TrimMemory"})")},
    };
    for (const SinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        manager->analyticsType = Type::ENGINE_ANALYTICS;
        c.call(*manager);
        // ElementsAre demands exactly one record, so this also proves that the other sink received
        // nothing.
        EXPECT_THAT(TakeSent(), ElementsAre(c.engineEvent));
        manager->analyticsType = Type::ANALYTICS_SERVICE;
        c.call(*manager);
        EXPECT_THAT(TakeSent(), ElementsAre(c.serviceEvent));
        manager->analyticsType = Type::SOCIAL_ANALYTICS;
        c.call(*manager);
        EXPECT_THAT(TakeSent(), IsEmpty());
        // The social sink is silent even in the log, which sets it apart from NONE with its one
        // line per call.
        EXPECT_THAT(TakeLog(), IsEmpty());
        manager->analyticsType = Type::NONE;
        c.call(*manager);
        EXPECT_THAT(TakeSent(), IsEmpty());
        EXPECT_THAT(TakeLog(), ElementsAre("No analytics sent"));
    }
}

TEST_F(TrelixAnalysisTest, FixedSinkOperationsIgnoreTheAnalyticsType)
{
    const std::string v = Version();
    for (Type type : {Type::ENGINE_ANALYTICS, Type::ANALYTICS_SERVICE, Type::SOCIAL_ANALYTICS, Type::NONE}) {
        SCOPED_TRACE(static_cast<int>(type));
        manager->analyticsType = type;
        // Six calls lead to four records: the two remote config calls send nothing and log
        // nothing. Calls with two arguments join them with an underscore, as in "Pixel 2_2048".
        manager->checkGraphicMemory("Pixel 2", "2048");
        manager->CustomEvent("Level_Complete");
        manager->AdStates("INTERSTITIAL");
        manager->CrossPromoAds("CP_WIDGET", "Clicked");
        manager->sendRemoteConfigAnalytics("FETCH_COMPLETED");
        manager->sendRemoteConfigDeviceAnalytics("LOW_RAM_OS_Any_RAM_1024");
        EXPECT_THAT(TakeSent(), ElementsAre(ServiceEvent("Graphic_Memory", R"({"Device_Info_Memory":"Pixel 2_2048"})"),
                                            ServiceEvent("Level_Complete"),
                                            EngineEvent("Ads_States", R"({")" + v + R"(":"INTERSTITIAL"})"),
                                            EngineEvent("CrossPromotions", R"({")" + v + R"(":"CP_WIDGET_Clicked"})")));
        EXPECT_THAT(TakeLog(), IsEmpty());
    }
}

TEST_F(TrelixAnalysisTest, TheFirstAdAnalysisReportsTheGameVersionOnce)
{
    const std::string v = Version();
    manager->AdAnalysis("OPEN AD");
    manager->AdAnalysis("STATIC");
    // The order matters: the ad event goes first and the version follows it, and the second
    // analysis sends only its own event. The version goes to the service although the ad events go
    // to the engine.
    EXPECT_THAT(TakeSent(), ElementsAre(EngineEvent("Ads_Analysis", R"({")" + v + R"(":"OPEN AD"})"),
                                        ServiceEvent("Game_Version", R"({"Version":"V_)" + v + R"("})"),
                                        EngineEvent("Ads_Analysis", R"({")" + v + R"(":"STATIC"})")));
    EXPECT_FALSE(manager->isFirstTime);
}

TEST_F(TrelixAnalysisTest, TheGameVersionIsReportedWhateverTheSink)
{
    const std::string version = R"({"Version":"V_)" + Version() + R"("})";
    for (Type type : {Type::SOCIAL_ANALYTICS, Type::NONE}) {
        manager->analyticsType = type;
        // Setting the flag again makes each pass count as a first analysis.
        manager->isFirstTime = true;
        manager->AdAnalysis("REWARDED");
        EXPECT_THAT(TakeSent(), ElementsAre(ServiceEvent("Game_Version", version))) << static_cast<int>(type);
    }
    // The log is read once after both passes; its single line comes from NONE, as the social sink
    // writes none.
    EXPECT_THAT(TakeLog(), ElementsAre("No analytics sent"));
}

TEST_F(TrelixAnalysisTest, AFailedGameVersionIsRetriedOnTheNextAdAnalysis)
{
    manager->analyticsType = Type::ANALYTICS_SERVICE;
    FailService(true);
    manager->AdAnalysis("BANNER");
    EXPECT_THAT(TakeSent(), IsEmpty());
    // One call makes two attempts, so the same line appears twice: first for the ad event, then
    // for the version.
    EXPECT_THAT(TakeLog(), ElementsAre("the analytics service is unavailable", "the analytics service is unavailable"))
        << "the ad event's failure is caught and the version is still attempted";
    EXPECT_TRUE(manager->isFirstTime);

    FailService(false);
    manager->AdAnalysis("BANNER");
    manager->AdAnalysis("BANNER");
    // Of the two calls after recovery, only the first sends the version. The ad event lost during
    // the failure is not sent again.
    EXPECT_THAT(TakeSent(), ElementsAre(ServiceEvent("Ads_Analysis", R"({"Ads":"BANNER"})"),
                                        ServiceEvent("Game_Version", R"({"Version":"V_)" + Version() + R"("})"),
                                        ServiceEvent("Ads_Analysis", R"({"Ads":"BANNER"})")));
}

TEST_F(TrelixAnalysisTest, ServiceFailuresAreLoggedAndNeverReachTheCaller)
{
    FailService(true);
    EXPECT_NO_THROW(manager->CustomEvent("Gameplay_Started"));
    EXPECT_NO_THROW(manager->checkGraphicMemory("m", "1"));
    EXPECT_NO_THROW(manager->GameVersion());
    EXPECT_THAT(TakeLog(), ElementsAreArray(std::vector<std::string>(3, "the analytics service is unavailable")));
    // GameVersion was called directly and failed, so the report stays due for the next ad
    // analysis.
    EXPECT_TRUE(manager->isFirstTime);
}

TEST_F(TrelixAnalysisTest, TheNewestManagerIsTheInstanceAndSurvivesSceneLoads)
{
    EXPECT_EQ(TrelixAnalysisManager::instance.get(), manager);
    // A second manager takes over the static instance without destroying the first, so code that
    // keeps its own pointer to the older one still has a live object.
    auto* newer = engine::GameObject::Create("Analytics2")->AddComponent<TrelixAnalysisManager>();
    EXPECT_EQ(TrelixAnalysisManager::instance.get(), newer);
    LoadScene("Next", [] {});
    // One frame after the load lets any removal that waits for the end of a frame happen before
    // the check.
    Frames(1);
    EXPECT_EQ(TrelixAnalysisManager::instance.get(), newer);
    EXPECT_TRUE(manager->alive());
}

}  // namespace
}  // namespace analytics_test
