/*
 * Checks how class-wide ad events treat subscribers, how the controller reacts to some of them,
 * and when the AdsEvents component fires its scene events. The event tests fire through the
 * controller's own methods or directly and count the callbacks; tokens identify subscriptions, and
 * one test subscribes from a second thread. The AdsEvents tests bind a recorder to each list
 * before the object wakes up, then step frames or seconds and compare the names and game times
 * recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "AdsTest.h"
#include "ads/AdsEvents.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;
using ads_test::AdsTest;
using Hub = AdEvent<std::function<void()>>;

namespace {

// ---- the controller's events -----------------------------------------------

struct HubCase {
    const char* name;
    // Points at a class-wide event, which exists without a controller, so the table can be built
    // before any engine runs.
    Hub* event;
    // Raises the event through the controller's public method, so a method wired to the wrong
    // event fails its case.
    std::function<void(AdController&)> fire;
};

class EventHub : public AdsTest, public ::testing::WithParamInterface<HubCase> {};

// Adding the same callback twice makes two subscriptions with their own tokens. The count goes to
// 2 on the first fire, to 3 once one is removed, and stays at 3 when both are gone.
TEST_P(EventHub, EachSubscriptionIsCalledOnceAndOneRemovalTakesOne)
{
    const HubCase& c = GetParam();
    AdController* controller = CreateController();
    // Nobody listening: firing is harmless.
    c.fire(*controller);
    // Counts only this test's callback and does not look at the event's count(), because the
    // enabled controller listens to two of the events in the table itself.
    int calls = 0;
    auto callback = [&] { ++calls; };
    const DelegateToken first = c.event->Add(callback);
    const DelegateToken second = c.event->Add(callback);
    c.fire(*controller);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(c.event->Remove(first));
    c.fire(*controller);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(c.event->Remove(second));
    // A token already used up must be refused and not remove anything else.
    EXPECT_FALSE(c.event->Remove(second));
    c.fire(*controller);
    EXPECT_EQ(calls, 3);
}

// The names double as test names, so each must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Events, EventHub,
    ::testing::Values(
        HubCase{"reviewDialogMethod", &AdController::reviewDialogMethod, [](AdController& c) { c.PromptRateMenu(true); }},
        HubCase{"loadNextScene", &AdController::loadNextScene, [](AdController& c) { c.LoadNextSceneMethod(); }},
        HubCase{"rewardedInterstitialAdLoadMethod", &AdController::rewardedInterstitialAdLoadMethod,
                [](AdController& c) { c.RewardedInterstitialAdLoaded(); }},
        HubCase{"rewardedInterstitialAdLoadFailedMethod", &AdController::rewardedInterstitialAdLoadFailedMethod,
                [](AdController& c) { c.RewardedInterstitialAdLoadFailed(); }},
        HubCase{"rewardedInterstitialAdShowingMethod", &AdController::rewardedInterstitialAdShowingMethod,
                [](AdController& c) { c.RewardedInterstitialAdShowing(); }},
        HubCase{"rewardedInterstitialAdShowingFailedMethod", &AdController::rewardedInterstitialAdShowingFailedMethod,
                [](AdController& c) { c.RewardedInterstitialAdShowingFailed(); }},
        HubCase{"gaveRewardMethod", &AdController::gaveRewardMethod, [](AdController& c) { c.GaveReward(); }},
        HubCase{"rewardedAdLoadMethod", &AdController::rewardedAdLoadMethod, [](AdController& c) { c.RewardedAdLoaded(); }},
        HubCase{"rewardedAdLoadFailedMethod", &AdController::rewardedAdLoadFailedMethod, [](AdController& c) { c.RewardedAdLoadFailed(); }},
        HubCase{"rewardedAdShowingMethod", &AdController::rewardedAdShowingMethod, [](AdController& c) { c.RewardedAdShowing(); }},
        HubCase{"rewardedAdShowingFailedMethod", &AdController::rewardedAdShowingFailedMethod,
                [](AdController& c) { c.RewardedAdShowingFailed(); }},
        HubCase{"noRewardedVideoMethod", &AdController::noRewardedVideoMethod, [](AdController& c) { c.NoReward(); }},
        HubCase{"cancelRewardedAdMethod", &AdController::cancelRewardedAdMethod, [](AdController& c) { c.CancelRewardedAd(); }},
        HubCase{"bannerLoadingSuccessfulMethod", &AdController::bannerLoadingSuccessfulMethod,
                [](AdController& c) { c.BannerAdLoadingSuccessful(); }},
        HubCase{"bannerLoadingFailedMethod", &AdController::bannerLoadingFailedMethod, [](AdController& c) { c.BannerLoadingFailed(); }},
        HubCase{"adaptiveBannerLoadingSuccessfulMethod", &AdController::adaptiveBannerLoadingSuccessfulMethod,
                [](AdController& c) { c.AdaptiveBannerAdLoadingSuccessful(); }},
        HubCase{"adaptiveBannerLoadingFailedMethod", &AdController::adaptiveBannerLoadingFailedMethod,
                [](AdController& c) { c.AdaptiveBannerLoadingFailed(); }},
        HubCase{"nativeBannerShowMethod", &AdController::nativeBannerShowMethod, [](AdController& c) { c.NativeBannerShow(); }},
        HubCase{"nativeBannerLoadingFailedMethod", &AdController::nativeBannerLoadingFailedMethod,
                [](AdController& c) { c.NativeBannerLoadingFailed(); }},
        HubCase{"staticAdLoadMethod", &AdController::staticAdLoadMethod, [](AdController& c) { c.StaticAdLoaded(); }},
        HubCase{"staticAdLoadFailedMethod", &AdController::staticAdLoadFailedMethod, [](AdController& c) { c.StaticAdLoadFailed(); }},
        HubCase{"staticAdShowingMethod", &AdController::staticAdShowingMethod, [](AdController& c) { c.StaticAdShowing(); }},
        HubCase{"staticAdShowingFailedMethod", &AdController::staticAdShowingFailedMethod, [](AdController& c) { c.StaticAdShowingFailed(); }},
        HubCase{"staticAdClosedMethod", &AdController::staticAdClosedMethod, [](AdController& c) { c.StaticAdClosed(); }},
        HubCase{"videoAdLoadMethod", &AdController::videoAdLoadMethod, [](AdController& c) { c.VideoAdLoaded(); }},
        HubCase{"videoAdLoadFailedMethod", &AdController::videoAdLoadFailedMethod, [](AdController& c) { c.VideoAdLoadFailed(); }},
        HubCase{"videoAdShowingMethod", &AdController::videoAdShowingMethod, [](AdController& c) { c.VideoAdShowing(); }},
        HubCase{"videoAdShowingFailedMethod", &AdController::videoAdShowingFailedMethod, [](AdController& c) { c.VideoAdShowingFailed(); }},
        HubCase{"videoAdClosedMethod", &AdController::videoAdClosedMethod, [](AdController& c) { c.VideoAdClosed(); }},
        HubCase{"adsLoadingUIMethod", &AdController::adsLoadingUIMethod, [](AdController& c) { c.DestroyAdsLoadingUI(); }}),
    [](const auto& info) { return info.param.name; });

class Hubs : public AdsTest {};

TEST_F(Hubs, ANewEngineStartsWithEveryEventEmpty)
{
    CreateController();
    AdController::reviewDialogMethod.Add([] {});
    // Takes the remote values as an argument, so its type differs from Hub and it cannot join the
    // table above.
    AdController::onRemoteConfigSuccess.Add([](const AdController::RemoteValues&) {});
    // Runs the reset directly while this engine is still up; it must empty events of both callback
    // types and clear the controller instance that CreateController set.
    ClassWideState::ResetAll();
    EXPECT_EQ(AdController::reviewDialogMethod.count(), 0);
    EXPECT_EQ(AdController::onRemoteConfigSuccess.count(), 0);
    EXPECT_FALSE(AdController::instance);
}

class RatePrompt : public AdsTest, public ::testing::WithParamInterface<bool> {};

// Not rated: one review request and the native banner is gone. Rated: no request and the banner
// stays.
TEST_P(RatePrompt, DestroysTheNativeBannerAndAsksForAReviewOnlyBeforeTheUserRated)
{
    const bool rated = GetParam();
    AdController* controller = ReadyController();
    controller->ShowBannerAd(AdController::BannerAdTypes::NATIVE);
    // The banner has to be loaded first, otherwise the rated case would have no view to keep and
    // the other none to destroy.
    ASSERT_TRUE(RunUntil([&] { return Logged("------ NATIVE BANNER AD LOADED -------"); }, 1.0));
    // A stored 0 is what marks the user as having rated; the other case leaves the key unwritten.
    if (rated) PlayerPrefs::SetInt(AdConstants::kRateKey, 0);
    int reviews = 0;
    AdController::reviewDialogMethod.Add([&] { ++reviews; });
    controller->PromptRateMenu(false);
    EXPECT_EQ(reviews, rated ? 0 : 1);
    EXPECT_EQ(controller->IsNativeBannerAdAvailable(), rated);
}

INSTANTIATE_TEST_SUITE_P(User, RatePrompt, ::testing::Bool(), [](const auto& info) { return info.param ? "Rated" : "NotRated"; });

// Invoke and the pair Add and Remove run on the same event from two threads. The main thread's
// callback must be reached exactly once per fire, whatever the other thread adds or removes
// meanwhile.
TEST_F(Hubs, SubscribingFromAnotherThreadWhileTheMainThreadFiresIsSafe)
{
    std::atomic<bool> stop{false};
    std::atomic<int> subscribed{0};
    std::thread other([&] {
        while (!stop) {
            // The callback is empty because the main thread may call it at any moment, so it must
            // not touch unsynchronised data.
            const DelegateToken token = AdController::staticAdLoadMethod.Add([] {});
            ++subscribed;
            AdController::staticAdLoadMethod.Remove(token);
        }
    });
    // A plain int is enough: only the main thread's Invoke calls this callback, directly within
    // the call.
    int calls = 0;
    AdController::staticAdLoadMethod.Add([&] { ++calls; });
    // Fire until the other thread has been through many subscriptions meanwhile.
    int fired = 0;
    // Both limits are needed. With only one, a fast side could finish before the other had really
    // started, and the two would hardly overlap.
    while (subscribed < 2000 || fired < 2000) {
        AdController::staticAdLoadMethod.Invoke();
        ++fired;
    }
    // Stop comes before join, or join would wait forever; join comes before the checks, so the
    // other thread has removed its last subscription and only the main thread's remains.
    stop = true;
    other.join();
    EXPECT_EQ(calls, fired);
    EXPECT_EQ(AdController::staticAdLoadMethod.count(), 1);
}

TEST_F(Hubs, TheControllerHearsItsTwoEventsOnlyWhileEnabled)
{
    AdController* controller = CreateController();
    controller->set_enabled(false);
    controller->DestroyAdsLoadingUI();
    controller->NoReward();
    // Gives a late reaction a frame to appear before the log is checked for its absence.
    Frames(1);
    EXPECT_FALSE(Logged("------ Loading Complete For STATIC AD -------"));
    EXPECT_FALSE(Logged("Ad Not Available"));
    controller->set_enabled(true);
    controller->DestroyAdsLoadingUI();
    controller->NoReward();
    // Exactly one line, not two: disabling must have dropped the subscription made at wake-up, or
    // enabling again would have doubled it.
    EXPECT_EQ(LogCount("------ Loading Complete For STATIC AD -------"), 1);
    EXPECT_EQ(LogCount("Ad Not Available"), 1);
}

// ---- AdsEvents -------------------------------------------------------------

class AdsEventsTest : public AdsTest {
protected:
    // Creates the component inside the scene's loading callback, before its object wakes up.
    // Binding later would miss "awake" and "enable", which have already fired when this returns.
    // `configure` runs last, so it sees the bound component and still acts before the wake-up.
    AdsEvents* Build(std::function<void(AdsEvents&)> configure = {})
    {
        AdsEvents* events = nullptr;
        LoadScene("Events", [&] {
            GameObject* go = GameObject::Create("Events");
            events = go->AddComponent<AdsEvents>();
            Bind(events->AwakeEvent, "awake");
            Bind(events->OnEnableEvent, "enable");
            Bind(events->OnStartEvent, "start");
            Bind(events->OnDisableEvent, "disable");
            Bind(events->OnDestroyEvent, "destroy");
            Bind(events->EventAfterTime, "afterTime");
            Bind(events->OnTriggerEnterEvent, "enter");
            Bind(events->OntriggerExitEvent, "exit");
            Bind(events->onAnimationEndEvent, "animationEnd");
            if (configure) configure(*events);
        });
        return events;
    }
    // The clock is read when the event fires, not when it is bound. Both vectors grow together, so
    // an index in one fits the other.
    void Bind(SceneEvent<>& event, std::string name)
    {
        // The engine's own time, which lives as long as the objects that fire (teardown included).
        const TimeState* time = &engine().time();
        event.AddListener([this, name, time] {
            fired.push_back(name);
            firedAt.push_back(time->time);
        });
    }
    // Gives the first firing only; -1 means never and cannot be mistaken for a game time.
    double TimeOf(const std::string& name) const
    {
        for (std::size_t i = 0; i < fired.size(); ++i)
            if (fired[i] == name) return firedAt[i];
        return -1.0;
    }
    std::vector<std::string> fired;
    std::vector<double> firedAt;
};

TEST_F(AdsEventsTest, LifecycleMomentsFireTheirListsAndTheTimersRunOncePerLifetime)
{
    AdsEvents* events = Build([](AdsEvents& e) { e.DelayEventTime = 1.0f; });
    EXPECT_EQ(fired, (std::vector<std::string>{"awake", "enable"}));
    Frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"awake", "enable", "start"}));
    events->gameObject()->SetActive(false);
    events->gameObject()->SetActive(true);
    events->AnimationEndEvent();
    // Passes the one-second delay, yet "afterTime" must be absent: switching the object off ended
    // the timer, and switching it on again does not restart it. "start" does not come twice
    // either.
    Seconds(2.0);
    EXPECT_EQ(fired, (std::vector<std::string>{"awake", "enable", "start", "disable", "enable", "animationEnd"}));
    Object::Destroy(events->gameObject());
    // Destruction is carried out with the frame, so "disable" and then "destroy" are recorded only
    // after it.
    Frames(1);
    EXPECT_EQ(fired.back(), "destroy");
    EXPECT_EQ(fired[fired.size() - 2], "disable");
}

// The parameter is the time scale; 0 stops game time.
class AdsEventsTimers : public AdsEventsTest, public ::testing::WithParamInterface<float> {};

TEST_P(AdsEventsTimers, TheTimedEventAndTheDeactivationComeTogetherAfterFiveSecondsOfGameTime)
{
    AdsEvents* events = Build([](AdsEvents& e) { e.DisableOrNot = true; });
    Ref<GameObject> object(events->gameObject());
    // One frame at normal speed lets the component start before the time scale changes.
    Frames(1);
    Time::set_timeScale(GetParam());
    const double started = engine().time().time;
    // Just short of the five seconds, so neither effect may have come; the later wait brings the
    // total to 10.1, which must still not be enough when game time stands still.
    Seconds(4.9);
    EXPECT_EQ(TimeOf("afterTime"), -1.0);
    EXPECT_TRUE(object->activeSelf());
    Seconds(5.2);
    if (GetParam() == 0.0f) {
        EXPECT_EQ(TimeOf("afterTime"), -1.0);
        EXPECT_TRUE(object->activeSelf());
        return;
    }
    ASSERT_GE(TimeOf("afterTime"), 0.0);
    // The tolerance covers the timer ending on a whole frame and not at exactly 5.0.
    EXPECT_NEAR(TimeOf("afterTime") - started, 5.0, 1.0 / 30.0);
    // Exact equality is intended: both are stamped from the same frame's clock only if they happen
    // together.
    EXPECT_EQ(TimeOf("disable"), TimeOf("afterTime"));
    EXPECT_FALSE(object->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(TimeScale, AdsEventsTimers, ::testing::Values(1.0f, 0.0f),
                         [](const auto& info) { return info.param == 0.0f ? "Paused" : "Playing"; });

struct TagCase {
    const char* tag;
    const char* detect;  // TriggerTagToDetect; null keeps the default
    bool counts;
};

class AdsEventsTrigger : public AdsEventsTest, public ::testing::WithParamInterface<TagCase> {};

// The zone is 4 units wide around the origin, reaching from -2 to 2 in z. The visitor jumps from z
// = -10 to 0 and on to 10, so it is outside, inside and outside again, which gives one enter and
// one exit when its tag counts.
TEST_P(AdsEventsTrigger, OnlyCollidersWithTheTagToDetectFireTheTriggerEvents)
{
    const TagCase& c = GetParam();
    AdsEvents* events = Build([&](AdsEvents& e) {
        if (c.detect) e.TriggerTagToDetect = c.detect;
        auto* zone = e.gameObject()->AddComponent<BoxCollider>();
        zone->set_size({4.0f, 4.0f, 4.0f});
        zone->set_isTrigger(true);
    });
    GameObject* visitor = GameObject::Create("Visitor");
    visitor->tag = c.tag;
    visitor->transform()->set_position({0.0f, 0.0f, -10.0f});
    visitor->AddComponent<BoxCollider>();
    // Kinematic, so gravity and contacts do not move the visitor and only the test sets its
    // position.
    visitor->AddComponent<Rigidbody>()->set_isKinematic(true);
    Frames(3);
    visitor->transform()->set_position({0.0f, 0.0f, 0.0f});
    // Several frames, so that physics notices the visitor inside before it is moved on.
    Frames(6);
    visitor->transform()->set_position({0.0f, 0.0f, 10.0f});
    Frames(6);
    (void)events;
    const auto count = [&](const char* name) { return std::count(fired.begin(), fired.end(), std::string(name)); };
    EXPECT_EQ(count("enter"), c.counts ? 1 : 0);
    EXPECT_EQ(count("exit"), c.counts ? 1 : 0);
}

// Without a tag of its own the component reacts to "Player". The last row shows that setting "Car"
// replaces that default and does not add to it.
INSTANTIATE_TEST_SUITE_P(Tags, AdsEventsTrigger,
                         ::testing::Values(TagCase{"Player", nullptr, true}, TagCase{"Car", nullptr, false},
                                           TagCase{"Untagged", nullptr, false}, TagCase{"Car", "Car", true},
                                           TagCase{"Player", "Car", false}),
                         [](const auto& info) {
                             // Both tags are needed for unique names, as in CarDetectingDefault
                             // and CarDetectingCar.
                             return std::string(info.param.tag) + "Detecting" + (info.param.detect ? info.param.detect : "Default");
                         });

}  // namespace
