/*
 * Checks how a placement or a game state is turned into an ad format, and what the helpers of
 * AdConstants return. The ShowAd cases run the full controller, then read its panels, analytics
 * calls and events to tell which route was taken. The ChangeState cases replace ShowAd with a
 * recorder, so they see the decision without any ad. The remaining tests call the static helpers
 * directly. Switches and the current state live in static members of AdConstants, which the tests
 * set just before the call that reads them.
 */
#include <gtest/gtest.h>

#include "AdsTest.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonValue.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/ConsentService.h"
#include "platform/services/NetworkEnvironment.h"

using namespace engine;
using ads_test::AdsTest;
using ads_test::EventCount;
using AdType = AdController::AdType;
using States = AdConstants::States;

namespace {

// ---- ShowAd: every row and fallback ----------------------------------------

enum class Route { Static, Interstitial, CrossPromo, RewardedCrossPromo, Rewarded, Confirmation, NoAd, OpenAd, Nothing };

// Turns a route into text, so a failed comparison prints names and not numbers. The switch has no
// default, which lets compilers warn when a new route lacks a case; Nothing and unknown values end
// at the last return.
const char* RouteName(Route r)
{
    switch (r) {
    case Route::Static: return "Static";
    case Route::Interstitial: return "Interstitial";
    case Route::CrossPromo: return "CrossPromo";
    case Route::RewardedCrossPromo: return "RewardedCrossPromo";
    case Route::Rewarded: return "Rewarded";
    case Route::Confirmation: return "Confirmation";
    case Route::NoAd: return "NoAd";
    case Route::OpenAd: return "OpenAd";
    case Route::Nothing: break;
    }
    return "Nothing";
}

// Filled by position in the constants below, so the order of the members matters: a member added
// or moved here changes the meaning of each braced list.
struct Switches {
    bool staticAd = true;
    bool interstitial = true;
    bool rewarded = true;
    bool rewardedInterstitial = true;
    bool appOpen = true;
};

struct ShowAdCase {
    const char* name;
    AdType type;
    // Decides which of the two preparations runs: a controller that is fully ready, or one that is
    // held back by missing consent.
    bool showable;  // canShowAds
    bool internet;
    Switches switches;
    bool crossPromotions;
    // The first sign that Observe finds after the call, given as a route.
    Route expected;
};

class ShowAdRoute : public AdsTest, public ::testing::WithParamInterface<ShowAdCase> {
protected:
    // Brings the controller to the state of the row. The switches are set last, so a ready
    // controller already holds its ads and the row tests the decision made in ShowAd, not the
    // loading.
    AdController* Prepare(const ShowAdCase& c)
    {
        auto configure = [&](AdController& ac) { ac.showCrossPromotions = c.crossPromotions; };
        AdController* controller = nullptr;
        if (c.showable) {
            controller = ReadyController(configure);
            // Both interstitial kinds held and loaded, so a route shows as its counter.
            EXPECT_TRUE(RunUntil([&] { return controller->IsStaticAdLoaded() && controller->IsInterstitialLoaded(); }, 5.0));
        } else {
            // Never initialised: consent is still to be given.
            PlayerPrefs::SetString(ConsentService::kStatusKey, "REQUIRED");
            // The connection is fine in this branch too, so consent alone is what keeps ads from
            // showing.
            InternetKnownWorking();
            controller = CreateController(configure);
            Frames(2);
            EXPECT_FALSE(controller->CanShowAds());
        }
        // Overrides the connection state for the call under test. An offline row therefore still
        // holds loaded ads, and only the flag can turn the placement away.
        AdConstants::isInternetAvaialble = c.internet;
        AdConstants::showStaticAd = c.switches.staticAd;
        AdConstants::showInterstitialAd = c.switches.interstitial;
        AdConstants::showRewardedAd = c.switches.rewarded;
        AdConstants::showRewardedInterstitialAd = c.switches.rewardedInterstitial;
        AdConstants::showAppOpenAd = c.switches.appOpen;
        // Observe looks for promotion calls, so calls made during preparation must not be left in
        // the list.
        analytics->calls.clear();
        return controller;
    }
    // Reads the route from what the controller did, since ShowAd returns nothing that the test
    // uses. The checks run in a fixed order and the first match wins, so a case that left two
    // signs would report only the earlier one.
    Route Observe(AdController& controller, const EventCount& noAd)
    {
        if (!Ads("app_open", "show").empty()) return Route::OpenAd;
        // Static and interstitial ads share this counter panel, so the panel alone can't tell them
        // apart; the static field adtypeToShow does.
        if (controller.AdsCounterPanel->activeSelf())
            return AdController::adtypeToShow == "Static" ? Route::Static : Route::Interstitial;
        if (controller.RewardAdsCounter->activeSelf()) return Route::Rewarded;
        if (controller.RewardConfirmationPanel->activeSelf()) return Route::Confirmation;
        if (analytics->Count("AdAnalysis(CP_INTERSTITIAL)")) return Route::CrossPromo;
        if (analytics->Count("AdAnalysis(CP_REWARD)")) return Route::RewardedCrossPromo;
        // Comes after the panels and promotions, so the no-ad event counts only when nothing else
        // was offered.
        if (noAd.count) return Route::NoAd;
        return Route::Nothing;
    }
};

TEST_P(ShowAdRoute, ThePlacementReachesItsTypeOrItsFallback)
{
    const ShowAdCase& c = GetParam();
    AdController* controller = Prepare(c);
    // Created after Prepare, so events fired during preparation are not counted.
    EventCount noAd(AdController::noRewardedVideoMethod);
    controller->ShowAd(c.type);
    // The no-ad handling comes after its 0.25 s delay.
    Seconds(0.3);
    // Only 0.3 s have passed and the ad countdown takes 2 s, so the counter panel is still open
    // for static and interstitial routes. A wait longer than the countdown would let it close and
    // hide the route.
    EXPECT_STREQ(RouteName(Observe(*controller, noAd)), RouteName(c.expected));
}

// The values stand for static, interstitial, rewarded, rewarded interstitial and app-open, in that
// order.
constexpr Switches kAll{};
constexpr Switches kNoStatic{false, true, true, true, true};
constexpr Switches kNoInterstitial{true, false, true, true, true};
// Switches off static as well as interstitial, so the interstitial placement has no ad format left
// to fall back on.
constexpr Switches kNoInterstitialKinds{false, false, true, true, true};
constexpr Switches kNoRewarded{true, true, false, true, true};
constexpr Switches kNoRewardedKinds{true, true, false, false, true};
constexpr Switches kNoAppOpen{true, true, true, true, false};

// Fallbacks run one way. Interstitial falls back to static, but static goes straight to a
// promotion even when the interstitial is on. Rewarded falls back to rewarded interstitial, then
// to a promotion, or to the no-ad event if promotions are off. Rewarded interstitial opens its
// confirmation even offline and switched off, because it asks before any check. An app-open ad
// that can't be shown has no replacement, and offline even promotions fail.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShowAdRoute,
    ::testing::Values(
        ShowAdCase{"StaticShown", AdType::STATIC, true, true, kAll, true, Route::Static},
        ShowAdCase{"StaticBeforeAdsMayShow", AdType::STATIC, false, true, kAll, true, Route::CrossPromo},
        ShowAdCase{"StaticSwitchedOff", AdType::STATIC, true, true, kNoStatic, true, Route::CrossPromo},
        ShowAdCase{"StaticOfflineEvenThePromotionFails", AdType::STATIC, true, false, kAll, true, Route::Nothing},
        ShowAdCase{"InterstitialShown", AdType::INTERSTITIAL, true, true, kAll, true, Route::Interstitial},
        ShowAdCase{"InterstitialBeforeAdsMayShow", AdType::INTERSTITIAL, false, true, kAll, true, Route::CrossPromo},
        ShowAdCase{"InterstitialOfflineEvenThePromotionFails", AdType::INTERSTITIAL, true, false, kAll, true, Route::Nothing},
        ShowAdCase{"InterstitialSwitchedOffServedAsStatic", AdType::INTERSTITIAL, true, true, kNoInterstitial, true, Route::Static},
        ShowAdCase{"InterstitialAndStaticSwitchedOff", AdType::INTERSTITIAL, true, true, kNoInterstitialKinds, true,
                   Route::CrossPromo},
        ShowAdCase{"RewardedShown", AdType::REWARDED, true, true, kAll, true, Route::Rewarded},
        ShowAdCase{"RewardedSwitchedOffServedAsRewardedInterstitial", AdType::REWARDED, true, true, kNoRewarded, true,
                   Route::Confirmation},
        ShowAdCase{"BothRewardedKindsSwitchedOff", AdType::REWARDED, true, true, kNoRewardedKinds, false, Route::NoAd},
        ShowAdCase{"RewardedBeforeAdsMayShow", AdType::REWARDED, false, true, kAll, false, Route::NoAd},
        ShowAdCase{"RewardedBeforeAdsMayShowPromotes", AdType::REWARDED, false, true, kAll, true, Route::RewardedCrossPromo},
        ShowAdCase{"RewardedInterstitialAlwaysAsksFirst", AdType::REWARDED_INTERSTITIAL, false, false, kNoRewardedKinds, true,
                   Route::Confirmation},
        ShowAdCase{"OpenAdShown", AdType::OPEN_AD, true, true, kAll, true, Route::OpenAd},
        ShowAdCase{"OpenAdSwitchedOff", AdType::OPEN_AD, true, true, kNoAppOpen, true, Route::Nothing},
        ShowAdCase{"OpenAdOffline", AdType::OPEN_AD, true, false, kAll, true, Route::Nothing}),
    [](const auto& info) { return info.param.name; });

class Placement : public AdsTest {};

TEST_F(Placement, AnAppOpenAdOnScreenIsNotShownAgain)
{
    AdController* controller = ReadyController();
    controller->ShowAd(AdType::OPEN_AD);
    Frames(2);
    // True while the ad is on screen, which is the state the second request has to meet.
    ASSERT_TRUE(controller->IsOpenAdBeingRequested());
    controller->ShowAd(AdType::OPEN_AD);
    Frames(2);
    EXPECT_EQ(Ads("app_open", "show").size(), 1u);
}

// ---- ChangeState -----------------------------------------------------------

class RoutingController : public AdController {
public:
    // Types in the order they were asked for. An empty list means that ChangeState did not call
    // ShowAd.
    std::vector<AdType> shown;
    // Only records the request, so no ad has to be loaded and no panel opens. This works because
    // ShowAd is virtual and ChangeState reaches it through the object.
    void ShowAd(AdType type) override { shown.push_back(type); }
};

struct StateCase {
    const char* name;
    States state;
    // Matters for OnBecomeActive alone; the table runs that state with both values.
    bool showAdsOnBecomeActive;
    std::vector<AdType> expected;
};

// Each case gets a new controller and makes a single ChangeState call, so its expected list holds
// one type or none.
class ChangeStateRoute : public AdsTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ChangeStateRoute, TheStateSelectsTheAdType)
{
    const StateCase& c = GetParam();
    // CreateController returns the base type. The cast is valid because the second function adds a
    // RoutingController; without that argument it would be undefined behaviour.
    auto* controller = static_cast<RoutingController*>(CreateController(
        [&](AdController& ac) { ac.showAdsOnBecomeActive = c.showAdsOnBecomeActive; },
        [](GameObject& go) { return go.AddComponent<RoutingController>(); }));
    AdConstants::currentState = c.state;
    controller->ChangeState();
    EXPECT_EQ(controller->shown, c.expected);
}

// OnPause gives STATIC here because it is the first pause of the test; later ones alternate, as
// the next test shows. OnMoreGames and Default ask for nothing.
INSTANTIATE_TEST_SUITE_P(
    States, ChangeStateRoute,
    ::testing::Values(StateCase{"OnGameOver", States::OnGameOver, true, {AdType::INTERSTITIAL}},
                      StateCase{"OnPlaying", States::OnPlaying, true, {AdType::STATIC}},
                      StateCase{"OnMainMenu", States::OnMainMenu, true, {AdType::STATIC}},
                      StateCase{"OnHalfSummaryMenu", States::OnHalfSummaryMenu, true, {AdType::STATIC}},
                      StateCase{"OnBecomeActive", States::OnBecomeActive, true, {AdType::STATIC}},
                      StateCase{"OnBecomeActiveSwitchedOff", States::OnBecomeActive, false, {}},
                      StateCase{"OnPause", States::OnPause, true, {AdType::STATIC}},
                      StateCase{"OnRewarded", States::OnRewarded, true, {AdType::REWARDED}},
                      StateCase{"OnRewardedInterstitial", States::OnRewardedInterstitial, true, {AdType::REWARDED_INTERSTITIAL}},
                      StateCase{"OnMoreGames", States::OnMoreGames, true, {}},
                      StateCase{"Default", States::Default, true, {}}),
    [](const auto& info) { return info.param.name; });

// Pauses take turns between the two formats, and a state in between must not use up a turn.
TEST_F(Placement, PausesAlternateStaticInterstitialStaticAndOtherStatesDoNotCount)
{
    auto* controller = static_cast<RoutingController*>(CreateController(
        [](AdController& ac) { ac.showAdsOnBecomeActive = false; },
        [](GameObject& go) { return go.AddComponent<RoutingController>(); }));
    // Traced: the first pause gives STATIC, becoming active gives nothing as it is switched off,
    // the second pause gives INTERSTITIAL, game over gives INTERSTITIAL by its own rule, and the
    // third pause is back at STATIC. Five states leave four entries.
    for (States state : {States::OnPause, States::OnBecomeActive, States::OnPause, States::OnGameOver, States::OnPause}) {
        AdConstants::currentState = state;
        controller->ChangeState();
    }
    EXPECT_EQ(controller->shown,
              (std::vector<AdType>{AdType::STATIC, AdType::INTERSTITIAL, AdType::INTERSTITIAL, AdType::STATIC}));
}

// ---- the constants' helpers ------------------------------------------------

TEST(Colorize, WrapsTheTextInColourAndOptionalBoldMarkup)
{
    // The bold tags go inside the colour tags, so the two pairs nest correctly.
    EXPECT_EQ(AdConstants::Colorize("abc", "Red", true), "<color=Red><b>abc</b></color>");
    EXPECT_EQ(AdConstants::Colorize("abc", "Red", false), "<color=Red>abc</color>");
    EXPECT_EQ(AdConstants::Colorize("", "Green", true), "<color=Green><b></b></color>");
}

struct InternetCase {
    const char* name;
    // Stands for the stored result of the last connection check, which can be out of date by the
    // time it is read.
    bool checkWorked;
    NetworkReachability reachability;
    bool expected;
};

class InternetStatus : public AdsTest, public ::testing::WithParamInterface<InternetCase> {};

// Both conditions must hold: a check that worked and a network that is reachable now. A working
// check is overruled once the device becomes unreachable.
TEST_P(InternetStatus, NeedsAWorkingCheckAndSomeReachability)
{
    const InternetCase& c = GetParam();
    AdConstants::isInternetAvaialble = c.checkWorked;
    engine().GetSystem<NetworkEnvironment>().set_reachability(c.reachability);
    EXPECT_EQ(AdConstants::GetInternetStatus(), c.expected);
    // This helper ignores the stored check. In the CheckFailed case it returns true over wifi
    // while GetInternetStatus returns false.
    EXPECT_EQ(AdConstants::isInternetReachable(), c.reachability != NetworkReachability::NotReachable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InternetStatus,
    ::testing::Values(InternetCase{"WorkingOverWifi", true, NetworkReachability::ReachableViaLocalAreaNetwork, true},
                      InternetCase{"WorkingOverCarrier", true, NetworkReachability::ReachableViaCarrierDataNetwork, true},
                      InternetCase{"WorkedButNowUnreachable", true, NetworkReachability::NotReachable, false},
                      InternetCase{"CheckFailed", false, NetworkReachability::ReachableViaLocalAreaNetwork, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(Placement, TheRatingPromptIsOfferedUntilTheUserRatesAndThatIsKeptOnDisk)
{
    // The background is switched on and a banner loaded, so that the test can also see what rating
    // the app does to a banner on display.
    AdController* controller = ReadyController([](AdController& ac) { ac.showBannerBackground = true; });
    SetRemote({{"Banner_Ad_Active", true}});
    EXPECT_TRUE(AdConstants::shouldDisplayRateMenu());
    controller->ShowBannerAd();
    ASSERT_TRUE(RunUntil([&] { return Logged("------ BANNER AD LOADED -------"); }, 2.0));
    AdConstants::userHasRatedApp();
    EXPECT_FALSE(AdConstants::shouldDisplayRateMenu());
    // Rating also takes the banner away, not just the prompt.
    EXPECT_FALSE(controller->IsBannerAdAvailable());
    std::string error;
    // Reads the store from the data directory and not through PlayerPrefs, so a value held only in
    // memory would not pass.
    auto stored = PrefsStore::ReadAll(dataDir(), &error);
    ASSERT_TRUE(stored) << error;
    // The fallback of -1 separates a missing key from a stored 0, and 0 is the value that ends the
    // prompt.
    EXPECT_EQ(stored->Get(AdConstants::kRateKey).AsInt(-1), 0);
}

TEST_F(Placement, TheCrossPromotionMenuIsOfferedWhileItsKeyIsOne)
{
    // The test has stored no value of its own yet, so this checks the state a user starts with.
    EXPECT_TRUE(AdConstants::shouldDisplayCPMenu());
    PlayerPrefs::SetInt(AdConstants::kCrossPromoMenuKey, 0);
    EXPECT_FALSE(AdConstants::shouldDisplayCPMenu());
}

struct PackageCase {
    const char* package;
    bool installed;
};

// Gives the engine a fixed list of two installed packages, against which each name is looked up.
class InstalledPackage : public AdsTest, public ::testing::WithParamInterface<PackageCase> {
protected:
    // Runs before SetUp and already uses the engine, so the constructor of AdsTest must have made
    // it available.
    InstalledPackage()
    {
        engine().settings().Set("packages.installed",
                                *JsonValue::Parse(R"(["com.example.first", "com.example.second"])"));
    }
};

// Both helpers must give the same answer for the same name.
TEST_P(InstalledPackage, OnlyAnExactPackageNameIsFound)
{
    EXPECT_EQ(AdConstants::IsCurrentPackageAvailable(GetParam().package), GetParam().installed);
    EXPECT_EQ(AdConstants::checkPackageAppIsPresent(GetParam().package), GetParam().installed);
}

// "com.example" is the start of both installed names and "com.example.first.extra" continues one
// of them. A search for part of a name would accept one or the other, so these rows hold the
// lookup to whole names.
INSTANTIATE_TEST_SUITE_P(Packages, InstalledPackage,
                         ::testing::Values(PackageCase{"com.example.first", true}, PackageCase{"com.example.second", true},
                                           PackageCase{"com.example.third", false}, PackageCase{"com.example", false},
                                           PackageCase{"com.example.first.extra", false}, PackageCase{"", false}));

}  // namespace
