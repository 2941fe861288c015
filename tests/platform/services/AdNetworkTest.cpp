/*
 * Drives the simulated ad network through an engine whose clock the tests advance by hand, and
 * checks which callbacks arrive, in what order and on which thread. Settings go in first, then the
 * network is initialised, ads are loaded, and time passes until the load latency is over before
 * anything is shown. Ad events are raised on the network's callback thread; a log queues a note
 * for each on the main-thread dispatcher, and the tests read those notes after a frame or more.
 * Later tests cover repeatable seeded runs and the size and place of banners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TraceRecorder.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AppOpenAd.h"
#include "platform/services/BannerView.h"
#include "platform/services/FullScreenAd.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/NetworkEnvironment.h"
#include "platform/services/RewardedAd.h"
#include "platform/services/RewardedInterstitialAd.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

// What the tests see of the callbacks: the thread each ran on, and what its
// continuation, queued on the dispatcher as the ad layer does, noted on the
// main thread ("frame:event").
class CallbackLog {
public:
    // The log keeps references to the engine and its dispatcher, and its handlers capture the log
    // itself, so the engine must outlive the log, and the log must outlive the callbacks it
    // watches.
    explicit CallbackLog(Engine& e) : engine_(e), dispatcher_(e.GetSystem<MainThreadDispatcher>()) {}

    // The handler body that runs on the network's callback thread.
    void OnCallback(std::string event)
    {
        // The thread id is noted at once, on the calling thread, while the event text waits in the
        // queue. After a callback, events therefore stays unchanged until the dispatcher has run.
        threads.push_back(std::this_thread::get_id());
        dispatcher_.Enqueue([this, event = std::move(event)] {
            // One wrong thread turns the flag false for good, whatever comes later.
            mainThreadOk = mainThreadOk && dispatcher_.IsMainThread();
            // This is the number of the frame in which the queued note ran, not of the one in
            // which the callback was raised.
            events.push_back(std::to_string(engine_.time().frameCount) + ":" + event);
        });
    }
    template <class... Args>
    auto Note(std::string event)
    {
        // Args are the parameters of the event to subscribe to, which are ignored; Note<>() suits
        // events without any. The text is captured by value, so the handler can fire again and
        // again.
        return [this, event](Args...) { OnCallback(event); };
    }

    void Watch(BannerView& ad, const std::string& name) { WatchShared(ad, name); }
    void Watch(FullScreenAd& ad, const std::string& name)
    {
        WatchShared(ad, name);
        ad.OnAdFailedToShow.Add([this, name](const AdError& e) { OnCallback(name + " show_failed " + std::to_string(e.code)); });
        ad.OnAdClosed.Add(Note<>(name + " closed"));
    }
    void Watch(RewardedAd& ad, const std::string& name)
    {
        // The cast picks the overload for full-screen ads; without it the call would choose this
        // same function and never end.
        Watch(static_cast<FullScreenAd&>(ad), name);
        ad.OnUserEarnedReward.Add([this, name](const Reward& r) { OnCallback(name + " earned " + r.type); });
    }

    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
    bool mainThreadOk = true;

private:
    // The events banners and full-screen ads have alike.
    template <class Ad>
    void WatchShared(Ad& ad, const std::string& name)
    {
        // The handlers stay subscribed for as long as the ad keeps them, so one Watch per ad is
        // enough; a second would log each event twice.
        ad.OnAdLoaded.Add(Note<>(name + " loaded"));
        ad.OnAdFailedToLoad.Add([this, name](const AdError& e) { OnCallback(name + " load_failed " + std::to_string(e.code)); });
        ad.OnAdOpening.Add(Note<>(name + " opening"));
        ad.OnAdPaid.Add([this, name](const AdValue& v) { OnCallback(name + " paid " + std::to_string(v.valueMicros)); });
    }

    Engine& engine_;
    MainThreadDispatcher& dispatcher_;
};

class AdNetworkTest : public testing_support::EngineTest {
protected:
    AdNetworkTest()
    {
        // The settings are written before any test initialises the network. With min equal to max,
        // a load takes exactly 0.2 seconds, which is why tests wait 0.3 for it.
        Settings& s = engine().settings();
        s.Set("adNetwork.seed", 5);
        s.Set("adNetwork.initLatency", 0.1);
        s.Set("adNetwork.loadLatency", JsonValue::Parse(R"({"min": 0.2, "max": 0.2})").value());
        s.Set("adNetwork.rewardedLength", 2.0);
        s.Set("adNetwork.currency", "EUR");
        // These are earnings per thousand impressions, while paid events report one impression in
        // millionths: 3.2 / 1000 = 0.0032, which is 3200 micros. In the same way 9.5 gives 9500
        // and 0.4 gives 400.
        s.Set("adNetwork.ecpm", JsonValue::Parse(R"({"banner": 0.4, "interstitial": 3.2, "rewarded": 9.5,
                                                     "rewarded_interstitial": 7.25, "app_open": 4.0})").value());
        // With just one of the two adapters ready, every filled load is served by OrchidAdapter,
        // whatever the seed.
        s.Set("adNetwork.adapters", JsonValue::Parse(R"([
            {"className": "simads.mediation.OrchidAdapter", "ready": true, "weight": 1, "precision": "Precise"},
            {"className": "simads.mediation.TarnAdapter", "ready": false}])").value());
    }

    AdNetwork& network() { return engine().GetSystem<AdNetwork>(); }

    void Initialize()
    {
        bool done = false;
        network().Initialize([&](const InitializationStatus&) { done = true; });
        // Twice the latency of 0.1 seconds, so the callback has run before the flag is read and
        // goes out of scope.
        Seconds(0.2);
        ASSERT_TRUE(done);
    }
};

TEST_F(AdNetworkTest, InitialisationReportsEveryAdapterInOrderFromTheCallbackThread)
{
    // An optional tells "not called yet" from a status with no adapters.
    std::optional<InitializationStatus> status;
    std::thread::id on;
    network().Initialize([&](const InitializationStatus& s) {
        status = s;
        on = std::this_thread::get_id();
    });
    EXPECT_FALSE(network().initialized());
    // The two waits stand on either side of the latency of 0.1 seconds: 0.05 is too early, and
    // 0.15 in total is enough.
    Seconds(0.05);
    EXPECT_FALSE(status) << "initialisation takes its latency";
    Seconds(0.1);
    ASSERT_TRUE(status);
    EXPECT_TRUE(network().initialized());
    EXPECT_NE(on, std::this_thread::get_id());
    EXPECT_EQ(on, network().callbackThread());
    // The adapter that is not ready is reported as well, and the order is that of the settings.
    ASSERT_EQ(status->adapters.size(), 2u);
    EXPECT_EQ(status->adapters[0].name, "simads.mediation.OrchidAdapter");
    EXPECT_EQ(status->adapters[0].state, AdapterStatus::State::Ready);
    EXPECT_EQ(status->adapters[1].name, "simads.mediation.TarnAdapter");
    EXPECT_EQ(status->adapters[1].state, AdapterStatus::State::NotReady);
}

TEST_F(AdNetworkTest, CallbacksRunOffTheMainThreadAndCrossOnlyThroughTheDispatcher)
{
    Initialize();
    CallbackLog log(engine());
    auto ad = InterstitialAd::Create("unit-i");
    log.Watch(*ad, "i");
    ad->Load({});
    Seconds(0.3);
    ad->Show();
    Frames(2);
    network().CloseFullScreenAd();
    Frames(2);
    // The four are loaded, opening, paid and closed; each crossed the dispatcher once.
    ASSERT_EQ(log.events.size(), 4u);
    for (auto id : log.threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, network().callbackThread());
    }
    EXPECT_TRUE(log.mainThreadOk);
}

TEST_F(AdNetworkTest, ALoadBeforeInitialisationOrWithoutAUnitOrOfflineFails)
{
    CallbackLog log(engine());
    auto early = InterstitialAd::Create("unit");
    log.Watch(*early, "early");
    early->Load({});
    // Two frames are enough, because this failure does not wait for the load latency.
    Frames(2);
    Initialize();
    auto noUnit = InterstitialAd::Create("");
    log.Watch(*noUnit, "nounit");
    noUnit->Load({});
    Frames(2);
    // Going offline comes last, after initialisation and the empty unit, so that each load has
    // just one reason to fail.
    engine().GetSystem<NetworkEnvironment>().set_simulatedOnline(false);
    auto offline = InterstitialAd::Create("unit");
    log.Watch(*offline, "offline");
    offline->Load({});
    Frames(2);
    ASSERT_EQ(log.events.size(), 3u);
    // The text is searched for rather than compared, because each entry starts with a frame
    // number.
    EXPECT_NE(log.events[0].find("early load_failed " + std::to_string(AdError::kInternalError)), std::string::npos);
    EXPECT_NE(log.events[1].find("nounit load_failed " + std::to_string(AdError::kInvalidRequest)), std::string::npos);
    EXPECT_NE(log.events[2].find("offline load_failed " + std::to_string(AdError::kNetworkError)), std::string::npos);
    EXPECT_FALSE(offline->IsLoaded());
}

// Every kind with fill rate 0 fails every load with "no fill".
TEST_F(AdNetworkTest, FillRateZeroFailsEveryLoadOfEveryKind)
{
    engine().settings().Set("adNetwork.fillRate", 0.0);
    Initialize();
    CallbackLog log(engine());
    // Keeps the ads alive until their answers are in; the loop's own pointers end with each round,
    // long before the load latency is over.
    std::vector<std::shared_ptr<NetworkAd>> held;
    for (int round = 0; round < 5; ++round) {
        auto i = InterstitialAd::Create("i");
        log.Watch(*i, "i");
        i->Load({});
        auto r = RewardedAd::Create("r");
        log.Watch(*r, "r");
        r->Load({});
        auto b = BannerView::Create("b", AdSize::Banner(), AdPosition::Bottom);
        log.Watch(*b, "b");
        b->LoadAd({});
        // This kind is created by the load itself, so there is no object to watch. The note
        // records whether an ad came and which error, and a failed load must give "none" with a
        // code.
        RewardedInterstitialAd::Load("ri", {}, [&](std::shared_ptr<RewardedInterstitialAd> ad, std::optional<AdError> e) {
            log.OnCallback(std::string("ri ") + (ad ? "ad" : "none") + (e ? " " + std::to_string(e->code) : ""));
        });
        AppOpenAd::Load("ao", Screen::ScreenOrientation::LandscapeLeft, {},
                        [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> e) {
                            log.OnCallback(std::string("ao ") + (ad ? "ad" : "none") + (e ? " " + std::to_string(e->code) : ""));
                        });
        held.insert(held.end(), {i, r, b});
    }
    Seconds(0.5);
    // Five rounds of five kinds, with one answer each.
    ASSERT_EQ(log.events.size(), 25u);
    const std::string noFill = std::to_string(AdError::kNoFill);
    for (const auto& e : log.events) {
        // Cuts off everything up to the colon, so "12:i load_failed 3" would become "i load_failed
        // 3". The kinds may answer in any order, so each entry is matched against the whole set.
        const std::string what = e.substr(e.find(':') + 1);
        EXPECT_TRUE(what == "i load_failed " + noFill || what == "r load_failed " + noFill ||
                    what == "b load_failed " + noFill || what == "ri none " + noFill || what == "ao none " + noFill)
            << e;
    }
    for (const auto& ad : held) EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(network().VisibleBanners().empty());
}

TEST_F(AdNetworkTest, ShowingAnAdThatCannotBeShownFails)
{
    Initialize();
    CallbackLog log(engine());
    auto unloaded = InterstitialAd::Create("a");
    log.Watch(*unloaded, "unloaded");
    unloaded->Show();
    Frames(2);
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_NE(log.events[0].find("unloaded show_failed " + std::to_string(AdError::kNotReady)), std::string::npos);
    EXPECT_FALSE(network().presentation());

    auto first = InterstitialAd::Create("first");
    auto second = RewardedAd::Create("second");
    log.Watch(*first, "first");
    log.Watch(*second, "second");
    first->Load({});
    second->Load({});
    Seconds(0.3);
    first->Show();
    Frames(1);
    // The first ad is still on the screen, so this show is refused; the ad itself is not used up.
    second->Show();
    Frames(1);
    network().CloseFullScreenAd();
    Frames(1);
    // An ad can be shown once: after its close a further show fails as already shown, not as not
    // ready.
    first->Show();
    Frames(1);
    // Skips the first three entries: the failed show of the unloaded ad and the two loads.
    const std::vector<std::string> tail(log.events.begin() + 3, log.events.end());
    std::vector<std::string> what;
    for (const auto& e : tail) what.push_back(e.substr(e.find(':') + 1));
    EXPECT_EQ(what, (std::vector<std::string>{"first opening", "first paid 3200",
                                              "second show_failed " + std::to_string(AdError::kAnotherAdShowing),
                                              "first closed",
                                              "first show_failed " + std::to_string(AdError::kAlreadyShown)}));
    EXPECT_TRUE(second->IsLoaded()) << "a refused show leaves the ad loaded";
}

TEST_F(AdNetworkTest, PaidEventsCarryTheKindsValueTheCurrencyAndTheServingAdaptersPrecision)
{
    Initialize();
    std::vector<AdValue> values;
    auto ad = RewardedAd::Create("r");
    ad->OnAdPaid.Add([&](const AdValue& v) { values.push_back(v); });
    ad->Load({});
    Seconds(0.3);
    ASSERT_TRUE(ad->IsLoaded());
    EXPECT_EQ(ad->GetResponseInfo().adapterClassName, "simads.mediation.OrchidAdapter") << "the only ready adapter serves";
    EXPECT_FALSE(ad->GetResponseInfo().responseId.empty());
    ad->Show();
    Frames(2);
    ASSERT_EQ(values.size(), 1u);
    // The rewarded rate of 9.5 per thousand is 0.0095 for one showing, or 9500 millionths.
    EXPECT_EQ(values[0].valueMicros, 9500);
    EXPECT_EQ(values[0].currencyCode, "EUR");
    EXPECT_EQ(values[0].precision, AdValue::Precision::Precise);
    EXPECT_STREQ(AdValue::PrecisionName(values[0].precision), "Precise");
}

TEST_F(AdNetworkTest, ABannerEarnsAnImpressionWhenItBecomesVisibleWithAnAd)
{
    Initialize();
    CallbackLog log(engine());
    auto banner = BannerView::Create("b", AdSize::Banner(), AdPosition::Top);
    log.Watch(*banner, "b");
    banner->LoadAd({});
    Seconds(0.3);
    // A banner needs no Show call: it is visible as soon as its ad has loaded.
    ASSERT_EQ(network().VisibleBanners().size(), 1u);
    banner->Show();  // already visible: no new impression
    Frames(2);
    banner->Hide();
    EXPECT_TRUE(network().VisibleBanners().empty());
    Frames(1);
    banner->Show();
    Frames(2);
    std::vector<std::string> what;
    for (const auto& e : log.events) what.push_back(e.substr(e.find(':') + 1));
    // The first payment comes with the load and the second with the Show after Hide. The Show in
    // between changed nothing, so it pays nothing.
    EXPECT_EQ(what, (std::vector<std::string>{"b loaded", "b paid 400", "b paid 400"}));

    EXPECT_TRUE(network().ClickBanner(*banner));
    Frames(1);
    EXPECT_EQ(log.events.back().substr(log.events.back().find(':') + 1), "b opening");

    auto hidden = BannerView::Create("h", AdSize::Banner(), AdPosition::Top);
    log.Watch(*hidden, "h");
    // Hiding before the load keeps the banner from appearing when its ad arrives, so no payment
    // follows.
    hidden->Hide();
    hidden->LoadAd({});
    Seconds(0.3);
    EXPECT_EQ(log.events.back().substr(log.events.back().find(':') + 1), "h loaded") << "hidden: loaded, no impression";
    EXPECT_FALSE(network().ClickBanner(*hidden));
}

TEST_F(AdNetworkTest, ARewardedAdEarnsAfterItsLengthAndClosesWhenTheUserSaysSo)
{
    Initialize();
    CallbackLog log(engine());
    auto ad = RewardedAd::Create("r");
    log.Watch(*ad, "r");
    ad->Load({});
    Seconds(0.3);
    ad->Show();
    Frames(1);
    auto shown = network().presentation();
    // Fatal, because the lines below read through the optional.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->kind, AdKind::Rewarded);
    EXPECT_EQ(shown->unitId, "r");
    EXPECT_DOUBLE_EQ(shown->length, 2.0);
    EXPECT_FALSE(network().closeAvailable());
    // Stays just short of the length of 2.0 seconds, counting the frame already run; the next 0.2
    // seconds go past it and bring both the reward and the close button.
    Seconds(1.9);
    EXPECT_FALSE(network().presentation()->earned);
    Seconds(0.2);
    EXPECT_TRUE(network().presentation()->earned);
    EXPECT_TRUE(network().closeAvailable());
    // Having earned the reward does not close the ad; it stays until this call.
    EXPECT_TRUE(network().CloseFullScreenAd());
    EXPECT_FALSE(network().CloseFullScreenAd()) << "one close per ad";
    Frames(1);
    EXPECT_FALSE(network().presentation());
    std::vector<std::string> what;
    for (const auto& e : log.events) what.push_back(e.substr(e.find(':') + 1));
    // Payment comes with the opening, before the reward is earned, and the close comes last.
    EXPECT_EQ(what, (std::vector<std::string>{"r loaded", "r opening", "r paid 9500", "r earned coins", "r closed"}));
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(AdNetworkTest, ClosingARewardedFormatEarlyEarnsNothing)
{
    Initialize();
    std::shared_ptr<RewardedInterstitialAd> ad;
    RewardedInterstitialAd::Load("ri", {}, [&](std::shared_ptr<RewardedInterstitialAd> a, std::optional<AdError> e) {
        EXPECT_FALSE(e);
        // The callback is the one place where the ad is handed over, so the pointer must be kept
        // for the ad to be shown later.
        ad = std::move(a);
    });
    Seconds(0.3);
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->IsLoaded());
    int earned = 0, dismissed = 0, presented = 0;
    ad->OnAdPresented.Add([&] { ++presented; });
    ad->OnAdDismissed.Add([&] { ++dismissed; });
    ad->Show([&](const Reward&) { ++earned; });
    Seconds(1.0);
    EXPECT_EQ(presented, 1);
    // One second in, this format accepts the close, and the reward is lost.
    EXPECT_TRUE(network().CloseFullScreenAd());
    // Runs well past the rewarded length of 2.0 seconds, so a reward still pending after the close
    // would be caught.
    Seconds(3.0);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(earned, 0);
}

TEST_F(AdNetworkTest, TheLoadCallbackHandsOverTheAdOrTheError)
{
    Initialize();
    std::shared_ptr<AppOpenAd> loaded;
    AppOpenAd::Load("ao", Screen::ScreenOrientation::Portrait, {}, [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> e) {
        EXPECT_FALSE(e);
        loaded = std::move(ad);
    });
    Seconds(0.3);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->orientation(), Screen::ScreenOrientation::Portrait);
    int presented = 0, dismissed = 0;
    loaded->OnAdPresented.Add([&] { ++presented; });
    loaded->OnAdDismissed.Add([&] { ++dismissed; });
    loaded->Show();
    Frames(1);
    network().CloseFullScreenAd();
    Frames(1);
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(dismissed, 1);

    std::optional<AdError> error;
    // Starts as true so that the later false can only come from the callback.
    bool gotAd = true;
    AppOpenAd::Load("", Screen::ScreenOrientation::Portrait, {}, [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> e) {
        gotAd = static_cast<bool>(ad);
        error = e;
    });
    // An empty unit is refused without the load latency, so two frames are enough.
    Frames(2);
    ASSERT_TRUE(error);
    EXPECT_FALSE(gotAd);
    EXPECT_EQ(error->code, AdError::kInvalidRequest);
}

TEST_F(AdNetworkTest, ADestroyedAdCallsBackNoMoreAndLeavesTheScreen)
{
    Initialize();
    CallbackLog log(engine());
    auto loading = InterstitialAd::Create("a");
    log.Watch(*loading, "a");
    loading->Load({});
    // Destroyed while its load is under way. The wait of 0.3 seconds below outlasts that load, so
    // a late "a loaded" would show up in the log.
    loading->Destroy();
    auto shown = InterstitialAd::Create("b");
    log.Watch(*shown, "b");
    shown->Load({});
    Seconds(0.3);
    shown->Show();
    Frames(1);
    ASSERT_TRUE(network().presentation());
    // Destroying the ad on the screen takes it down at once, with no closed event, and leaves
    // nothing to close.
    shown->Destroy();
    EXPECT_FALSE(network().presentation());
    EXPECT_FALSE(network().CloseFullScreenAd());
    // A show on a destroyed ad is silent: not even a failure is logged.
    shown->Show();
    Frames(2);
    std::vector<std::string> what;
    for (const auto& e : log.events) what.push_back(e.substr(e.find(':') + 1));
    EXPECT_EQ(what, (std::vector<std::string>{"b loaded", "b opening", "b paid 3200"}));
    EXPECT_EQ(shown->state(), NetworkAd::State::Destroyed);
}

TEST_F(AdNetworkTest, ASecondLoadWhileOneIsInFlightIsRefusedAndTheFirstGoesOn)
{
    Initialize();
    CallbackLog log(engine());
    auto ad = InterstitialAd::Create("a");
    log.Watch(*ad, "a");
    ad->Load({});
    ad->Load({});
    Seconds(0.3);
    std::vector<std::string> what;
    for (const auto& e : log.events) what.push_back(e.substr(e.find(':') + 1));
    // The refusal is reported first, since it does not wait, while the first load still needs its
    // 0.2 seconds. The failure event does not mean that the ad has failed: it is loaded
    // afterwards.
    EXPECT_EQ(what, (std::vector<std::string>{"a load_failed " + std::to_string(AdError::kInternalError), "a loaded"}));
    EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(AdNetworkTest, RequestConfigurationAndAdapterConsentAreKept)
{
    RequestConfiguration config;
    config.tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
    config.testDeviceIds = {RequestConfiguration::kSimulatorDeviceId, "device-1"};
    // Configuration and consent are set before initialisation here, and the network must accept
    // them that early.
    network().SetRequestConfiguration(config);
    EXPECT_EQ(network().requestConfiguration().testDeviceIds, config.testDeviceIds);

    EXPECT_TRUE(network().SetAdapterUserConsent("simads.mediation.OrchidAdapter", true));
    EXPECT_TRUE(network().SetAdapterConsentMetaData("simads.mediation.TarnAdapter", "gdpr.consent", "true"));
    // A name that is not among the configured adapters is refused with false.
    EXPECT_FALSE(network().SetAdapterUserConsent("no.such.Adapter", true));
    EXPECT_EQ(network().adapterUserConsent("simads.mediation.OrchidAdapter"), true);
    // Consent is kept per adapter: giving it to OrchidAdapter leaves TarnAdapter without.
    EXPECT_FALSE(network().adapterUserConsent("simads.mediation.TarnAdapter"));
    EXPECT_EQ(network().adapterConsentMetaData("simads.mediation.TarnAdapter", "gdpr.consent"), "true");

    // A desktop run is the simulator: listed, it is served test ads.
    Initialize();
    auto ad = InterstitialAd::Create("a");
    ad->Load({});
    Seconds(0.3);
    EXPECT_TRUE(ad->GetResponseInfo().testAd);
}

TEST_F(AdNetworkTest, EveryEventIsRecordedInTheTrace)
{
    std::vector<JsonValue> trace;
    // The recorder is attached before Initialize, or the first entries would be lost.
    services_test::RecordTrace(engine(), trace, "ad");
    Initialize();
    auto ad = InterstitialAd::Create("unit-7");
    ad->Load({});
    Seconds(0.3);
    ad->Show();
    Frames(1);
    network().CloseFullScreenAd();
    Frames(1);
    std::vector<std::string> seen;
    for (const auto& t : trace) seen.push_back(t.Get("kind").AsString() + " " + t.Get("event").AsString());
    // The trace holds the requests (load, show) as well as their outcomes (loaded, opened), which
    // is why it is longer than a log of callbacks.
    EXPECT_EQ(seen, (std::vector<std::string>{"network initialize", "network initialized", "interstitial load",
                                              "interstitial loaded", "interstitial show", "interstitial opened",
                                              "interstitial paid", "interstitial closed"}));
    // Index 3 is the "interstitial loaded" entry, the first that can name the adapter that served.
    EXPECT_EQ(trace[3].Get("unit").AsString(), "unit-7");
    EXPECT_EQ(trace[3].Get("adapter").AsString(), "simads.mediation.OrchidAdapter");
}

// A script of loads, shows and closes over many frames; what it saw, in order.
std::vector<std::string> RunScript(std::uint64_t seed)
{
    // Each run gets an engine of its own, so frame numbers and random state start afresh. It is
    // declared first and so destroyed last, after the log and the ads that use it.
    Engine e;
    Settings& s = e.settings();
    s.Set("adNetwork.seed", static_cast<long long>(seed));
    // Rates between 0 and 1, a wide latency range and two weighted adapters leave many outcomes to
    // chance, so that the seed shows in the result.
    s.Set("adNetwork.fillRate", 0.6);
    s.Set("adNetwork.showFailureRate", 0.3);
    s.Set("adNetwork.loadLatency", JsonValue::Parse(R"({"min": 0.1, "max": 1.5})").value());
    s.Set("adNetwork.ecpm", JsonValue::Parse(R"({"interstitial": 2.0, "rewarded": 8.0, "banner": 0.5})").value());
    s.Set("adNetwork.adapters", JsonValue::Parse(R"([{"className": "a.One", "weight": 1}, {"className": "b.Two", "weight": 3}])").value());
    CallbackLog log(e);
    e.GetSystem<AdNetwork>().Initialize([&](const InitializationStatus&) { log.OnCallback("init"); });
    e.AdvanceSeconds(1.0);
    std::vector<std::shared_ptr<InterstitialAd>> interstitials;
    std::vector<std::shared_ptr<RewardedAd>> rewarded;
    std::vector<std::shared_ptr<BannerView>> banners;
    for (int i = 0; i < 8; ++i) {
        interstitials.push_back(InterstitialAd::Create("i" + std::to_string(i)));
        log.Watch(*interstitials.back(), "i" + std::to_string(i));
        interstitials.back()->Load({});
        rewarded.push_back(RewardedAd::Create("r" + std::to_string(i)));
        log.Watch(*rewarded.back(), "r" + std::to_string(i));
        rewarded.back()->Load({});
        banners.push_back(BannerView::Create("b" + std::to_string(i), AdSize::Banner(), AdPosition::Bottom));
        log.Watch(*banners.back(), "b" + std::to_string(i));
        banners.back()->LoadAd({});
        // Spreads the loads over the frames, so that their answers overlap with later requests.
        e.AdvanceFrames(7);
    }
    // Longer than the greatest latency of 1.5 seconds, so the last loads have been answered before
    // the shows begin.
    e.AdvanceSeconds(2.0);
    for (int i = 0; i < 8; ++i) {
        // Many of these ads have no fill or fail to show; then the show logs a failure and the
        // close that follows finds nothing to close.
        interstitials[i]->Show();
        e.AdvanceFrames(3);
        e.GetSystem<AdNetwork>().CloseFullScreenAd();
        e.AdvanceFrames(2);
        rewarded[i]->Show();
        // Odd rounds run for 5 seconds and even ones for half a second, so the script holds long
        // and short viewings.
        e.AdvanceSeconds(i % 2 ? 5.0 : 0.5);
        e.GetSystem<AdNetwork>().CloseFullScreenAd();
        e.AdvanceFrames(2);
    }
    // Adds the adapter behind each interstitial to the result, so a different choice of adapter
    // shows even when the events agree.
    for (const auto& b : interstitials) log.OnCallback(b->GetResponseInfo().adapterClassName);
    // The names were just queued on the dispatcher; without this frame they would be missing from
    // the result.
    e.AdvanceFrames(1);
    return log.events;
}

TEST(AdNetworkSeedTest, TheSameSeedGivesTheSameCallbacksInTheSameFrames)
{
    auto first = RunScript(42);
    auto second = RunScript(42);
    // Makes sure that the equality below does not compare two nearly empty runs. Initialisation,
    // 24 load answers and 8 adapter names make 33 entries, so the shows must add theirs.
    EXPECT_GT(first.size(), 40u);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, RunScript(43)) << "another seed, another run";
}

// One row of the size table: what is asked for, and the pixels expected on the screen that the
// test sets up.
struct SizeCase {
    const char* name;
    AdSize size;
    int widthPx, heightPx;
};

class BannerSizeTest : public testing_support::EngineTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BannerSizeTest, SizesInPixelsFollowTheScreensDensity)
{
    auto& device = engine().GetSystem<DeviceSystem>();
    // Works on a copy and sets it back as a whole, so the fields not named here keep their values.
    DeviceProfile profile = device.profile();
    profile.width = 1920;
    profile.height = 1080;
    profile.dpi = 320.0f;  // two pixels per dp
    device.set_profile(profile);
    const SizeCase& c = GetParam();
    auto banner = BannerView::Create("b", c.size, AdPosition::Bottom);
    EXPECT_EQ(banner->GetWidthInPixels(), c.widthPx);
    EXPECT_EQ(banner->GetHeightInPixels(), c.heightPx);
}

// At 320 dpi a dp is two pixels, so a banner of 320 by 50 dp is 640 by 100 pixels and an adaptive
// width of 400 becomes 800. The full-width kinds take all 1920 pixels. The closing lambda names
// each test after its row, so the names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, BannerSizeTest,
                         ::testing::Values(SizeCase{"Banner", AdSize::Banner(), 640, 100},
                                           SizeCase{"MediumRectangle", AdSize::MediumRectangle(), 600, 500},
                                           SizeCase{"SmartBannerOnAShortScreen", AdSize::SmartBanner(), 1920, 100},
                                           SizeCase{"AdaptiveFullWidth", AdSize::LandscapeAnchoredAdaptive(AdSize::kFullWidth), 1920, 180},
                                           SizeCase{"AdaptiveNarrow", AdSize::LandscapeAnchoredAdaptive(400), 800, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdNetworkTest, ABannerSitsAtItsAnchoredPosition)
{
    auto& device = engine().GetSystem<DeviceSystem>();
    DeviceProfile profile = device.profile();
    profile.width = 1000;
    profile.height = 800;
    // At 160 dpi a dp is one pixel, so the banner measures 320 by 50 pixels on the screen.
    profile.dpi = 160.0f;
    device.set_profile(profile);
    struct Case {
        AdPosition position;
        Rect rect;
    };
    // The origin is at the bottom left. Centred across is (1000 - 320) / 2 = 340, the right edge
    // 1000 - 320 = 680, the top 800 - 50 = 750, and the middle (800 - 50) / 2 = 375.
    for (Case c : {Case{AdPosition::Top, {340, 750, 320, 50}}, Case{AdPosition::Bottom, {340, 0, 320, 50}},
                   Case{AdPosition::TopLeft, {0, 750, 320, 50}}, Case{AdPosition::TopRight, {680, 750, 320, 50}},
                   Case{AdPosition::BottomLeft, {0, 0, 320, 50}}, Case{AdPosition::BottomRight, {680, 0, 320, 50}},
                   Case{AdPosition::Center, {340, 375, 320, 50}}}) {
        // The rectangle is known without loading an ad, since it follows from the size, the
        // position and the screen.
        auto banner = BannerView::Create("b", AdSize::Banner(), c.position);
        EXPECT_EQ(banner->screenRect(), c.rect) << static_cast<int>(c.position);
    }
}

}  // namespace
