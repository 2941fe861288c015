/*
 * Runs an AdController against a simulated ad network and checks when full-screen ads are
 * requested, held back, shown, closed and reported. The suites share one fixture, which takes the
 * controller past its start-up loads and reads the network's record of load attempts. A test then
 * makes a call, lets engine time pass and compares records, log lines, analytics calls and event
 * counts. AdConstants holds static switches and flags, so the moment at which a test changes them
 * decides which loads and shows they affect.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AdsTest.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "ads/AdsCounter.h"

using namespace engine;
using ads_test::AdRecord;
using ads_test::AdsTest;
using ads_test::EventCount;
using AdType = AdController::AdType;

namespace {

// StartUpChain waits for this log text before it makes its request, so it has to match the
// controller's wording exactly.
constexpr const char* kCompleted = "------ ADS INITIALIZING COMPLETED SUCCESSFULLY -------";
constexpr const char* kStaticUnit = "sim-android-static";
constexpr const char* kInterstitialUnit = "sim-android-interstitial";
constexpr const char* kRewardedUnit = "sim-android-rewarded";
constexpr const char* kRewardedInterstitialUnit = "sim-android-rewarded-interstitial";

class FullScreen : public AdsTest {
protected:
    // Past the loading schedule: the interstitial and the static ad held and loaded.
    AdController* Settled(const Configure& configure = {})
    {
        AdController* controller = ReadyController(configure);
        // ASSERT macros need a void function, so a timeout is recorded here as a failure and the
        // controller is still returned. IsStaticAdLoaded also turns true after a failed attempt,
        // so the wait means a held ad only while the network fills its requests.
        EXPECT_TRUE(RunUntil([&] { return controller->IsStaticAdLoaded() && controller->IsInterstitialLoaded(); }, 5.0));
        Frames(1);
        return controller;
    }
    // Units of the full-screen loads started in [from, to) of real time, in the order they went out.
    std::vector<std::string> LoadsBetween(double from, double to) const
    {
        // The network is asked for one kind at a time, so the records arrive grouped by kind and
        // have to be merged by time before their order means anything.
        std::vector<AdRecord> loads;
        // App-open and banner loads are left out, so they can't disturb the expected order. Loads
        // of the static unit do come out of these kinds, as the expected lists of StartUpChain
        // show.
        for (const char* kind : {"interstitial", "rewarded", "rewarded_interstitial"})
            for (const AdRecord& r : Ads(kind, "load"))
                if (r.realTime >= from && r.realTime < to) loads.push_back(r);
        // The sort is stable, so loads with the same time stay in the order of the kinds above and
        // the result is repeatable.
        std::stable_sort(loads.begin(), loads.end(), [](const AdRecord& a, const AdRecord& b) { return a.realTime < b.realTime; });
        std::vector<std::string> out;
        for (const auto& r : loads) out.push_back(r.unit);
        return out;
    }
    // Covers the whole record, start-up loads included. A test that wants only the new loads takes
    // the size before it acts and compares afterwards.
    std::vector<AdRecord> Loads(const std::string& unit) const { return AdsOfUnit(unit, "load"); }
};

// ---- the start-up chain ----------------------------------------------------

struct ChainCase {
    const char* name;
    // Left empty when the case keeps the default switches. Calling an empty std::function throws,
    // so the test checks it first.
    std::function<void()> switches;
    std::function<void(AdController&)> request;
    std::vector<std::string> expectedLoads;  // in the order they go out
    bool showableAtOnce;                     // before the schedule would open ads
};

// A rewarded request hands on to the static ad, and that one to the interstitial, while a rewarded
// interstitial request starts no further load. Each case enters the chain at a different link or
// switches one off.
class StartUpChain : public FullScreen, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(StartUpChain, RequestsBeforeTheScheduleEndsPassTheBatonInAFixedOrder)
{
    const ChainCase& c = GetParam();
    InternetKnownWorking();
    AdController* controller = CreateController();
    ASSERT_TRUE(RunUntil([&] { return Logged(kCompleted); }, 2.0));
    // Switches change only after initialization has been logged, so they act on the request under
    // test and not on the initialization.
    if (c.switches) c.switches();
    const double start = Now();
    c.request(*controller);
    // The links follow one another as each load ends (0.5 s each), all before the schedule's first step.
    Seconds(1.7);
    // Three links start at about 0, 0.5 and 1.0 s and the last one ends at 1.5 s, so 1.7 s holds
    // the longest chain. The small margin below start keeps a load sent within the request call
    // itself from being lost to rounding.
    EXPECT_EQ(LoadsBetween(start - 1e-9, start + 1.7), c.expectedLoads);
    EXPECT_EQ(controller->CanShowAds(), c.showableAtOnce);
}

// The last value of a row shows that refusals differ. A refused rewarded request loads the next
// two formats but leaves ads closed, and so does a refused static one. A refused rewarded
// interstitial opens ads without loading anything.
INSTANTIATE_TEST_SUITE_P(
    Chains, StartUpChain,
    ::testing::Values(
        ChainCase{"RewardedThenStaticThenInterstitial", {}, [](AdController& c) { c.RequestAndLoadRewardedAd(); },
                  {kRewardedUnit, kStaticUnit, kInterstitialUnit}, true},
        ChainCase{"ARefusedRewardedPassesOnAtOnce", [] { AdConstants::showRewardedAd = false; },
                  [](AdController& c) { c.RequestAndLoadRewardedAd(); }, {kStaticUnit, kInterstitialUnit}, false},
        ChainCase{"ARefusedStaticPassesToTheInterstitial", [] { AdConstants::showStaticAd = false; },
                  [](AdController& c) { c.RequestAndLoadStaticlAd(); }, {kInterstitialUnit}, false},
        ChainCase{"ARewardedInterstitialResultOpensAds", {}, [](AdController& c) { c.RequestAndLoadRewardedInterstitialAd(); },
                  {kRewardedInterstitialUnit}, true},
        ChainCase{"ARefusedRewardedInterstitialOpensAds", [] { AdConstants::showRewardedInterstitialAd = false; },
                  [](AdController& c) { c.RequestAndLoadRewardedInterstitialAd(); }, {}, true}),
    [](const auto& info) { return info.param.name; });

// ---- the deferred-load list ------------------------------------------------

class DeferredStatic : public FullScreen, public ::testing::WithParamInterface<double> {};

// Three static requests made behind a rewarded one leave a single entry in the list. The rewarded
// result releases it whether that load succeeded or failed, which is why the test runs once with
// each outcome.
TEST_P(DeferredStatic, AStaticRequestWaitsOnceBehindARewardedRequestAndGoesWithItsResult)
{
    AdController* controller = Settled();
    // Set after Settled, so the start-up ads load normally and the parameter decides only the
    // outcome of the requests below.
    SetNetwork(GetParam());
    const std::size_t staticLoads = Loads(kStaticUnit).size();
    controller->RequestAndLoadRewardedAd();
    ASSERT_TRUE(controller->IsRewardedAdBeingRequested());
    for (int i = 0; i < 3; ++i) controller->RequestAndLoadStaticlAd();
    // Shorter than the 0.5 s a load takes, so the rewarded request is still out when the static
    // one is checked.
    Seconds(0.3);
    EXPECT_EQ(Loads(kStaticUnit).size(), staticLoads);
    EXPECT_FALSE(controller->IsStaticAdBeingRequested());

    // RunUntil stops as soon as the rewarded flag clears. The static load must already be recorded
    // at that point, so the release belongs to the handling of the result and not to a later step.
    ASSERT_TRUE(RunUntil([&] { return !controller->IsRewardedAdBeingRequested(); }, 1.0));
    ASSERT_EQ(Loads(kStaticUnit).size(), staticLoads + 1);
    EXPECT_TRUE(controller->IsStaticAdBeingRequested());
    // The entry went with the release: the next rewarded result brings no static request.
    Seconds(1.0);
    controller->RequestAndLoadRewardedAd();
    Seconds(1.0);
    EXPECT_EQ(Loads(kStaticUnit).size(), staticLoads + 1);
}

INSTANTIATE_TEST_SUITE_P(RewardedResult, DeferredStatic, ::testing::Values(1.0, 0.0),
                         [](const auto& info) { return info.param > 0.5 ? "Loaded" : "Failed"; });

// The rewarded and the rewarded interstitial formats block the interstitial as a pair. The end of
// one isn't enough while the other is still out.
TEST_F(FullScreen, ADeferredEntryIsReleasedOnlyWhenThePartnerFormatIsIdleToo)
{
    AdController* controller = Settled();
    controller->RequestAndLoadRewardedInterstitialAd();
    // Staggers the two loads. With 0.5 s each, the rewarded interstitial ends at 0.5 s and the
    // rewarded ad at 0.75 s, which leaves a gap where only one of them is idle.
    Seconds(0.25);
    controller->RequestAndLoadRewardedAd();
    controller->RequestAndLoadInterstitialAd();
    // Taken after the interstitial request, so the one extra load found at the end can only come
    // from the release.
    const std::size_t before = Loads(kInterstitialUnit).size();
    // The rewarded interstitial ends first, while the rewarded request is still out.
    ASSERT_TRUE(RunUntil([&] { return !controller->IsRewardedInterstitialAdBeingRequested(); }, 1.0));
    EXPECT_TRUE(controller->IsRewardedAdBeingRequested());
    EXPECT_EQ(Loads(kInterstitialUnit).size(), before);
    ASSERT_TRUE(RunUntil([&] { return !controller->IsRewardedAdBeingRequested(); }, 1.0));
    ASSERT_EQ(Loads(kInterstitialUnit).size(), before + 1);
    // The load carries the current time, so it went out in the very frame that brought the
    // rewarded result.
    EXPECT_NEAR(Loads(kInterstitialUnit).back().realTime, Now(), 1e-6);
}

// The mirror image of the tests above: here the static and interstitial requests are out and the
// rewarded one has to wait. The first two don't block each other.
TEST_F(FullScreen, ARewardedRequestWaitsBehindAStaticRequestUntilTheGroupIsIdle)
{
    AdController* controller = Settled();
    controller->RequestAndLoadStaticlAd();
    controller->RequestAndLoadInterstitialAd();
    Seconds(0.1);
    ASSERT_TRUE(controller->IsStaticAdBeingRequested());
    controller->RequestAndLoadRewardedAd();
    EXPECT_FALSE(controller->IsRewardedAdBeingRequested());
    // An absolute check is enough, because Settled returns before any rewarded load has been made.
    EXPECT_TRUE(Loads(kRewardedUnit).empty());
    // Both results land in the same frame; the one that finds its partner idle releases the entry.
    ASSERT_TRUE(RunUntil([&] { return !controller->IsStaticAdBeingRequested() && !controller->IsInterstitialAdBeingRequested(); }, 1.0));
    // Two results arrived but one load went out, so the entry is neither released twice nor lost
    // when both land together.
    EXPECT_EQ(Loads(kRewardedUnit).size(), 1u);
    EXPECT_TRUE(controller->IsRewardedAdBeingRequested());
}

// ---- showing, closing, and the app-open marker -----------------------------

struct ShowCase {
    const char* name;
    AdType type;
    const char* unit;
    // Log text expected once the ad is up. The next field is the text awaited after its close, and
    // the last one is the analytics call that must be made exactly once.
    const char* showing;
    const char* closed;
    const char* analytics;
};

class CounterThenShow : public FullScreen, public ::testing::WithParamInterface<ShowCase> {};

// Follows one ad from countdown to close, then checks the marker that the close leaves behind. The
// first focus gain uses the marker up and shows no app-open ad; the second finds it cleared and
// shows one.
TEST_P(CounterThenShow, TheCounterShowsTheAdAndAFocusGainRightAfterItsCloseShowsNoAppOpenAd)
{
    const ShowCase& c = GetParam();
    // App-open ads are switched on, and the second focus gain below proves that one can be shown.
    // Its absence after the first gain is therefore due to the marker.
    SetRemote({{"AppOpen_Ad_Active", true}});
    AdController* controller = Settled();
    // The static ad reports its close through an event of its own, the interstitial through the
    // one for video ads.
    EventCount closed(c.type == AdType::STATIC ? AdController::staticAdClosedMethod : AdController::videoAdClosedMethod);
    controller->ShowAd(c.type);
    ASSERT_TRUE(controller->AdsCounterPanel->activeSelf());
    const Text* count = controller->AdsCounterPanel->GetComponent<AdsCounter>()->counterText.get();
    EXPECT_EQ(count->text(), "Ad in 2");
    const double asked = Now();
    // The countdown lasts 2 s and its text changes each second: "Ad in 2" at once, "Ad in 1" from
    // 1 s, the ad at 2 s. The extra 0.05 s gets past the first change.
    Seconds(1.05);
    EXPECT_EQ(count->text(), "Ad in 1");
    ASSERT_TRUE(RunUntil([&] { return ShowingUnit(c.unit); }, 3.0));
    EXPECT_NEAR(Now() - asked, 2.0, 0.05);
    EXPECT_FALSE(controller->AdsCounterPanel->activeSelf());
    EXPECT_TRUE(Logged(c.showing));
    EXPECT_EQ(analytics->Count(c.analytics), 1);

    const std::size_t loads = Loads(c.unit).size();
    network().CloseFullScreenAd();
    ASSERT_TRUE(RunUntil([&] { return Logged(c.closed); }, 1.0));
    EXPECT_TRUE(AdConstants::IsAdWasShowing);
    EXPECT_EQ(closed.count, 1);
    EXPECT_EQ(Loads(c.unit).size(), loads + 1);  // requested again at once

    engine().SetFocus(false);
    engine().SetFocus(true);
    Frames(2);
    EXPECT_TRUE(Ads("app_open", "show").empty());
    EXPECT_FALSE(AdConstants::IsAdWasShowing);
    engine().SetFocus(false);
    engine().SetFocus(true);
    Frames(2);
    EXPECT_EQ(Ads("app_open", "show").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CounterThenShow,
    ::testing::Values(ShowCase{"Static", AdType::STATIC, kStaticUnit, "(------ SHOWING STATIC AD ------",
                               "(------ CLOSED STATIC AD ------", "AdAnalysis(STATIC)"},
                      ShowCase{"Interstitial", AdType::INTERSTITIAL, kInterstitialUnit, "(------ SHOWING INTERSTITIAL AD ------",
                               "(------ CLOSED INTERSTITIAL AD ------", "AdAnalysis(INTERSTITIAL)"}),
    [](const auto& info) { return info.param.name; });

// The parameter is the name of the scene in which the app-open ad is dismissed. Closing reloads
// the ad in both, but asks for a banner only outside Splash.
class AppOpenDismissal : public FullScreen, public ::testing::WithParamInterface<const char*> {};

TEST_P(AppOpenDismissal, RequestsTheStandardBannerOutsideTheSplashScene)
{
    SetRemote({{"Banner_Ad_Active", true}});
    AdController* controller = ReadyController();
    // The scene is built empty, since only its name matters here. The controller is used again
    // below, so it has to outlive the scene change.
    LoadScene(GetParam(), [] {});
    controller->ShowAd(AdType::OPEN_AD);
    ASSERT_TRUE(RunUntil([&] { return ShowingUnit("sim-android-app-open"); }, 1.0));
    EXPECT_TRUE(Logged("------ SHOWING OPEN AD -------"));
    EXPECT_EQ(analytics->Count("AdAnalysis(OPEN AD)"), 1);
    const std::size_t appOpenLoads = Loads("sim-android-app-open").size();
    network().CloseFullScreenAd();
    ASSERT_TRUE(RunUntil([&] { return Logged("------ CLOSED OPEN AD -------"); }, 1.0));
    EXPECT_FALSE(controller->IsOpenAdBeingRequested());
    EXPECT_EQ(Loads("sim-android-app-open").size(), appOpenLoads + 1);
    // Counts all banner loads since the start, so it also shows that none went out before the
    // dismissal.
    EXPECT_EQ(Ads("banner", "load").size(), std::string(GetParam()) == "Splash" ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, AppOpenDismissal, ::testing::Values("Splash", "MainMenu"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(FullScreen, AShowWhileTheRequestIsInFlightPromotesAndLeavesTheRequestAlone)
{
    AdController* controller = Settled([](AdController& c) { c.showCrossPromotions = true; });
    // Created after Settled, so the load events of start-up are not counted and the single event
    // below belongs to the request in this test.
    EventCount loaded(AdController::videoAdLoadMethod);
    controller->RequestAndLoadInterstitialAd();
    const std::size_t loads = Loads(kInterstitialUnit).size();
    controller->ShowInterstitialAd(false);
    EXPECT_EQ(analytics->Count("AdAnalysis(CP_INTERSTITIAL)"), 1);
    EXPECT_TRUE(Logged("------ INTERSTITIAL AD IS NOT READY YET -------"));
    // The show must not start a second load, because the one in flight still delivers its ad.
    EXPECT_EQ(Loads(kInterstitialUnit).size(), loads);
    ASSERT_TRUE(RunUntil([&] { return loaded.count == 1; }, 1.0));
    EXPECT_TRUE(controller->IsInterstitialAdAvailable());
}

TEST_F(FullScreen, AFailedLoadDropsTheAdAndIsNotRetried)
{
    // Has to come before the controller exists, as it is the start-up loads that must fail.
    SetNetwork(0.0);
    EventCount staticFailed(AdController::staticAdLoadFailedMethod);
    EventCount interstitialFailed(AdController::videoAdLoadFailedMethod);
    AdController* controller = ReadyController();
    ASSERT_TRUE(RunUntil([&] { return staticFailed.count == 1; }, 5.0));
    // No separate wait: by the time the static failure has been reported, the interstitial one
    // must have arrived, exactly once.
    EXPECT_EQ(interstitialFailed.count, 1);
    EXPECT_TRUE(Logged("(------ LOAD FAILED INTERSTITIAL AD ------"));
    // The two spaces before LOAD are part of the text looked for.
    EXPECT_TRUE(Logged("(------  LOAD FAILED STATIC AD ------"));
    EXPECT_FALSE(controller->IsInterstitialAdAvailable());
    EXPECT_FALSE(controller->IsStaticAdAvailable());
    EXPECT_TRUE(controller->IsStaticAdLoaded());  // an attempt finished
    Seconds(3.0);
    // One load per unit after three more seconds means that neither the failure nor the schedule
    // asked again.
    EXPECT_EQ(Loads(kStaticUnit).size(), 1u);
    EXPECT_EQ(Loads(kInterstitialUnit).size(), 1u);
}

TEST_F(FullScreen, TheCounterShowsNothingWhenTheAdWasDestroyedMeanwhile)
{
    AdController* controller = Settled();
    controller->ShowAd(AdType::INTERSTITIAL);
    controller->DestroyInterstitialAd();
    // Outlasts the 2 s countdown, so the counter has run out and found no ad to show.
    Seconds(2.5);
    EXPECT_TRUE(Ads("interstitial", "show").empty());
    EXPECT_FALSE(network().presentation());
}

TEST_F(FullScreen, ShowFailuresClearTheFlagAndFireTheirEvent)
{
    AdController* controller = Settled();
    // The second argument makes shows fail, while the first keeps loads succeeding. Set after
    // Settled, so an ad is held and the failure comes from showing it.
    SetNetwork(1.0, 1.0);
    EventCount failed(AdController::videoAdShowingFailedMethod);
    controller->ShowAd(AdType::INTERSTITIAL);
    ASSERT_TRUE(RunUntil([&] { return failed.count == 1; }, 3.0));
    EXPECT_TRUE(Logged("(------ SHOWING FAILED INTERSTITIAL AD ------"));
    EXPECT_FALSE(controller->IsInterstitialAdBeingRequested());
}

TEST_F(FullScreen, TheLoadingOverlayEndsInTheAdOfTheLastShowAttempt)
{
    AdController* controller = Settled();
    // Set by hand in place of a show attempt; the overlay reads it to choose the ad it ends in.
    controller->cur_AdType = AdType::INTERSTITIAL;
    controller->ShowAdsLoadingUI();
    Ref<GameObject> overlay(GameObject::Find("AdsLoadingUI"));
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->transform()->parent(), controller->transform());
    ASSERT_TRUE(RunUntil([&] { return Logged("------ Loading Complete For INTERSTITIAL AD -------"); }, 2.0));
    EXPECT_TRUE(controller->AdsCounterPanel->activeSelf());
    Frames(1);
    // The handle is never reassigned. It turns false because the object behind it has been
    // destroyed, which the test checks one frame after the counter opened.
    EXPECT_FALSE(overlay);
}

struct PaidCase {
    const char* name;
    // A function and not an AdType, because the rewarded case goes through ShowRewardedAd while
    // the others use ShowAd.
    std::function<void(AdController&)> show;
    const char* unit;
    const char* paidKind;
    const char* line;
    bool switchedOn;
};
// GoogleTest finds this through the namespace of its argument and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const PaidCase& c, std::ostream* os) { *os << c.name; }

class PaidEvents : public FullScreen, public ::testing::WithParamInterface<PaidCase> {};

TEST_P(PaidEvents, ReachAnalyticsWithTheServingAdapterOnlyWhenSwitchedOn)
{
    const PaidCase& c = GetParam();
    AdController* controller = Settled([&](AdController& ac) { ac.sendAdPaidEvents = c.switchedOn; });
    // Drops the calls made during start-up, so only reports from the show below are counted.
    analytics->calls.clear();
    c.show(*controller);
    ASSERT_TRUE(RunUntil([&] { return ShowingUnit(c.unit); }, 4.0));
    Frames(2);
    int reports = 0;
    // rfind with position 0 tests for a prefix, and each match adds 1. The comma after the kind
    // makes it match whole: "REWARDED," does not accept a report for REWARDED_INTERSTITIAL.
    for (const auto& call : analytics->calls) reports += call.rfind(std::string("PaidAdAnalytics(") + c.paidKind + ",simads.", 0) == 0;
    EXPECT_EQ(reports, c.switchedOn ? 1 : 0);
    EXPECT_EQ(LogCount(c.line), c.switchedOn ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PaidEvents,
    ::testing::Values(
        PaidCase{"InterstitialOn", [](AdController& c) { c.ShowAd(AdType::INTERSTITIAL); }, kInterstitialUnit, "INTERSTITIAL",
                 "(------ PAID EVENT INTERSTITIAL AD ------", true},
        PaidCase{"InterstitialOff", [](AdController& c) { c.ShowAd(AdType::INTERSTITIAL); }, kInterstitialUnit, "INTERSTITIAL",
                 "(------ PAID EVENT INTERSTITIAL AD ------", false},
        PaidCase{"StaticOn", [](AdController& c) { c.ShowAd(AdType::STATIC); }, kStaticUnit, "STATIC",
                 "(------ PAID EVENT STATIC AD ------", true},
        PaidCase{"RewardedOn", [](AdController& c) { c.ShowRewardedAd(); }, kRewardedUnit, "REWARDED",
                 "(------ PAID EVENT REWARDED AD ------", true},
        PaidCase{"AppOpenOn", [](AdController& c) { c.ShowAd(AdType::OPEN_AD); }, "sim-android-app-open", "OPEN_AD",
                 "------ PAID EVENT OPEN AD -------", true}),
    [](const auto& info) { return std::string(info.param.name); });

// App-open ads skip the countdown, so 1 s is enough for the failure to appear. The reload must
// already be recorded when the failure has been logged.
TEST_F(FullScreen, AnAppOpenShowFailureReloadsAtOnce)
{
    AdController* controller = ReadyController();
    SetNetwork(1.0, 1.0);
    const std::size_t loads = Loads("sim-android-app-open").size();
    controller->ShowAdIfAvailable();
    ASSERT_TRUE(RunUntil([&] { return Logged("------ SHOWING FAILED OPEN AD -------"); }, 1.0));
    EXPECT_FALSE(controller->IsOpenAdBeingRequested());
    EXPECT_EQ(Loads("sim-android-app-open").size(), loads + 1);
}

TEST_F(FullScreen, AnAppOpenAdOnScreenDestroyedByANewRequestNoLongerCountsAsOnScreen)
{
    AdController* controller = ReadyController();
    controller->ShowAdIfAvailable();
    ASSERT_TRUE(RunUntil([&] { return ShowingUnit("sim-android-app-open"); }, 1.0));
    // This flag is true while the app-open ad is on screen, not just during a load. The new
    // request must clear it within the call, before any frame runs.
    ASSERT_TRUE(controller->IsOpenAdBeingRequested());
    controller->RequestAppOpenAtStartOfGame();
    EXPECT_FALSE(controller->IsOpenAdBeingRequested());
    Seconds(1.0);
    EXPECT_FALSE(network().presentation());
    controller->ShowAdIfAvailable();
    // Shows that the replacement, loaded during the second above, can be presented and that
    // nothing left from the destroyed ad blocks it.
    EXPECT_TRUE(RunUntil([&] { return ShowingUnit("sim-android-app-open"); }, 1.0));
}

}  // namespace
