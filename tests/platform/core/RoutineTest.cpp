/*
 * Checks coroutines and delayed calls that belong to a Probe on a scene object: when they start,
 * how long each kind of wait lasts, and what ends them. The small routines at file level report
 * through pointers to the test's own variables, which therefore must outlive every resume. A test
 * starts a routine, steps whole frames or seconds, and compares the ticks, times or log lines left
 * behind. Time scale, activation and destruction are changed between steps to see which of them a
 * routine or an Invoke notices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/core/Probe.h"
#include "support/EngineTest.h"

using namespace engine;
using core_test::Probe;

namespace {

// Runs until it is stopped from outside. It counts before it waits, so the count is 1 for the
// start plus 1 for each frame it was resumed in.
Routine Ticker(int* ticks)
{
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

// The end is noted on the real clock although the wait is in game time, which lets a test see how
// far the time scale stretched it.
Routine AfterScaled(float seconds, double* at)
{
    co_await WaitForSeconds(seconds);
    *at = Time::realtimeSinceStartupAsDouble();
}

Routine AfterRealtime(float seconds, double* at)
{
    co_await WaitForSecondsRealtime(seconds);
    *at = Time::realtimeSinceStartupAsDouble();
}

class RoutineTest : public testing_support::EngineTest {
protected:
    Probe* probe = nullptr;
    GameObject* go = nullptr;
    void SetUp() override
    {
        LoadScene("S", [this] {
            go = GameObject::Create("Owner");
            probe = go->AddComponent<Probe>();
        });
    }
};

struct WaitCase {
    const char* name;
    float timeScale;
    bool realtime;
    double runSeconds;
    double endsAfter;  // real seconds after the start; < 0: still waiting at the end
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class RoutineWaits : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// Starts a wait of one second of the chosen kind under the row's time scale, and measures in real
// time when it ended. A value of at that stays at -1 means the routine never got past its wait.
TEST_P(RoutineWaits, ScaledWaitsStretchAndRealWaitsDoNot)
{
    const WaitCase& c = GetParam();
    Time::set_timeScale(c.timeScale);
    double at = -1.0;
    double start = Time::realtimeSinceStartupAsDouble();
    probe->StartCoroutine(c.realtime ? AfterRealtime(1.0f, &at) : AfterScaled(1.0f, &at));
    Seconds(c.runSeconds);
    if (c.endsAfter < 0) {
        EXPECT_LT(at, 0.0) << "ended after " << at - start;
    } else {
        ASSERT_GE(at, 0.0);
        // A wait can end only on a frame, so the measured time may miss the exact moment by about
        // a frame.
        EXPECT_NEAR(at - start, c.endsAfter, 1.5 * frameStep);
    }
}

// One scaled second at scale 0.5 takes 1 / 0.5 = 2 real seconds. At 0.0001 a run of 120 real
// seconds adds just 0.012 s of game time, so that wait is still open. The realtime rows end after
// 1 s at any scale, zero included.
INSTANTIATE_TEST_SUITE_P(
    TimeScales, RoutineWaits,
    ::testing::Values(WaitCase{"scaled_at_1", 1.0f, false, 3.0, 1.0}, WaitCase{"scaled_at_half", 0.5f, false, 3.0, 2.0},
                      WaitCase{"scaled_at_pause_stretches", 0.0001f, false, 120.0, -1.0},
                      WaitCase{"scaled_at_0_never_ends", 0.0f, false, 120.0, -1.0},
                      WaitCase{"realtime_at_1", 1.0f, true, 3.0, 1.0},
                      WaitCase{"realtime_at_pause", 0.0001f, true, 3.0, 1.0},
                      WaitCase{"realtime_at_0", 0.0f, true, 3.0, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, AScaledWaitAtTheSmallPauseScaleEndsOnceEnoughGameTimePassed)
{
    Time::set_timeScale(0.0001f);
    double at = -1.0;
    // 0.001 s of game time at scale 0.0001 takes 0.001 / 0.0001 = 10 real seconds. The checks
    // stand on either side of that, at 9.5 s and 10.5 s.
    probe->StartCoroutine(AfterScaled(0.001f, &at));
    Seconds(9.5);
    EXPECT_LT(at, 0.0);
    Seconds(1.0);
    EXPECT_GE(at, 0.0);
}

TEST_F(RoutineTest, ARoutineRunsAtOnceUpToItsFirstWaitThenOncePerFrame)
{
    int ticks = 0;
    Coroutine handle = probe->StartCoroutine(Ticker(&ticks));
    // The first tick happens inside StartCoroutine, before any frame; three frames then bring the
    // count to 4.
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(handle.running());
    Frames(3);
    EXPECT_EQ(ticks, 4);
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesForGood)
{
    int ticks = 0;
    Coroutine handle = probe->StartCoroutine(Ticker(&ticks));
    Frames(2);
    go->SetActive(false);
    Frames(2);
    go->SetActive(true);
    Frames(2);
    // One tick at the start and two from the first two frames. Activating the object again must
    // not revive the routine.
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, DeactivatingAParentEndsTheRoutinesOfItsChildren)
{
    auto* child = GameObject::Create("Child", go->transform());
    auto* childProbe = child->AddComponent<Probe>();
    int ticks = 0;
    childProbe->StartCoroutine(Ticker(&ticks));
    // The object goes off and on with no frame between, so a check made once per frame would miss
    // it. The count staying at 1 shows that the routine ended in the call.
    go->SetActive(false);
    go->SetActive(true);
    Frames(3);
    EXPECT_EQ(ticks, 1);
}

TEST_F(RoutineTest, DisablingTheBehaviourDoesNotStopItsRoutines)
{
    int ticks = 0;
    probe->StartCoroutine(Ticker(&ticks));
    // Unlike deactivating the object, this leaves the routine running: 1 + 3 frames = 4 ticks.
    probe->set_enabled(false);
    Frames(3);
    EXPECT_EQ(ticks, 4);
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartARoutine)
{
    std::vector<std::string> warnings;
    engine().log().AddListener([&](const std::string& text, LogType type) {
        if (type == LogType::Warning) warnings.push_back(text);
    });
    go->SetActive(false);
    int ticks = 0;
    Coroutine handle = probe->StartCoroutine(Ticker(&ticks));
    EXPECT_FALSE(handle.running());
    // The body must not run even up to its first wait, and the one warning has to name the object.
    EXPECT_EQ(ticks, 0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Owner"), std::string::npos);
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutines)
{
    int ticks = 0;
    Coroutine handle = probe->StartCoroutine(Ticker(&ticks));
    Object::Destroy(go);
    Frames(3);
    // Destroy takes effect at the end of the frame, so the routine may get one more step: 1 at the
    // start and at most 1 after it.
    EXPECT_LE(ticks, 2);
    EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutine)
{
    int a = 0, b = 0;
    Coroutine first = probe->StartCoroutine(Ticker(&a));
    Coroutine second = probe->StartCoroutine(Ticker(&b));
    Frames(1);
    probe->StopCoroutine(first);
    Frames(2);
    // The first routine ticks at its start and in one frame before it is stopped. The second also
    // ticks in the two frames after that, 1 + 3 = 4.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    EXPECT_FALSE(first.running());
    EXPECT_TRUE(second.running());
    probe->StopAllCoroutines();
    Frames(1);
    EXPECT_EQ(b, 4);
    probe->StopCoroutine(first);  // stopping twice is harmless
}

// With zero frames the loop is skipped, so both lines are logged without a suspension.
Routine Child(std::vector<std::string>* log, int frames)
{
    log->push_back("child begins");
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    log->push_back("child ends at " + std::to_string(Time::frameCount()));
}

Routine Parent(std::vector<std::string>* log, int childFrames)
{
    log->push_back("parent begins");
    // The child runs at once up to its own first wait, so its opening line is logged in the same
    // call that starts the parent.
    co_await Child(log, childFrames);
    log->push_back("parent resumes at " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, ARoutineAwaitsANestedRoutineToItsEnd)
{
    std::vector<std::string> log;
    int start = Time::frameCount();
    Coroutine parent = probe->StartCoroutine(Parent(&log, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins"}));
    // Two frames for the child, one more in which the parent may resume, and one to spare.
    Frames(4);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2], "child ends at " + std::to_string(start + 2));
    // The parent goes on no earlier than its child's end, and at most a frame later.
    int resumed = std::stoi(log[3].substr(log[3].rfind(' ') + 1));
    EXPECT_GE(resumed, start + 2);
    EXPECT_LE(resumed, start + 3);
    EXPECT_FALSE(parent.running());
}

TEST_F(RoutineTest, ANestedRoutineThatNeverWaitsDoesNotCostAFrame)
{
    std::vector<std::string> log;
    probe->StartCoroutine(Parent(&log, 0));
    // Everything happens inside StartCoroutine. The 1 is the frame count that SetUp leaves behind,
    // so a change there also changes these strings.
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins", "child ends at 1",
                                             "parent resumes at 1"}));
}

TEST_F(RoutineTest, StoppingAParentAlsoStopsTheChildItAwaits)
{
    std::vector<std::string> log;
    Coroutine parent = probe->StartCoroutine(Parent(&log, 5));
    Frames(1);
    probe->StopCoroutine(parent);
    // The child needed five frames and got one. Eight more are enough for it to log its end if it
    // had outlived its parent.
    Frames(8);
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins"}));
}

// Waits for a routine that was started on its own, so the two run side by side and this one merely
// watches the handle.
Routine AwaitHandle(Coroutine other, std::vector<std::string>* log)
{
    co_await other;
    log->push_back("other finished");
}

TEST_F(RoutineTest, ARoutineCanAwaitTheHandleOfAnotherOne)
{
    std::vector<std::string> log;
    Coroutine child = probe->StartCoroutine(Child(&log, 3));
    probe->StartCoroutine(AwaitHandle(child, &log));
    // The child needs three frames, so after two its opening line is still the only entry. Three
    // more leave time for its end and for the waiting routine to notice it.
    Frames(2);
    EXPECT_EQ(log.size(), 1u);
    Frames(3);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2], "other finished");
}

Routine SelfDeactivating(GameObject* self, std::vector<std::string>* log)
{
    co_await NextFrame();
    log->push_back("before");
    // This ends the very routine that is executing. The current step must still run on to its next
    // wait, since the code below uses the coroutine's own parameters, and must not be resumed
    // after that.
    self->SetActive(false);
    log->push_back("after " + self->name);
    co_await NextFrame();
    log->push_back("never");
}

Routine SelfDestroying(GameObject* self, std::vector<std::string>* log)
{
    co_await NextFrame();
    Object::DestroyImmediate(self);
    // The object is already gone here, so self must not be touched from this line on; log belongs
    // to the test.
    log->push_back("after destroy");
    co_await NextFrame();
    log->push_back("never");
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsObjectFinishesItsStep)
{
    std::vector<std::string> log;
    probe->StartCoroutine(SelfDeactivating(go, &log));
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after Owner"}));
    // The log shows that the routine was not resumed; the count shows that the scheduler has also
    // let go of it.
    EXPECT_EQ(engine().routines().running(), 0u);
}

TEST_F(RoutineTest, ARoutineThatDestroysItsObjectFinishesItsStep)
{
    std::vector<std::string> log;
    probe->StartCoroutine(SelfDestroying(go, &log));
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"after destroy"}));
    EXPECT_EQ(engine().routines().running(), 0u);
}

Routine Until(bool* flag, int* resumedAt)
{
    // The predicate reads the flag through the pointer each time it is asked, so the test can flip
    // it between frames.
    co_await WaitUntil([flag] { return *flag; });
    *resumedAt = Time::frameCount();
}

Routine While(bool* flag, int* resumedAt)
{
    co_await WaitWhile([flag] { return *flag; });
    *resumedAt = Time::frameCount();
}

TEST_F(RoutineTest, ConditionWaitsResumeOnTheFrameTheConditionHolds)
{
    bool go1 = false, hold = true;
    int untilAt = -1, whileAt = -1;
    probe->StartCoroutine(Until(&go1, &untilAt));
    probe->StartCoroutine(While(&hold, &whileAt));
    Frames(5);
    EXPECT_EQ(untilAt, -1);
    EXPECT_EQ(whileAt, -1);
    go1 = true;
    hold = false;
    Frames(1);
    // The flags change between two frames, and the very next frame must already resume both
    // routines.
    EXPECT_EQ(untilAt, Time::frameCount());
    EXPECT_EQ(whileAt, Time::frameCount());
}

TEST_F(RoutineTest, AConditionThatAlreadyHoldsStillWaitsOneFrame)
{
    bool yes = true;
    int at = -1;
    int start = Time::frameCount();
    probe->StartCoroutine(Until(&yes, &at));
    // The start does not run past the wait although the flag is already true; the first frame
    // afterwards does.
    EXPECT_EQ(at, -1);
    Frames(1);
    EXPECT_EQ(at, start + 1);
}

// ---- Invoke ----

TEST_F(RoutineTest, InvokeRunsInScaledTimeAndSurvivesDeactivation)
{
    int calls = 0;
    probe->Invoke([&] { ++calls; }, 1.0f);
    // A routine would end here, but a pending Invoke goes on. It is checked at 0.9 s and again at
    // 1.1 s, around its due time of 1 s.
    go->SetActive(false);
    Seconds(0.9);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(probe->IsInvoking());
    Seconds(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(probe->IsInvoking());
}

TEST_F(RoutineTest, InvokeWaitsWhileGameTimeIsStopped)
{
    int calls = 0;
    Time::set_timeScale(0.0f);
    probe->Invoke([&] { ++calls; }, 0.5f);
    // Five real seconds add no game time at scale 0, so the whole 0.5 s is still to run when the
    // scale returns to 1.
    Seconds(5.0);
    EXPECT_EQ(calls, 0);
    Time::set_timeScale(1.0f);
    Seconds(0.6);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, InvokeEndsWithDestructionOrCancel)
{
    int destroyedCalls = 0, cancelledCalls = 0, otherCalls = 0;
    auto* other = GameObject::Create("Other")->AddComponent<Probe>();
    probe->Invoke([&] { ++destroyedCalls; }, 0.5f);
    other->Invoke([&] { ++cancelledCalls; }, 0.5f, "a");
    other->Invoke([&] { ++otherCalls; }, 0.5f, "b");
    // The object is destroyed while its call is pending, and the other probe cancels one of two
    // calls by key. All three were due at 0.5 s, so after one second the call under "b" must be
    // the only one made.
    Object::Destroy(go);
    other->CancelInvoke("a");
    EXPECT_FALSE(other->IsInvoking("a"));
    EXPECT_TRUE(other->IsInvoking("b"));
    Seconds(1.0);
    EXPECT_EQ(destroyedCalls, 0);
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_EQ(otherCalls, 1);
}

TEST_F(RoutineTest, InvokeRepeatingKeepsItsRateUntilCancelled)
{
    int calls = 0;
    probe->InvokeRepeating([&] { ++calls; }, 0.5f, 0.25f);
    // The first number is the delay and the second the interval. The extra 0.01 s leaves room for
    // the call due at exactly 1.5 s.
    Seconds(1.51);  // 0.5, 0.75, 1.0, 1.25, 1.5
    EXPECT_EQ(calls, 5);
    probe->CancelInvoke();
    Seconds(1.0);
    EXPECT_EQ(calls, 5);
}

}  // namespace
