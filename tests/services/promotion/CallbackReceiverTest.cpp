/*
 * Raises AdController's static events by hand and checks how the plugin callback receiver reacts:
 * what it logs, which banner background it clears and when it loads the next scene. Build has to
 * come before the first event, because it creates the controller and then puts the receiver on the
 * same object. The repeated checks are driven by tables, with one row per logged event, per banner
 * kind and per scene layout. Log lines are checked through the fixture's Count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PromotionFixture.h"
#include "services/device/BannerBgManager.h"
#include "services/promotion/PluginCallbacksTest.h"

namespace {

using namespace engine;
using promotion_test::PromotionTest;

using Event = AdEvent<std::function<void()>>;

// Ties an event to the log line it must produce. The name becomes the end of the generated test's
// name, so it has to be unique in the table and made of letters and digits.
struct LoggedEvent {
    const char* name;
    Event* event;
    const char* line;
};

// The rows point at the static events themselves, so Invoke in the test reaches the same object
// the receiver subscribes to. An event added here is covered by the whole off-and-on sequence
// without further code.
const LoggedEvent kLoggedEvents[] = {
    {"gaveReward", &AdController::gaveRewardMethod, "========== Earned Reward ================="},
    {"cancelRewardedAd", &AdController::cancelRewardedAdMethod, "========== Cancel Reward ================="},
    {"noRewardedVideo", &AdController::noRewardedVideoMethod,
     "=========================================================== PLUGIN No "
     "Rewards==========================================================="},
    {"rewardedAdShowing", &AdController::rewardedAdShowingMethod, "Showing rewarded ad"},
    {"rewardedAdShowingFailed", &AdController::rewardedAdShowingFailedMethod, "Showing Failed rewarded ad"},
    {"rewardedAdLoad", &AdController::rewardedAdLoadMethod, "rewarded ad loaded"},
    {"rewardedAdLoadFailed", &AdController::rewardedAdLoadFailedMethod, "Fail to load rewarded ad"},
    {"rewardedInterstitialAdShowing", &AdController::rewardedInterstitialAdShowingMethod, "Showing rewarded Interstitial ad"},
    {"rewardedInterstitialAdShowingFailed", &AdController::rewardedInterstitialAdShowingFailedMethod,
     "Showing Failed rewarded Interstitial ad"},
    {"rewardedInterstitialAdLoad", &AdController::rewardedInterstitialAdLoadMethod, "rewarded Interstitial ad loaded"},
    {"rewardedInterstitialAdLoadFailed", &AdController::rewardedInterstitialAdLoadFailedMethod,
     "Fail to load rewarded Interstitial ad"},
    {"bannerLoadingFailed", &AdController::bannerLoadingFailedMethod, "banner failed to load"},
    {"adaptiveBannerLoadingFailed", &AdController::adaptiveBannerLoadingFailedMethod, "adaptive banner failed to load"},
    {"nativeBannerLoadingFailed", &AdController::nativeBannerLoadingFailedMethod, "native banner failed to load"},
    {"bannerLoadingSuccessful", &AdController::bannerLoadingSuccessfulMethod, "banner load successful"},
    {"adaptiveBannerLoadingSuccessful", &AdController::adaptiveBannerLoadingSuccessfulMethod,
     "adaptive banner load successful"},
    {"nativeBannerShow", &AdController::nativeBannerShowMethod, "native banner load successful"},
    {"staticAdLoad", &AdController::staticAdLoadMethod, "static ad Loaded Successfully"},
    {"staticAdLoadFailed", &AdController::staticAdLoadFailedMethod, "static ad Load Failed"},
    {"staticAdShowing", &AdController::staticAdShowingMethod, "static ad Showing Successfully"},
    {"staticAdShowingFailed", &AdController::staticAdShowingFailedMethod, "static ad Showing Failed"},
    {"staticAdClosed", &AdController::staticAdClosedMethod, "static ad closed"},
    {"videoAdLoad", &AdController::videoAdLoadMethod, "video ad Loaded Successfully"},
    {"videoAdLoadFailed", &AdController::videoAdLoadFailedMethod, "video ad Load Failed"},
    {"videoAdShowing", &AdController::videoAdShowingMethod, "video ad Showing Successfully"},
    {"videoAdShowingFailed", &AdController::videoAdShowingFailedMethod, "video ad Showing Failed"},
    {"videoAdClosed", &AdController::videoAdClosedMethod, "video ad closed"},
};

class CallbackReceiverTest : public PromotionTest {
protected:
    void Build(bool bannerBackground = false)
    {
        // The card list stays empty, as these tests open no cross-promotion dialog. The controller
        // has to exist first, since the receiver goes onto its object.
        BuildController({}, bannerBackground);
        receiver = controller->gameObject()->AddComponent<PluginCallbacksTest>();
    }
    PluginCallbacksTest* receiver = nullptr;
};

class ReceiverLogTest : public CallbackReceiverTest, public ::testing::WithParamInterface<LoggedEvent> {};

// Raises one event while the receiver is on, off and on again, so the count must run 1, 1, 2. A
// subscription kept while disabled would already give 2 at the second check, and one added twice
// on enabling would give 3 at the last.
TEST_P(ReceiverLogTest, EachEventIsLoggedOnceAlsoAfterTheReceiverWasSwitchedOffAndOn)
{
    Build();
    GetParam().event->Invoke();
    EXPECT_EQ(Count(GetParam().line), 1);

    receiver->set_enabled(false);
    GetParam().event->Invoke();
    EXPECT_EQ(Count(GetParam().line), 1) << "a disabled receiver hears nothing";

    receiver->set_enabled(true);
    GetParam().event->Invoke();
    EXPECT_EQ(Count(GetParam().line), 2) << "enabled again, it is subscribed once, not twice";
}

INSTANTIATE_TEST_SUITE_P(Events, ReceiverLogTest, ::testing::ValuesIn(kLoggedEvents),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CallbackReceiverTest, TheEarnedRewardLineNeedsTheControllersLogging)
{
    Build();
    // Switched off only after Build, so the receiver has to look at the flag when the event
    // arrives; a value remembered from its creation would still let the line through.
    controller->showLogs = false;
    AdController::gaveRewardMethod.Invoke();
    EXPECT_EQ(Count("========== Earned Reward ================="), 0);
}

// Each banner kind has its own sizing method and width field. Holding them as member pointers lets
// one test body serve all three kinds.
struct BannerFailureCase {
    const char* name;
    Event* event;
    void (BannerBgManager::*size)();
    float BannerBgManager::*width;
};

class ReceiverBannerFailureTest : public CallbackReceiverTest, public ::testing::WithParamInterface<BannerFailureCase> {};

TEST_P(ReceiverBannerFailureTest, ABannerThatFailedToLoadIsDestroyedWithItsBackground)
{
    Build(true);
    BannerBgManager* background = controller->GetComponent<BannerBgManager>();
    // The member pointers below are applied to this component, so the test must stop here if
    // Build(true) did not supply one.
    ASSERT_TRUE(background);
    (background->*GetParam().size)();
    // Proves that the background had a width before the event. Without this check, a background
    // that was never sized would pass the final comparison with zero.
    ASSERT_GT(background->*GetParam().width, 0.0f);
    GetParam().event->Invoke();
    EXPECT_FLOAT_EQ(background->*GetParam().width, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReceiverBannerFailureTest,
    ::testing::Values(BannerFailureCase{"Banner", &AdController::bannerLoadingFailedMethod,
                                        &BannerBgManager::SetDefaultBannerSize, &BannerBgManager::bannerWidht},
                      BannerFailureCase{"Adaptive", &AdController::adaptiveBannerLoadingFailedMethod,
                                        &BannerBgManager::SetDefaultAdaptiveBannerSize,
                                        &BannerBgManager::adaptiveBannerWidht},
                      BannerFailureCase{"Native", &AdController::nativeBannerLoadingFailedMethod,
                                        &BannerBgManager::SetDefaultNativeSize, &BannerBgManager::nativeWidht}),
    [](const auto& info) { return std::string(info.param.name); });

// The indices are build indices and start at 0, so a build of three scenes ends at index 2.
struct SceneCase {
    const char* name;
    int scenes;        // in the build
    int activeIndex;   // the scene active when the ad network is ready
    int expectedIndex; // after loadNextScene
};

class ReceiverSceneTest : public CallbackReceiverTest, public ::testing::WithParamInterface<SceneCase> {};

// Raises the event twice and expects the same scene both times. In the FirstToSecond row the first
// event moves from 0 to 1 and the second must leave it at 1; a receiver that advanced on every
// event would end at 2.
TEST_P(ReceiverSceneTest, TheAdNetworkBeingReadyMovesTheAppOnOnlyFromTheStartUpScene)
{
    Build();  // its scene, build index 0, is the start-up scene
    // Starts at 1 because the fixture's scene already holds index 0. Three scenes mean registering
    // Scene1 and Scene2; a single scene registers nothing more.
    for (int i = 1; i < GetParam().scenes; ++i) engine().scenes().Register("Scene" + std::to_string(i), [] {});
    // Index 0 is active already. Any other scene is loaded and given a frame to become active
    // before the event is raised.
    if (GetParam().activeIndex > 0) {
        engine().scenes().LoadScene(GetParam().activeIndex);
        Frames(1);
    }
    AdController::loadNextScene.Invoke();
    Frames(1);
    EXPECT_EQ(engine().scenes().GetActiveScene().buildIndex, GetParam().expectedIndex);
    EXPECT_TRUE(receiver) << "the receiver outlives scene loads";

    AdController::loadNextScene.Invoke();
    Frames(1);
    EXPECT_EQ(engine().scenes().GetActiveScene().buildIndex, GetParam().expectedIndex)
        << "a later start-up completion changes no scene";
}

// Only the second row expects a move. The first has no scene to go to, and the last two begin away
// from index 0, one with a scene after it and one without.
INSTANTIATE_TEST_SUITE_P(Builds, ReceiverSceneTest,
                         ::testing::Values(SceneCase{"OneSceneStays", 1, 0, 0}, SceneCase{"FirstToSecond", 3, 0, 1},
                                           SceneCase{"ElsewhereNothingMoves", 3, 1, 1},
                                           SceneCase{"TheLastSceneElsewhereStays", 3, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CallbackReceiverTest, AReceiverStartedInTheLastSceneOfTheBuildLoadsNothing)
{
    // Registered ahead of Build, this scene takes index 0 and pushes the receiver's scene to index
    // 1. The receiver thus starts in the last scene of a build of two, where a next index of 2
    // would not exist.
    engine().scenes().Register("Before", [] {});
    Build();  // registered after "Before": the last scene of the build
    ASSERT_EQ(engine().scenes().GetActiveScene().buildIndex, 1);
    AdController::loadNextScene.Invoke();
    Frames(1);
    EXPECT_EQ(engine().scenes().GetActiveScene().buildIndex, 1);
    EXPECT_EQ(Count("The active scene is the last of the build; no next scene to load"), 1);
}

TEST_F(CallbackReceiverTest, TheCustomCrossPromotionHookOnlyLogs)
{
    Build();
    receiver->ShowCrossPromotions();
    EXPECT_EQ(Count("Show Customized Cross Promotion Here"), 1);
    // CPObbject holds the open dialog, so an empty one shows that the hook opened none.
    EXPECT_FALSE(manager->CPObbject);
}

}  // namespace
