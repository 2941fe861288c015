/*
 * Drives an AdController against a simulated ad network and checks which rewarded format reaches
 * the screen, whether the reward is given or cancelled, and what happens when there is no ad. A
 * test brings the controller past its start-up loads, asks for an ad, steps frames until the
 * network reports a presentation, closes it, and then reads event counters, log lines and
 * analytics calls. The events and the AdConstants flags are class-wide state, so counters have to
 * exist before the call under test, and flags are set just before the step that reads them.
 * Parameterised suites repeat the same path for different time scales and decision tables.
 */
#include <gtest/gtest.h>

#include "AdsTest.h"
#include "ads/RewardConfirmation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/NetworkEnvironment.h"

using namespace engine;
using ads_test::AdsTest;
using ads_test::EventCount;
using AdType = AdController::AdType;
using ShowState = AdConstants::RewardedAdsShowState;

namespace {

// Gives the timing checks their tolerance. Two frames are about 0.033 s, so an expected 0.25 s
// delay passes between roughly 0.217 s and 0.283 s.
constexpr double kFrame = 1.0 / 60.0;

class Rewarded : public AdsTest {
protected:
    // Past the loading schedule, with no request in flight.
    AdController* Settled(const Configure& configure = {})
    {
        // Waits up to 5 s until the static and the interstitial ad are both loaded and neither is
        // being requested. A static request still running would hold back a rewarded request, as
        // ARequestWaitsBehindAStaticRequestWhileTheCounterRuns shows, and would shift the times
        // measured later.
        AdController* controller = ReadyController(configure);
        EXPECT_TRUE(RunUntil(
            [&] {
                return controller->IsStaticAdLoaded() && controller->IsInterstitialLoaded() &&
                       !controller->IsStaticAdBeingRequested() && !controller->IsInterstitialAdBeingRequested();
            },
            5.0));
        // Handed back even when the wait ran out: the EXPECT records the failure but does not end
        // the test.
        return controller;
    }
    // Requests the formats asked for and waits until availability equals both flags. The match is
    // exact, so a format that was not asked for must be absent too. With both flags false nothing
    // is requested and the wait confirms that neither ad is at hand.
    void LoadFormats(AdController& c, bool rewarded, bool rewardedInterstitial)
    {
        if (rewarded) c.RequestAndLoadRewardedAd();
        if (rewardedInterstitial) c.RequestAndLoadRewardedInterstitialAd();
        EXPECT_TRUE(RunUntil([&] { return c.IsRewardedAdAvailable() == rewarded && c.IsRewardedInterstitialAdAvailable() == rewardedInterstitial; },
                             1.0));
    }
    // Reduces the current presentation to its kind. The result is empty while nothing is on
    // screen, and an empty optional compares unequal to any AdKind, so the tests can write
    // Showing() == AdKind::Rewarded without checking for a value first.
    std::optional<AdKind> Showing()
    {
        auto p = network().presentation();
        return p ? std::optional<AdKind>(p->kind) : std::nullopt;
    }
    // Counts the dialogs a user could see. Objects that are destroyed, inactive or under an
    // inactive parent are left out, so a closed dialog stops counting even if its entry is still
    // in the engine's list. The null test has to come first because the list may hold empty
    // entries.
    int Copies(const std::string& name) const
    {
        int n = 0;
        for (const auto& go : Engine::current().objects())
            if (go && go->alive() && go->name == name && go->activeInHierarchy()) ++n;
        return n;
    }
};

// ---- the reward decision ---------------------------------------------------

class RewardDecision : public Rewarded, public ::testing::WithParamInterface<float> {};

// Follows one rewarded ad from the request to the reward, once at normal speed and once with game
// time stopped. The stopped run proves that neither the counter before the ad nor the delay after
// it depends on game time.
TEST_P(RewardDecision, AnEarnedRewardIsGivenAQuarterSecondOfRealTimeAfterTheClose)
{
    AdController* controller = Settled();
    EventCount gave(AdController::gaveRewardMethod);
    EventCount cancelled(AdController::cancelRewardedAdMethod);
    // Set after Settled(), so the start-up loads are already done and the scale applies to the
    // counter, the ad and the reward delay.
    Time::set_timeScale(GetParam());
    controller->ShowRewardedAd();
    EXPECT_EQ(controller->RewardedAdTypeToShow, "Rewarded");
    EXPECT_TRUE(controller->RewardAdsCounter->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return Showing() == AdKind::Rewarded; }, 4.0));
    // The network offers the close once the ad has run long enough. Closing earlier leads to the
    // cancel event instead, as ClosedBeforeEarningCancelsTheReward shows.
    ASSERT_TRUE(RunUntil([&] { return network().closeAvailable(); }, 2.0));
    Frames(1);
    // Looked for before the close, so the line has to come from earning the reward and not from
    // closing the ad.
    EXPECT_TRUE(Logged("------ WATCHED REWARDED AD ------"));
    network().CloseFullScreenAd();
    ASSERT_TRUE(RunUntil([&] { return gave.count == 1; }, 1.0));
    // Measured from the log line of the close to the event. In the paused run a delay counted in
    // game time would never end.
    EXPECT_NEAR(gave.times[0] - LogTime("(------ CLOSED REWARDED AD ------"), 0.25, 2 * kFrame);
    // Another half second, twice the reward delay, would bring out a second event or a late
    // cancel.
    Seconds(0.5);
    EXPECT_EQ(gave.count, 1);
    EXPECT_EQ(cancelled.count, 0);
    // The flag must be down again after the decision, otherwise the next ad could be rewarded
    // without having been watched.
    EXPECT_FALSE(AdConstants::sawRewarded);
    EXPECT_FALSE(gave.offMainThread);
}

INSTANTIATE_TEST_SUITE_P(TimeScale, RewardDecision, ::testing::Values(1.0f, 0.0f),
                         [](const auto& info) { return info.param == 0.0f ? "Paused" : "Playing"; });

// Closes the ad as soon as it is on screen, without waiting for closeAvailable(). The decision
// comes after the same 0.25 s as a reward, but ends in the cancel event.
TEST_F(Rewarded, ClosedBeforeEarningCancelsTheReward)
{
    AdController* controller = Settled();
    EventCount gave(AdController::gaveRewardMethod);
    EventCount cancelled(AdController::cancelRewardedAdMethod);
    controller->ShowRewardedAd();
    ASSERT_TRUE(RunUntil([&] { return Showing() == AdKind::Rewarded; }, 4.0));
    network().CloseFullScreenAd();
    ASSERT_TRUE(RunUntil([&] { return cancelled.count == 1; }, 1.0));
    EXPECT_NEAR(cancelled.times[0] - LogTime("(------ CLOSED REWARDED AD ------"), 0.25, 2 * kFrame);
    EXPECT_EQ(gave.count, 0);
}

// ---- the choice between the formats ----------------------------------------

enum class Shown { Rewarded, RewardedInterstitial, NoAd, Nothing };

// One row of the decision table: what was asked for, what is loaded, what was shown last and what
// must follow. Shown::Nothing means that neither an ad nor the no-ad event came.
struct ChoiceCase {
    const char* name;
    // Goes into RewardedAdTypeToShow as text, so a row can also hold a format the controller does
    // not know.
    const char* asked;
    bool rewarded;
    bool rewardedInterstitial;
    ShowState previous;
    Shown expected;
};

class Choice : public Rewarded, public ::testing::WithParamInterface<ChoiceCase> {};

// Sets up the inputs of CheckWhichAdToShow() directly, without the counter that normally runs
// before it, and reads the outcome from the network and the no-ad event.
TEST_P(Choice, TheFirstMatchingRuleDecides)
{
    const ChoiceCase& c = GetParam();
    AdController* controller = Settled();
    LoadFormats(*controller, c.rewarded, c.rewardedInterstitial);
    EventCount noAd(AdController::noRewardedVideoMethod);
    // Written last before the decision, because the remembered format is one of its inputs and the
    // decision itself changes it.
    AdConstants::previousRewardedAdShown = c.previous;
    controller->RewardedAdTypeToShow = c.asked;
    controller->CheckWhichAdToShow();
    // Longer than the 0.25 s after which the no-ad event fires, so a missing event means that none
    // was raised and not that it is still pending.
    Seconds(0.3);
    Shown shown = Shown::Nothing;
    // An ad on screen takes precedence over the event. The event counts as NoAd when it fired
    // exactly once; two would leave Nothing and fail the row.
    if (Showing() == AdKind::Rewarded) shown = Shown::Rewarded;
    else if (Showing() == AdKind::RewardedInterstitial) shown = Shown::RewardedInterstitial;
    else if (noAd.count == 1) shown = Shown::NoAd;
    // Compared as integers so that a failure prints readable numbers for the enum values.
    EXPECT_EQ(static_cast<int>(shown), static_cast<int>(c.expected));
    // Having no ad also clears the memory of the last format. RewardedNeither starts from Rewarded
    // and must end at None, so the next choice begins afresh.
    if (c.expected == Shown::NoAd) {
        EXPECT_EQ(AdConstants::previousRewardedAdShown, ShowState::None);
    }
    if (c.expected == Shown::Rewarded || c.expected == Shown::RewardedInterstitial) {
        EXPECT_TRUE(AdConstants::IsAdWasShowing);
    }
}

// With both loaded, asking for "Rewarded" after a Rewarded ad gives the rewarded interstitial
// (RewardedAlternates). With the other one missing, the same request repeats Rewarded
// (RewardedAloneRepeats). Availability therefore outranks alternation. The rules mirror each other
// for "RewardedInterstitial", and an unknown name such as "Video" does nothing even with both ads
// at hand.
INSTANTIATE_TEST_SUITE_P(
    Rules, Choice,
    ::testing::Values(ChoiceCase{"RewardedFirstWhenNoneShown", "Rewarded", true, true, ShowState::None, Shown::Rewarded},
                      ChoiceCase{"RewardedAlternates", "Rewarded", true, true, ShowState::Rewarded, Shown::RewardedInterstitial},
                      ChoiceCase{"RewardedAloneRepeats", "Rewarded", true, false, ShowState::Rewarded, Shown::Rewarded},
                      ChoiceCase{"RewardedMissingTakesTheOther", "Rewarded", false, true, ShowState::None,
                                 Shown::RewardedInterstitial},
                      ChoiceCase{"RewardedNeither", "Rewarded", false, false, ShowState::Rewarded, Shown::NoAd},
                      ChoiceCase{"InterstitialFirstWhenNoneShown", "RewardedInterstitial", true, true, ShowState::None,
                                 Shown::RewardedInterstitial},
                      ChoiceCase{"InterstitialAlternates", "RewardedInterstitial", true, true, ShowState::RewardedInterstitial,
                                 Shown::Rewarded},
                      ChoiceCase{"InterstitialAloneRepeats", "RewardedInterstitial", false, true,
                                 ShowState::RewardedInterstitial, Shown::RewardedInterstitial},
                      ChoiceCase{"InterstitialMissingTakesTheOther", "RewardedInterstitial", true, false, ShowState::None,
                                 Shown::Rewarded},
                      ChoiceCase{"InterstitialNeither", "RewardedInterstitial", false, false, ShowState::RewardedInterstitial,
                                 Shown::NoAd},
                      ChoiceCase{"UnknownFormat", "Video", true, true, ShowState::None, Shown::Nothing}),
    [](const auto& info) { return info.param.name; });

// Unlike the table, this lets the controller keep its own memory across three rounds. Round one
// starts from None and gives Rewarded, round two sees Rewarded and gives the other format, and
// round three returns to Rewarded.
TEST_F(Rewarded, WithBothAtHandTheFormatsAlternateAsTheyAreShown)
{
    AdController* controller = Settled();
    std::vector<AdKind> shown;
    for (int i = 0; i < 3; ++i) {
        // Run in every round because the shown ad is used up. Both formats must be at hand again,
        // or the choice would follow availability instead of alternation.
        LoadFormats(*controller, true, true);
        controller->RewardedAdTypeToShow = "Rewarded";
        controller->CheckWhichAdToShow();
        ASSERT_TRUE(RunUntil([&] { return Showing().has_value(); }, 1.0));
        shown.push_back(*Showing());
        Frames(2);
        network().CloseFullScreenAd();
        // Lets the 0.25 s reward decision of this round finish before the next round starts.
        Seconds(0.5);
    }
    EXPECT_EQ(shown, (std::vector<AdKind>{AdKind::Rewarded, AdKind::RewardedInterstitial, AdKind::Rewarded}));
    EXPECT_EQ(AdConstants::previousRewardedAdShown, ShowState::Rewarded);
}

// With no unit id for the second format there is nothing to alternate with. The ad is shown,
// logged and reported as usual, but the remembered format stays at None.
TEST_F(Rewarded, WithoutARewardedInterstitialUnitTheShownFormatIsNotRemembered)
{
    AdController* controller = Settled([](AdController& c) { c.ANDROID_Rewarded_Interstitial.clear(); });
    controller->ShowRewardedAd();
    ASSERT_TRUE(RunUntil([&] { return Showing() == AdKind::Rewarded; }, 4.0));
    Frames(2);
    EXPECT_TRUE(Logged("(------ SHOWING REWARDED AD ------"));
    EXPECT_EQ(analytics->Count("AdAnalysis(REWARDED)"), 1);
    EXPECT_EQ(AdConstants::previousRewardedAdShown, ShowState::None);
}

// ---- no ad -----------------------------------------------------------------

class NoAdDialog : public Rewarded, public ::testing::WithParamInterface<float> {};

// Checks both delays of the no-ad path: 0.25 s to the event and the dialog, then 10 s until the
// dialog goes away. The first is measured with time running, the second under the scale of the
// parameter.
TEST_P(NoAdDialog, NeitherFormatEndsInTheNoRewardEventAndATenSecondDialog)
{
    AdController* controller = Settled();
    EventCount noAd(AdController::noRewardedVideoMethod);
    controller->RewardedAdTypeToShow = "Rewarded";
    controller->CheckWhichAdToShow();
    // Read after the call but before any frame runs, so it is still the time of the request.
    const double asked = Now();
    ASSERT_TRUE(RunUntil([&] { return noAd.count == 1; }, 1.0));
    EXPECT_NEAR(noAd.times[0] - asked, 0.25, 2 * kFrame);
    EXPECT_TRUE(Logged("------ NO REWARDED AD AVAILABLE -------"));
    EXPECT_EQ(analytics->Count("AdAnalysis(NO_REWARD)"), 1);
    EXPECT_TRUE(Logged("Ad Not Available"));
    Frames(1);
    EXPECT_EQ(Copies("RewardedAdNotAvailable"), 1);
    // The dialog's time is game time.
    Time::set_timeScale(GetParam());
    // The two waits bracket the dialog's end: it must be up after 9.8 s and gone after 10.2 s. At
    // time scale 0 Seconds() still passes but game time does not, so the dialog stays.
    Seconds(9.8);
    EXPECT_EQ(Copies("RewardedAdNotAvailable"), 1);
    Seconds(0.4);
    EXPECT_EQ(Copies("RewardedAdNotAvailable"), GetParam() > 0.0f ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(TimeScale, NoAdDialog, ::testing::Values(1.0f, 0.0f),
                         [](const auto& info) { return info.param == 0.0f ? "Paused" : "Playing"; });

// The second request comes 0.15 s after the first, inside its 0.25 s delay. One second covers even
// a separately delayed second event, due at 0.40 s, so a count of one proves that the two were
// merged.
TEST_F(Rewarded, TwoNoAdRequestsWithinTheDelayAreHandledOnce)
{
    AdController* controller = Settled();
    EventCount noAd(AdController::noRewardedVideoMethod);
    controller->showNoRewardedAdDialog();
    Seconds(0.15);
    controller->showNoRewardedAdDialog();
    Seconds(1.0);
    EXPECT_EQ(noAd.count, 1);
    EXPECT_EQ(Copies("RewardedAdNotAvailable"), 1);
}

// No frame runs between the call and the checks, so the cross-promotion report has to be made
// within NoRewardedAdAvailable() itself.
TEST_F(Rewarded, ANoAdWithCrossPromotionsPromotesInsteadOfTheNoRewardEvent)
{
    AdController* controller = Settled([](AdController& c) { c.showCrossPromotions = true; });
    EventCount noAd(AdController::noRewardedVideoMethod);
    controller->NoRewardedAdAvailable();
    EXPECT_EQ(analytics->Count("AdAnalysis(CP_REWARD)"), 1);
    EXPECT_EQ(noAd.count, 0);
}

TEST_F(Rewarded, WithoutAnyNetworkTheInternetDialogShowsAndNothingIsRequested)
{
    AdController* controller = Settled();
    // Switched off only after Settled(), so the start-up loads have run and the later calls meet a
    // working controller without a network.
    engine().GetSystem<NetworkEnvironment>().set_reachability(NetworkReachability::NotReachable);
    controller->ShowRewardedAd();
    Frames(1);
    EXPECT_EQ(Copies("InternetNotAvailable"), 1);
    EXPECT_FALSE(controller->RewardAdsCounter->activeSelf());
    EXPECT_TRUE(Ads("rewarded", "load").empty());
    // The no-ad event then also finds no network.
    controller->NoRewardedAdAvailable();
    Frames(1);
    EXPECT_TRUE(Logged("Internet Not Available"));
    // The dialog from ShowRewardedAd() is still up. The second call adds its own copy instead of
    // reusing the first.
    EXPECT_EQ(Copies("InternetNotAvailable"), 2);
}

TEST_F(Rewarded, AShowFailureIsAnImmediateNoAdWithoutARewardDecision)
{
    AdController* controller = Settled();
    LoadFormats(*controller, true, false);
    // Changed after the ad is loaded, so the load succeeds and the failure comes from showing the
    // ad.
    SetNetwork(1.0, 1.0);
    EventCount noAd(AdController::noRewardedVideoMethod);
    EventCount failed(AdController::rewardedAdShowingFailedMethod);
    EventCount gave(AdController::gaveRewardMethod);
    EventCount cancelled(AdController::cancelRewardedAdMethod);
    controller->RewardedAdTypeToShow = "Rewarded";
    controller->CheckWhichAdToShow();
    ASSERT_TRUE(RunUntil([&] { return failed.count == 1; }, 1.0));
    EXPECT_TRUE(Logged("(------ SHOWING FAILED REWARDED AD ------"));
    // Checked without letting another frame run. A failed show skips the 0.25 s delay that the
    // ordinary no-ad path has.
    EXPECT_EQ(noAd.count, 1);
    Seconds(0.5);
    // Neither count can be negative, so a sum of zero means that neither event fired, even after
    // twice the decision delay.
    EXPECT_EQ(gave.count + cancelled.count, 0);
}

// ---- requests --------------------------------------------------------------

TEST_F(Rewarded, ARequestWaitsBehindAStaticRequestWhileTheCounterRuns)
{
    // Puts a static request in flight so that the rewarded request finds the way blocked. The
    // counter starts all the same, but the load is held back.
    AdController* controller = Settled();
    controller->RequestAndLoadStaticlAd();
    controller->ShowRewardedAd();
    EXPECT_TRUE(Ads("rewarded", "load").empty());
    EXPECT_TRUE(controller->RewardAdsCounter->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !controller->IsStaticAdBeingRequested(); }, 1.0));
    // The wait stops as soon as the static request is over, and by then the held-back load must
    // already have gone out, exactly once.
    EXPECT_EQ(Ads("rewarded", "load").size(), 1u);
    EXPECT_TRUE(controller->RewardAdsCounter->activeSelf());
    EXPECT_TRUE(RunUntil([&] { return Showing() == AdKind::Rewarded; }, 3.0));
}

// Showing uses the ad up, and no replacement is loaded during the following 2 s. The next rewarded
// ad is loaded when someone asks for it.
TEST_F(Rewarded, ARewardedAdIsNotRequestedAgainAfterItWasShown)
{
    AdController* controller = Settled();
    controller->ShowRewardedAd();
    ASSERT_TRUE(RunUntil([&] { return Showing() == AdKind::Rewarded; }, 4.0));
    network().CloseFullScreenAd();
    Seconds(2.0);
    EXPECT_EQ(Ads("rewarded", "load").size(), 1u);
    EXPECT_FALSE(controller->IsRewardedAdAvailable());
}

// ---- the confirmation panel ------------------------------------------------

struct ConfirmCase {
    // Each row holds the switches as they stand when the user confirms, and the format that must
    // then be asked for.
    const char* name;
    bool internet;
    bool rewardedInterstitial;
    bool rewarded;
    const char* asked;  // the format then asked for; null: the no-ad handling
};

class Confirmation : public Rewarded, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(Confirmation, ConfirmingAsksForTheRewardedInterstitialOrItsFallback)
{
    const ConfirmCase& c = GetParam();
    AdController* controller = Settled();
    EventCount noAd(AdController::noRewardedVideoMethod);
    controller->ShowAd(AdType::REWARDED_INTERSTITIAL);
    ASSERT_TRUE(controller->RewardConfirmationPanel->activeSelf());
    // Set while the panel is open, so the rows prove that the switches are read when the user
    // confirms and not when the panel appears.
    AdConstants::isInternetAvaialble = c.internet;
    AdConstants::showRewardedInterstitialAd = c.rewardedInterstitial;
    AdConstants::showRewardedAd = c.rewarded;
    controller->RewardConfirmationPanel->GetComponent<RewardConfirmation>()->Confirm();
    EXPECT_FALSE(controller->RewardConfirmationPanel->activeSelf());
    // Outlasts the 0.25 s delay of the no-ad event, so its count is final in both branches.
    Seconds(0.3);
    if (c.asked) {
        EXPECT_EQ(controller->RewardedAdTypeToShow, c.asked);
        EXPECT_TRUE(controller->RewardAdsCounter->activeSelf());
        EXPECT_EQ(noAd.count, 0);
    } else {
        EXPECT_FALSE(controller->RewardAdsCounter->activeSelf());
        EXPECT_EQ(noAd.count, 1);
    }
}

// With the rewarded interstitial switched off but rewarded on, the request falls back to
// "Rewarded". With both off, or without internet, the counter never starts and the no-ad event
// fires instead.
INSTANTIATE_TEST_SUITE_P(Branches, Confirmation,
                         ::testing::Values(ConfirmCase{"RewardedInterstitial", true, true, true, "RewardedInterstitial"},
                                           ConfirmCase{"SwitchedOffServedAsRewarded", true, false, true, "Rewarded"},
                                           ConfirmCase{"BothSwitchedOff", true, false, false, nullptr},
                                           ConfirmCase{"Offline", false, true, true, nullptr}),
                         [](const auto& info) { return info.param.name; });

// Carries a confirmed panel through to the reward. It covers what the table leaves open: the ad
// really appears after the counter, is remembered for the alternation, and ends in the same reward
// event as a rewarded ad.
TEST_F(Rewarded, TheConfirmedRewardedInterstitialIsShownAndItsRewardGiven)
{
    AdController* controller = Settled();
    EventCount gave(AdController::gaveRewardMethod);
    EventCount presented(AdController::rewardedInterstitialAdShowingMethod);
    controller->ShowAd(AdType::REWARDED_INTERSTITIAL);
    controller->RewardConfirmationPanel->GetComponent<RewardConfirmation>()->Confirm();
    ASSERT_TRUE(RunUntil([&] { return Showing() == AdKind::RewardedInterstitial; }, 4.0));
    Frames(1);
    EXPECT_EQ(presented.count, 1);
    EXPECT_EQ(AdConstants::previousRewardedAdShown, ShowState::RewardedInterstitial);
    ASSERT_TRUE(RunUntil([&] { return network().closeAvailable(); }, 2.0));
    Frames(1);
    EXPECT_TRUE(Logged("------ WATCHED REWARDED INTERSTITIAL AD ------"));
    network().CloseFullScreenAd();
    ASSERT_TRUE(RunUntil([&] { return gave.count == 1; }, 1.0));
    EXPECT_TRUE(Logged("(------ CLOSED REWARDED INTERSTITIAL AD ------"));
    EXPECT_FALSE(controller->IsRewardedInterstitialAdAvailable());
    EXPECT_TRUE(AdConstants::IsAdWasShowing);
}

TEST_F(Rewarded, DecliningOnlyClosesThePanel)
{
    AdController* controller = Settled();
    controller->ShowAd(AdType::REWARDED_INTERSTITIAL);
    controller->RewardConfirmationPanel->GetComponent<RewardConfirmation>()->Decline();
    // Leaves time for a delayed request to show up before the load list is checked for being
    // empty.
    Seconds(0.5);
    EXPECT_FALSE(controller->RewardConfirmationPanel->activeSelf());
    EXPECT_TRUE(Ads("rewarded_interstitial", "load").empty());
}

}  // namespace
