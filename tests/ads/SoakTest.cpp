/*
 * Hammers the ad layer with a long random mix of calls while loads fail, shows fail, focus changes
 * and the network drops out, and then checks that it comes to rest. Calls() builds the pool of
 * actions; the test draws from it with a seeded generator and lets zero to three frames pass after
 * each draw. Afterwards the network comes back, open ads are closed for a while, and no request
 * flag may still be set. Counters on the controller's class-wide events also check that events
 * arrive on the main thread and that the run reached every kind of outcome.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "AdsTest.h"
#include "ads/RewardConfirmation.h"
#include "platform/core/Engine.h"
#include "platform/services/BannerView.h"
#include "platform/services/NetworkEnvironment.h"

using namespace engine;
using ads_test::AdsTest;
using ads_test::EventCount;
using AdType = AdController::AdType;
using Banner = AdController::BannerAdTypes;
using States = AdConstants::States;

namespace {

class Soak : public AdsTest {};

// Every kind of call a game, a user or the system makes on the ad layer.
std::vector<std::function<void(AdController&, AdNetwork&, std::mt19937&)>> Calls()
{
    using Call = std::function<void(AdController&, AdNetwork&, std::mt19937&)>;
    // All entries share one signature so that any of them can be drawn by index, whether or not it
    // uses the network or the generator. An entry that is added several times is drawn that much
    // more often: the four identical closes below make up 4 of 38 entries, or about one draw in
    // ten.
    std::vector<Call> calls;
    for (AdType type : {AdType::STATIC, AdType::INTERSTITIAL, AdType::REWARDED, AdType::REWARDED_INTERSTITIAL, AdType::OPEN_AD}) {
        // The type is captured by value because the lambda runs long after the loop variable is
        // gone.
        calls.push_back([type](AdController& c, AdNetwork&, std::mt19937&) { c.ShowAd(type); });
        calls.push_back([type](AdController& c, AdNetwork&, std::mt19937&) { c.LoadAd(type); });
    }
    calls.push_back([](AdController& c, AdNetwork&, std::mt19937& random) {
        // The state is drawn when the call runs, not when the pool is built, so one entry covers
        // the values 0 to 9.
        AdConstants::currentState = static_cast<States>(random() % 10);
        c.ChangeState();
    });
    for (Banner type : {Banner::BANNER, Banner::ADAPTIVE, Banner::NATIVE}) {
        calls.push_back([type](AdController& c, AdNetwork&, std::mt19937&) { c.ShowBannerAd(type); });
        calls.push_back([type](AdController& c, AdNetwork&, std::mt19937&) { c.HideBannerAd(type); });
        calls.push_back([type](AdController& c, AdNetwork&, std::mt19937&) { c.DestroyBannerAd(type); });
    }
    calls.push_back([](AdController& c, AdNetwork&, std::mt19937&) { c.ShowBannerAd(); });
    calls.push_back([](AdController& c, AdNetwork&, std::mt19937&) { c.showNativeBannerAd(); });
    calls.push_back([](AdController& c, AdNetwork&, std::mt19937&) { c.ShowRewardedAd(); });
    calls.push_back([](AdController& c, AdNetwork&, std::mt19937&) { c.ShowRewardedInterstitialAd(); });
    calls.push_back([](AdController& c, AdNetwork&, std::mt19937&) {
        // A user can confirm only a panel that is open, so the draw does nothing while it is
        // hidden.
        if (c.RewardConfirmationPanel->activeSelf()) c.RewardConfirmationPanel->GetComponent<RewardConfirmation>()->Confirm();
    });
    calls.push_back([](AdController& c, AdNetwork&, std::mt19937&) { c.CheckWhichAdToShow(); });
    calls.push_back([](AdController& c, AdNetwork&, std::mt19937&) { c.ShowAdAfterTheCounter(); });
    calls.push_back([](AdController& c, AdNetwork&, std::mt19937&) { c.ShowAdsLoadingUI(); });
    calls.push_back([](AdController& c, AdNetwork&, std::mt19937&) { c.RequestAppOpenAtStartOfGame(); });
    calls.push_back([](AdController& c, AdNetwork&, std::mt19937&) { c.PromptRateMenu(true); });
    calls.push_back([](AdController& c, AdNetwork&, std::mt19937&) { c.CheckMyInternet(); });
    // The user closes what is on screen, or taps a banner.
    for (int i = 0; i < 4; ++i) calls.push_back([](AdController&, AdNetwork& n, std::mt19937&) { n.CloseFullScreenAd(); });
    calls.push_back([](AdController&, AdNetwork& n, std::mt19937&) {
        // There may be no banner on screen at this moment, and front() on an empty list is
        // undefined.
        auto banners = n.VisibleBanners();
        if (!banners.empty()) n.ClickBanner(*banners.front());
    });
    // The system: focus changes and the network coming and going. (A low-memory
    // warning would switch most kinds off for the rest of the run.)
    calls.push_back([](AdController&, AdNetwork&, std::mt19937& random) { Engine::current().SetFocus(random() % 2 == 0); });
    // One draw in four takes the network away and the others bring it back, so outages happen
    // often but do not last for most of the run.
    calls.push_back([](AdController&, AdNetwork&, std::mt19937& random) {
        Engine::current().GetSystem<NetworkEnvironment>().set_reachability(
            random() % 4 == 0 ? NetworkReachability::NotReachable : NetworkReachability::ReachableViaLocalAreaNetwork);
    });
    return calls;
}

TEST_F(Soak, TenThousandRandomCallsOnAFlakyNetworkEndWithEveryRequestSettled)
{
    // Set before the controller is created, so the kinds switched on here already count during its
    // start-up.
    SetRemote({{"AppOpen_Ad_Active", true}, {"Banner_Ad_Active", true}, {"BigBanner_Ad_Active", true}});
    AdController* controller = ReadyController([](AdController& c) {
        c.showCrossPromotions = true;
        c.showBannerBackground = true;
        c.sendAdPaidEvents = true;
    });
    // Changes a copy of the current behaviour, so the fields not named here keep their values.
    // This happens after ReadyController(), which leaves the start-up itself on the default
    // network.
    AdNetworkBehaviour behaviour = network().behaviour();
    behaviour.seed = 20240101;
    behaviour.fillRate = 0.5;
    behaviour.showFailureRate = 0.1;
    behaviour.loadLatencyMin = 0.05;
    // A load can take up to 0.6 s while the calls come about 1.5 frames apart on average, so many
    // calls arrive while requests are in flight.
    behaviour.loadLatencyMax = 0.6;
    behaviour.rewardedLength = 0.5;
    network().set_behaviour(behaviour);

    // Every class-wide event, watched for the thread it fires on.
    std::vector<std::unique_ptr<EventCount>> events;
    // The list is deduced as pointers to one type, so an event with another signature cannot be
    // added here. Each counter is held by pointer and keeps its address while the vector grows.
    for (auto* event : {&AdController::loadNextScene, &AdController::rewardedInterstitialAdLoadMethod,
                        &AdController::rewardedInterstitialAdLoadFailedMethod, &AdController::rewardedInterstitialAdShowingMethod,
                        &AdController::rewardedInterstitialAdShowingFailedMethod, &AdController::gaveRewardMethod,
                        &AdController::rewardedAdLoadMethod, &AdController::rewardedAdLoadFailedMethod,
                        &AdController::rewardedAdShowingMethod, &AdController::rewardedAdShowingFailedMethod,
                        &AdController::noRewardedVideoMethod, &AdController::cancelRewardedAdMethod,
                        &AdController::bannerLoadingSuccessfulMethod, &AdController::bannerLoadingFailedMethod,
                        &AdController::adaptiveBannerLoadingSuccessfulMethod, &AdController::adaptiveBannerLoadingFailedMethod,
                        &AdController::nativeBannerShowMethod, &AdController::nativeBannerLoadingFailedMethod,
                        &AdController::staticAdLoadMethod, &AdController::staticAdLoadFailedMethod,
                        &AdController::staticAdShowingMethod, &AdController::staticAdShowingFailedMethod,
                        &AdController::staticAdClosedMethod, &AdController::videoAdLoadMethod,
                        &AdController::videoAdLoadFailedMethod, &AdController::videoAdShowingMethod,
                        &AdController::videoAdShowingFailedMethod, &AdController::videoAdClosedMethod,
                        &AdController::adsLoadingUIMethod, &AdController::reviewDialogMethod})
        events.push_back(std::make_unique<EventCount>(*event));

    const auto calls = Calls();
    // The fixed seed makes a failing run repeatable. One generator picks the call, feeds it and
    // sets the number of frames, so adding or moving an entry in Calls() changes the whole
    // sequence.
    std::mt19937 random(7);
    for (int i = 0; i < 10000; ++i) {
        calls[random() % calls.size()](*controller, network(), random);
        // Zero frames is a possible draw, which puts several calls into the same frame.
        Frames(static_cast<int>(random() % 4));
    }

    // The user leaves everything alone on a working network; what is shown gets closed.
    engine().SetFocus(true);
    engine().GetSystem<NetworkEnvironment>().set_reachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // The closing goes on for 12 s because requests and counters still pending can bring up more
    // ads. The 2 s after it must then stay quiet.
    CloseAdsFor(12.0);
    Seconds(2.0);

    EXPECT_FALSE(network().presentation());
    // The network still fills only half of the loads, so a settled request may have succeeded or
    // failed. What counts is that no flag stays set, since a stuck one could block later requests.
    EXPECT_FALSE(controller->IsStaticAdBeingRequested());
    EXPECT_FALSE(controller->IsInterstitialAdBeingRequested());
    EXPECT_FALSE(controller->IsRewardedAdBeingRequested());
    EXPECT_FALSE(controller->IsRewardedInterstitialAdBeingRequested());
    EXPECT_FALSE(controller->IsOpenAdBeingRequested());
    EXPECT_FALSE(controller->IsBannerAdBeingRequested());
    EXPECT_FALSE(controller->IsAdaptiveBannerBeingRequested());
    EXPECT_FALSE(controller->IsNativeBannerAdBeingRequested());
    EXPECT_EQ(offMainThreadLines, 0);
    int fired = 0;
    for (const auto& e : events) {
        EXPECT_FALSE(e->offMainThread);
        fired += e->count;
    }
    // The run went through every kind of outcome, not just refusals.
    EXPECT_GT(fired, 1000);
    // An outcome counts as reached when at least one of the three full-screen formats had it. The
    // check fails only if the event is missing for all of them.
    for (const char* event : {"loaded", "load_failed", "opened", "show_failed", "closed", "earned"})
        EXPECT_FALSE(Ads("interstitial", event).empty() && Ads("rewarded", event).empty() &&
                     Ads("rewarded_interstitial", event).empty())
            << event;
}

}  // namespace
