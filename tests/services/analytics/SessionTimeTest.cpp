/*
 * Runs simulated time past the session marks (2 minutes, 5, then every 5 up to a maximum) and
 * checks which events go out and when. A component walks through its marks in order, sending at
 * most one per check, and checks either each second or each frame. Time counts from the start of
 * the engine and not from the creation of the component, so one created late catches up on the
 * marks already passed. The check after the last mark ends the session.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "services/analytics/TrelixSessionTimeManager.h"

namespace analytics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Method = TrelixSessionTimeManager::SessionTimeMethods;

class SessionTimeTest : public AnalyticsTest {
protected:
    // A component configured before it is created, as a scene sets it.
    TrelixSessionTimeManager* Create(Method method, int maxThreshold = 50)
    {
        TrelixSessionTimeManager* made = nullptr;
        // A fresh scene name each time makes this a real scene change, which also removes the
        // component made by an earlier call. The fields are set inside the callback, because later
        // they would miss the component's start.
        LoadScene("Session" + std::to_string(++scenes), [&] {
            made = engine::GameObject::Create("Session")->AddComponent<TrelixSessionTimeManager>();
            made->sessionTimeMethod = method;
            made->maxSessionThreshold = maxThreshold;
        });
        return made;
    }

    // Takes the records out of the fixture, so each call returns only the names sent since the
    // previous one.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const Sent& s : TakeSent()) names.push_back(s.name);
        return names;
    }

    int scenes = 0;
};

TEST_F(SessionTimeTest, TheTwoMinuteMarkIsSentAtTheFirstCheckAfter120Seconds)
{
    Create(Method::EverySecond);
    Seconds(119.5);
    EXPECT_THAT(TakeSent(), IsEmpty());
    Seconds(2.0);
    auto sent = TakeSent();
    ASSERT_THAT(sent, ElementsAre(ServiceEvent("Session_2_Minutes")));
    // Record equality ignores the time, so it is checked separately. Checks come a second apart,
    // which puts the event within one second of the mark.
    EXPECT_GE(sent[0].rt, 120.0);
    EXPECT_LE(sent[0].rt, 121.0);
}

TEST_F(SessionTimeTest, EveryFrameChecksSendTheMarkOnTheFrameItIsReached)
{
    auto* session = Create(Method::EveryFrame);
    Seconds(119.9);
    EXPECT_THAT(TakeSent(), IsEmpty());
    Seconds(0.2);
    auto sent = TakeSent();
    ASSERT_THAT(sent, ElementsAre(ServiceEvent("Session_2_Minutes")));
    EXPECT_LT(sent[0].rt, 120.0 + 2 * frameStep);
    // About 120.1 seconds have passed, yet the value is exactly 120: fractions of a second are
    // dropped, which makes these exact comparisons possible.
    EXPECT_EQ(session->sessionTime, 120.0f);
    EXPECT_EQ(session->sessionMinutes, 2.0f);
    EXPECT_EQ(session->sessionSeconds, 0.0f);
}

TEST_F(SessionTimeTest, MarksAlreadyPassedAreSentOnePerCheck)
{
    frameStep = 0.25;
    // Twelve minutes go by before the component exists. Marks 2, 5 and 10 are then due together,
    // and 3.1 seconds give the three checks that send them.
    Seconds(12 * 60);
    Create(Method::EverySecond);
    Seconds(3.1);
    auto sent = TakeSent();
    ASSERT_THAT(sent, ElementsAre(ServiceEvent("Session_2_Minutes"), ServiceEvent("Session_5_Minutes"),
                                  ServiceEvent("Session_10_Minutes")));
    EXPECT_NEAR(sent[1].rt - sent[0].rt, 1.0, frameStep);
    EXPECT_NEAR(sent[2].rt - sent[1].rt, 1.0, frameStep);
    Seconds(60);
    EXPECT_THAT(TakeSent(), IsEmpty()) << "15 minutes are not reached yet";
}

TEST_F(SessionTimeTest, ALaterComponentStartsItsLadderAgain)
{
    frameStep = 0.5;
    auto* first = Create(Method::EverySecond);
    Seconds(6 * 60);
    EXPECT_THAT(Names(), ElementsAre("Session_2_Minutes", "Session_5_Minutes"));
    // The index is the number of marks already sent, and so the position of the next one.
    EXPECT_EQ(first->currentThresholdIndex, 2);
    Create(Method::EverySecond);  // a new scene: the first one is gone with its scene
    Seconds(2.6);
    EXPECT_THAT(Names(), ElementsAre("Session_2_Minutes", "Session_5_Minutes"));
}

TEST_F(SessionTimeTest, TheLadderRunsInStepsOfFiveToItsLastMark)
{
    struct Case {
        int max;
        std::vector<int> minutes;
    };
    // The 2-minute mark is there even when the maximum is below it, as with 1. A maximum of 4
    // stops short of 5 and also leaves only that mark.
    const Case cases[] = {
        {50, {2, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50}},
        {60, {2, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}},
        {4, {2}},
        {5, {2, 5}},
        {1, {2}},
    };
    for (const Case& c : cases) {
        auto* session = Create(Method::EveryFrame, c.max);
        std::vector<int> minutes;
        for (std::size_t i = 0; i < session->sessionThresholds.size(); ++i) {
            const auto& t = session->sessionThresholds[i];
            minutes.push_back(t.SessionThreshold);
            EXPECT_EQ(static_cast<std::size_t>(t.thresholdsState), i) << "values count up in order";
            EXPECT_FALSE(t.isDone);
        }
        EXPECT_EQ(minutes, c.minutes) << "max " << c.max;
    }
}

TEST_F(SessionTimeTest, MarksBeyondTheNamedOnesAreSentAsTheirNumbers)
{
    frameStep = 1.0;
    Seconds(61 * 60);
    auto* session = Create(Method::EverySecond, 60);
    // Thirteen marks are due and go out one per second, and a further check ends the session, so
    // at least 14 checks are needed. Positions 11 and 12 are the 55 and 60 minute marks; having no
    // name, they are sent as those numbers.
    Seconds(20);
    EXPECT_THAT(Names(), ElementsAreArray({"Session_2_Minutes", "Session_5_Minutes", "Session_10_Minutes",
                                           "Session_15_Minutes", "Session_20_Minutes", "Session_25_Minutes",
                                           "Session_30_Minutes", "Session_35_Minutes", "Session_40_Minutes",
                                           "Session_45_Minutes", "Session_50_Plus", "11", "12"}));
    EXPECT_FALSE(session->startSession) << "the check after the last mark ends the session";
}

TEST_F(SessionTimeTest, ALadderOfOneMarkFinishesAfterIt)
{
    frameStep = 0.5;
    auto* session = Create(Method::EverySecond, 4);
    Seconds(121.5);
    EXPECT_THAT(Names(), ElementsAre("Session_2_Minutes"));
    EXPECT_TRUE(session->sessionThresholds[0].isDone);
    // Sending the only mark does not stop the session by itself; that takes one more check, which
    // this time allows for.
    Seconds(1.5);
    EXPECT_FALSE(session->startSession);
    const float stoppedAt = session->sessionTime;
    Seconds(5);
    EXPECT_EQ(session->sessionTime, stoppedAt) << "no check runs once the session is finished";
}

TEST_F(SessionTimeTest, ChecksRunInRealTimeWhileTheGameIsPaused)
{
    frameStep = 0.5;
    Create(Method::EverySecond);
    // A time scale of zero freezes game time, so a timer built on scaled time would never reach
    // the mark.
    engine::Time::set_timeScale(0.0f);
    Seconds(121.5);
    EXPECT_THAT(Names(), ElementsAre("Session_2_Minutes"));
}

TEST_F(SessionTimeTest, AFailedEventIsLoggedAndCountsAsSent)
{
    frameStep = 0.5;
    auto* session = Create(Method::EverySecond);
    FailService(true);
    Seconds(121.5);
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_THAT(TakeLog(), ElementsAre("the analytics service is unavailable"));
    // The index moves on although the send failed, so the 2-minute event is not tried again. Three
    // more minutes bring the time to about 301 seconds, and only the 5-minute event follows.
    EXPECT_EQ(session->currentThresholdIndex, 1);
    FailService(false);
    Seconds(3 * 60);
    EXPECT_THAT(Names(), ElementsAre("Session_5_Minutes"));
}

TEST_F(SessionTimeTest, AnUnknownMethodChecksNothing)
{
    // The cast gives a value outside the named methods. 150 seconds is past the first mark, so a
    // running check would have sent it.
    auto* session = Create(static_cast<Method>(7));
    EXPECT_FALSE(session->startSession);
    frameStep = 1.0;
    Seconds(150);
    EXPECT_THAT(TakeSent(), IsEmpty());
}

}  // namespace
}  // namespace analytics_test
