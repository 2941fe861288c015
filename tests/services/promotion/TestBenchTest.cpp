/*
 * Presses the buttons of the ad test bench by calling its methods and checks the placement state,
 * the label and the log. The bench finds its surroundings at run time, so each test first loads a
 * scene, either with the controller or empty, and then calls Bench. AdConstants holds static state
 * that the buttons read and write, so tests set the values they depend on before they press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PromotionFixture.h"
#include "adapi/AdConstants.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "services/device/WebsiteSettings.h"
#include "services/promotion/TestingAds.h"

namespace {

using namespace engine;
using promotion_test::PromotionTest;

class TestBenchTest : public PromotionTest {
protected:
    // Needs a loaded scene. The object is inactive until the label is assigned, because activation
    // already uses it: one test reads textSize and the mirrored log without running a frame in
    // between.
    TestingAds* Bench()
    {
        GameObject* go = RectTransform::Create("Bench")->gameObject();
        go->SetActive(false);
        auto* bench = go->AddComponent<TestingAds>();
        auto* label = RectTransform::Create("Log", go->transform());
        label->set_sizeDelta({400, 300});
        bench->debugText = label->gameObject()->AddComponent<Text>();
        go->SetActive(true);
        return bench;
    }
};

struct StateCase {
    const char* name;
    // A pointer to the button's method, so one test body can serve all the show buttons.
    void (TestingAds::*operation)();
    AdConstants::States state;
};

class BenchStateTest : public TestBenchTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(BenchStateTest, EachShowButtonPutsThePlacementStateAndAsksTheController)
{
    BuildController();
    TestingAds* bench = Bench();
    // No case expects Default, so a button that did nothing would fail instead of passing on a
    // value left from earlier.
    AdConstants::currentState = AdConstants::States::Default;
    (bench->*GetParam().operation)();
    EXPECT_EQ(AdConstants::currentState, GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    Shows, BenchStateTest,
    ::testing::Values(StateCase{"Static", &TestingAds::ShowStaticAd, AdConstants::States::OnPause},
                      StateCase{"Interstitial", &TestingAds::ShowInterstitilAd, AdConstants::States::OnGameOver},
                      StateCase{"Rewarded", &TestingAds::ShowRewardedAd, AdConstants::States::OnRewarded},
                      StateCase{"RewardedInterstitial", &TestingAds::ShowRewardedInterstitialAd,
                                AdConstants::States::OnRewardedInterstitial}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TestBenchTest, WithoutAControllerEveryAdButtonDoesNothing)
{
    // The empty builder gives a scene without an ad controller.
    LoadScene("Bench", [] {});
    TestingAds* bench = Bench();
    AdConstants::currentState = AdConstants::States::Default;
    for (auto operation :
         {&TestingAds::ShowBanner, &TestingAds::HideBanner, &TestingAds::DestroyBanner, &TestingAds::ShowAdaptiveBanner,
          &TestingAds::HideAdaptiveBanner, &TestingAds::DestroyAdaptiveBanner, &TestingAds::ShowNativeBanner,
          &TestingAds::HideNativeBanner, &TestingAds::DestroyNativeBanner, &TestingAds::RequestStaticAd,
          &TestingAds::RequestInterstitilAd, &TestingAds::RequestRewardedInterstitialAd, &TestingAds::RequestRewardedAd,
          &TestingAds::ShowStaticAd, &TestingAds::ShowInterstitilAd, &TestingAds::ShowRewardedAd,
          &TestingAds::ShowRewardedInterstitialAd})
        (bench->*operation)();
    Frames(2);
    // The show buttons write the placement state when a controller exists, so an unchanged state
    // proves that they look for it first. The two frames give any delayed work time to run.
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::Default);
}

TEST_F(TestBenchTest, TheLabelMirrorsTheLatestLogMessageWhileTheBenchIsOn)
{
    LoadScene("Bench", [] {});
    TestingAds* bench = Bench();
    // The bench takes the size from the label's rectangle, 400 by 300 as set in Bench.
    EXPECT_EQ(bench->textSize, Vector2(400, 300));
    Debug::Log("first");
    Debug::LogWarning("second");
    // The label holds one message behind its separator: "second" has replaced "first" and is not
    // added to it.
    EXPECT_EQ(bench->debugText->text(), "\n======================================\nsecond");

    // Only the component is switched off while its object stays active, so listening must follow
    // the component's own flag. "third" is lost, and switching on again makes the label follow the
    // log once more.
    bench->set_enabled(false);
    Debug::Log("third");
    EXPECT_EQ(bench->debugText->text(), "\n======================================\nsecond");
    bench->set_enabled(true);
    Debug::LogError("fourth");
    EXPECT_EQ(bench->debugText->text(), "\n======================================\nfourth");
}

struct InternetCase {
    const char* name;
    bool online;
    const char* line;
};

class BenchInternetTest : public TestBenchTest, public ::testing::WithParamInterface<InternetCase> {};

// One probe site replaces the configured list, and the simulatedOnline setting decides the
// outcome, so the result does not depend on the machine's connection.
TEST_P(BenchInternetTest, TheInternetButtonChecksTheShippedProbeSitesOnTheSimulatedNetwork)
{
    JsonValue sites = JsonValue::MakeArray();
    sites.Push("https://www.example.org/");
    engine().settings().Set("connectivity.probeSites", sites);
    engine().settings().Set("connectivity.simulatedOnline", GetParam().online);
    TrelixInternetAvailability::WebsiteSettings::Register();
    LoadScene("Bench", [] {});
    TestingAds* bench = Bench();
    bench->CheckInternet();
    // The check runs over several frames. Three seconds let it finish, and the count of exactly 1
    // also rules out a repeated report.
    Seconds(3.0);
    EXPECT_EQ(Count(GetParam().line), 1);
}

INSTANTIATE_TEST_SUITE_P(Networks, BenchInternetTest,
                         ::testing::Values(InternetCase{"Online", true, "========== Internet Available =========="},
                                           InternetCase{"Offline", false, "========== Internet Not Available =========="}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TestBenchTest, AnInternetCheckAlreadyRunningIsReportedAsNotAvailable)
{
    TrelixInternetAvailability::WebsiteSettings::Register();
    LoadScene("Bench", [] {});
    TestingAds* bench = Bench();
    // Stands for a check in progress. No frame runs after the call, so the refusal must be logged
    // at once and not when the other check ends.
    AdConstants::isInternetBeingChecked = true;
    bench->CheckInternet();
    EXPECT_EQ(Count("========== Internet Not Available =========="), 1);
}

}  // namespace
