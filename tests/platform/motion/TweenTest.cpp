/*
 * Creates tweens from code, lets the engine run for a set number of frames or seconds, and checks
 * the animated values at known moments. Sixty frames make one second, so Frames(30) brings a
 * one-second tween halfway. Tweens come back as shared pointers with chained setters, and the
 * engine's TweenSystem keeps count of the active ones. Tables cover rotation modes, vector
 * properties, clocks and loops; single tests cover delays, easing, killing, lost targets, scene
 * loads and callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MathTestSupport.h"
#include "platform/core/Time.h"
#include "platform/motion/TweenSystem.h"
#include "platform/motion/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using core_test::Near;
constexpr float kTweenTolerance = 1e-3f;

// Degrees between two orientations.
float Apart(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }

class TweenTest : public testing_support::EngineTest {
protected:
    Transform* MakeObject(const char* name = "Thing") { return GameObject::Create(name)->transform(); }
    TweenSystem& tweens() { return engine().GetSystem<TweenSystem>(); }
};

// One turn given by Euler angles in degrees. The mode decides which way round it goes, so two
// cases with the same ends can have different halfway points.
struct RotationCase {
    const char* name;
    RotateMode mode;
    Vector3 start;
    Vector3 end;
    Vector3 halfway;  // Euler angles at half time with linear easing; unused for Shortest
};

void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }

class TweenRotation : public TweenTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(TweenRotation, HalfwayAndEndStates)
{
    const RotationCase c = GetParam();
    // Runs the case in local and then in world space. The parent is turned 90 degrees about y, so
    // the two rotations of the child differ and mixing up the spaces would show.
    for (bool world : {false, true}) {
        SCOPED_TRACE(world ? "world" : "local");
        auto* parent = MakeObject("Parent");
        parent->set_rotation(Quaternion::Euler(0, 90, 0));
        auto* t = MakeObject();
        t->SetParent(parent, false);
        auto read = [&] { return world ? t->rotation() : t->localRotation(); };
        if (world)
            t->set_rotation(Quaternion::Euler(c.start));
        else
            t->set_localRotation(Quaternion::Euler(c.start));
        auto tween = world ? Tweens::Rotate(t, c.end, 1.0f, c.mode) : Tweens::LocalRotate(t, c.end, 1.0f, c.mode);
        tween->SetEase(Ease::Linear);
        Frames(30);
        const Quaternion start = Quaternion::Euler(c.start), end = Quaternion::Euler(c.end);
        // This mode need not pass through the mean Euler angles, so halfway is checked by its
        // angle to both ends. From 10 to 350 degrees the whole turn is 20, and each half must be
        // 10.
        if (c.mode == RotateMode::Shortest) {
            const float whole = Apart(start, end);
            EXPECT_NEAR(Apart(start, read()), whole / 2.0f, 0.05f);
            EXPECT_NEAR(Apart(read(), end), whole / 2.0f, 0.05f);
        } else {
            EXPECT_LT(Apart(read(), Quaternion::Euler(c.halfway)), 0.05f);
        }
        // Together with the first 30 this makes 61 frames, one more than the second needs, so
        // rounding in the summed frame times cannot leave the tween just short of its end.
        Frames(31);
        EXPECT_TRUE(tween->isComplete());
        EXPECT_LT(Apart(read(), end), 0.01f);
    }
}

// Fastest takes the shorter way on each axis by itself: from 20 to 300 is +280, or -80 the short
// way, so halfway is 20 - 40 = -20, written as 340. Beyond360 uses the plain difference: from 350
// to 10 is -340, so halfway is 350 - 170 = 180, and two full turns stand at 360, which looks like
// 0, after half the time.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenRotation,
    ::testing::Values(
        RotationCase{"fastestOpensLever", RotateMode::Fastest, {0, 0, 0}, {0, 120, 0}, {0, 60, 0}},
        RotationCase{"fastestClosesLever", RotateMode::Fastest, {0, 120, 0}, {0, 0, 0}, {0, 60, 0}},
        RotationCase{"fastestTakesTheShortSideRound", RotateMode::Fastest, {0, 0, 0}, {0, 270, 0}, {0, -45, 0}},
        RotationCase{"fastestAcrossZero", RotateMode::Fastest, {0, 350, 0}, {0, 10, 0}, {0, 0, 0}},
        RotationCase{"fastestNegativeTarget", RotateMode::Fastest, {0, 0, 0}, {0, -200, 0}, {0, 80, 0}},
        RotationCase{"fastestPerAxis", RotateMode::Fastest, {10, 20, 0}, {30, 300, 40}, {20, 340, 20}},
        RotationCase{"beyond360GoesTheLongWay", RotateMode::Beyond360, {0, 0, 0}, {0, 270, 0}, {0, 135, 0}},
        RotationCase{"beyond360AcrossZero", RotateMode::Beyond360, {0, 350, 0}, {0, 10, 0}, {0, 180, 0}},
        RotationCase{"beyond360TwoTurns", RotateMode::Beyond360, {0, 0, 0}, {0, 720, 0}, {0, 0, 0}},
        RotationCase{"shortestSwitch", RotateMode::Shortest, {0, 0, 0}, {-175, -90, 90}, {}},
        RotationCase{"shortestAcrossZero", RotateMode::Shortest, {0, 10, 0}, {0, 350, 0}, {}},
        RotationCase{"shortestDogTurn", RotateMode::Shortest, {0, 30, 0}, {0, 250, 0}, {}},
        RotationCase{"shortestTilted", RotateMode::Shortest, {40, 0, 0}, {0, 0, 60}, {}}),
    [](const ::testing::TestParamInfo<RotationCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ShortestAndFastestPartWaysForAMultiAxisTurn)
{
    // Both end on the target; only the per-axis mode passes through the mean Euler angles.
    auto* a = MakeObject("A");
    auto* b = MakeObject("B");
    Tweens::Rotate(a, {90, 90, 0}, 1.0f, RotateMode::Fastest)->SetEase(Ease::Linear);
    Tweens::Rotate(b, {90, 90, 0}, 1.0f, RotateMode::Shortest)->SetEase(Ease::Linear);
    Frames(30);
    EXPECT_LT(Apart(a->rotation(), Quaternion::Euler(45, 45, 0)), 0.05f);
    // Being more than a degree off the mean angles proves that the two modes take different
    // routes, although they meet at the end.
    EXPECT_GT(Apart(b->rotation(), Quaternion::Euler(45, 45, 0)), 1.0f);
    Frames(31);
    EXPECT_LT(Apart(a->rotation(), b->rotation()), 0.01f);
}

TEST_F(TweenTest, RelativeRotationSpinsAboutTheObjectsOwnAxis)
{
    auto* wheel = MakeObject("Wheel");
    wheel->set_localRotation(Quaternion::Euler(0, 90, 0));
    auto tween = Tweens::LocalRotate(wheel, {360, 0, 0}, 1.0f, RotateMode::Beyond360);
    tween->SetRelative().SetEase(Ease::Linear);
    Frames(15);
    // A quarter of the time gives a quarter turn. The turn is multiplied on the right of the
    // starting orientation, so it happens about the wheel's own x axis and not the parent's.
    EXPECT_LT(Apart(wheel->localRotation(), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0)), 0.05f);
    Frames(15);
    EXPECT_LT(Apart(wheel->localRotation(), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(180, 0, 0)), 0.05f);
    Frames(31);
    EXPECT_LT(Apart(wheel->localRotation(), Quaternion::Euler(0, 90, 0)), 0.01f);
}

// Holds the tween factory and the matching getter as pointers, so a single test body serves Move,
// LocalMove and Scale.
struct VectorCase {
    const char* name;
    std::shared_ptr<Tween> (*make)(Transform*, Vector3, float);
    Vector3 (Transform::*read)() const;
    Vector3 start;    // local position and scale before the tween
    Vector3 end;
    Vector3 halfway;  // what `read` gives at half time with linear easing
};

void PrintTo(const VectorCase& c, std::ostream* os) { *os << c.name; }

class TweenVector : public TweenTest, public ::testing::WithParamInterface<VectorCase> {};

TEST_P(TweenVector, StartsFromTheCurrentValueAndEndsOnTheTarget)
{
    const VectorCase c = GetParam();
    auto* parent = MakeObject("Parent");
    // Shifting the parent by 100 separates world from local positions. The same local start x of 1
    // is 101 in world space, so Move to 0 is at 50.5 halfway while LocalMove is at 0.5.
    parent->set_position({100, 0, 0});
    auto* t = MakeObject();
    t->SetParent(parent, false);
    t->set_localPosition(c.start);
    t->set_localScale(c.start);
    auto tween = c.make(t, c.end, 2.0f);
    tween->SetEase(Ease::Linear);
    Seconds(1.0);
    EXPECT_TRUE(Near((t->*c.read)(), c.halfway, kTweenTolerance));
    Seconds(1.1);
    EXPECT_TRUE(Near((t->*c.read)(), c.end, kTweenTolerance));
    EXPECT_TRUE(tween->isComplete());
    EXPECT_FALSE(tween->isActive()) << "code tweens kill themselves when done";
}

INSTANTIATE_TEST_SUITE_P(
    Table, TweenVector,
    ::testing::Values(
        VectorCase{"move", &Tweens::Move, &Transform::position, {1, 2, 3}, {0, 10, -4}, {50.5f, 6, -0.5f}},
        VectorCase{"localMove", &Tweens::LocalMove, &Transform::localPosition, {1, 2, 3}, {0, 10, -4}, {0.5f, 6, -0.5f}},
        VectorCase{"scale", &Tweens::Scale, &Transform::localScale, {1, 1, 1}, {0.5f, 2, 3}, {0.75f, 1.5f, 2}}),
    [](const ::testing::TestParamInfo<VectorCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, RelativeMoveAddsToTheStart)
{
    auto* t = MakeObject();
    t->set_position({1, 1, 1});
    // SetRelative makes the end value an offset: (1, 1, 1) plus (0, 5, 0) gives (1, 6, 1).
    Tweens::Move(t, {0, 5, 0}, 0.5f)->SetRelative();
    Seconds(0.6);
    EXPECT_TRUE(Near(t->position(), {1, 6, 1}, kTweenTolerance));
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds)
{
    auto* t = MakeObject();
    auto tween = Tweens::Move(t, {10, 0, 0}, 1.0f);
    tween->SetDelay(0.5f).SetEase(Ease::Linear);
    Seconds(0.25);
    EXPECT_TRUE(Near(t->position(), {0, 0, 0}, kTweenTolerance));
    t->set_position({0, 4, 0});  // moved by someone else during the delay
    // One second has now passed, half of it delay, so the tween is halfway. Starting from the
    // moved position (0, 4, 0), halfway to (10, 0, 0) is (5, 2, 0); a start taken at creation
    // would give y = 0.
    Seconds(0.75);
    EXPECT_TRUE(Near(t->position(), {5, 2, 0}, kTweenTolerance));
    Seconds(0.55);
    EXPECT_TRUE(Near(t->position(), {10, 0, 0}, kTweenTolerance));
}

TEST_F(TweenTest, EaseShapesTheProgress)
{
    auto* t = MakeObject();
    Tweens::LocalMove(t, {8, 0, 0}, 1.0f)->SetEase(Ease::InQuad);
    Frames(30);
    // InQuad squares the progress: 0.5 becomes 0.25, and 8 * 0.25 = 2. OutQuad below mirrors it: 1
    // - 0.25 = 0.75 gives 6.
    EXPECT_NEAR(t->localPosition().x, 2.0f, 0.01f);
    auto* u = MakeObject();
    Tweens::LocalMove(u, {8, 0, 0}, 1.0f);  // the default ease is OutQuad
    Frames(30);
    EXPECT_NEAR(u->localPosition().x, 6.0f, 0.01f);
}

// The tween always lasts 2 s on its own clock, and realSeconds is what that comes to in real time:
// at half speed 2 / 0.5 = 4.
struct TimingCase {
    const char* name;
    float timeScale;
    bool unscaled;
    double realSeconds;  // how long it must run
    float halfwayAt;     // real seconds at which it is halfway; <0: never moves
};

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class TweenTiming : public TweenTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenTiming, FollowsTheChosenClock)
{
    const TimingCase c = GetParam();
    Time::set_timeScale(c.timeScale);
    auto* t = MakeObject();
    bool done = false;
    auto tween = Tweens::LocalMove(t, {2, 0, 0}, 2.0f);
    tween->SetEase(Ease::Linear).SetUnscaledTime(c.unscaled).OnComplete([&] { done = true; });
    // On a stopped clock there is no halfway moment to wait for, so it is enough that ten real
    // seconds change nothing.
    if (c.halfwayAt < 0.0f) {
        Seconds(10.0);
        EXPECT_EQ(t->localPosition().x, 0.0f);
        EXPECT_FALSE(done);
        return;
    }
    Seconds(c.halfwayAt);
    EXPECT_NEAR(t->localPosition().x, 1.0f, 0.02f);
    // Stops 0.05 s before the expected end and then steps 0.1 s across it, which pins the finish
    // from both sides. At half speed that means 3.95 s not done and 4.05 s done.
    Seconds(c.realSeconds - c.halfwayAt - 0.05);
    EXPECT_FALSE(done);
    Seconds(0.1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(t->localPosition().x, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, TweenTiming,
                         ::testing::Values(TimingCase{"normal", 1.0f, false, 2.0, 1.0f},
                                           TimingCase{"halfSpeedStretches", 0.5f, false, 4.0, 2.0f},
                                           TimingCase{"stoppedTime", 0.0f, false, 0.0, -1.0f},
                                           TimingCase{"unscaledIgnoresStoppedTime", 0.0f, true, 2.0, 1.0f},
                                           TimingCase{"unscaledIgnoresHalfSpeed", 0.5f, true, 2.0, 1.0f}),
                         [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, OnCompleteRunsOnce)
{
    auto* t = MakeObject();
    int calls = 0;
    Tweens::Scale(t, {2, 2, 2}, 0.5f)->OnComplete([&] { ++calls; });
    Seconds(3.0);
    EXPECT_EQ(calls, 1);
    // A finished tween also leaves the system, so nothing remains that could call back again.
    EXPECT_EQ(tweens().activeCount(), 0);
}

// A loop count of -1 repeats without end. Finite cases carry one sample more than they have half
// cycles, to show that the value stays put after the last cycle.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> samples;  // x every half cycle (cycle = 1 s, end 4)
    bool completes;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, CyclesAsAsked)
{
    const LoopCase c = GetParam();
    auto* t = MakeObject();
    int completions = 0;
    auto tween = Tweens::LocalMove(t, {4, 0, 0}, 1.0f);
    tween->SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    std::vector<float> seen;
    for (size_t i = 0; i < c.samples.size(); ++i) {
        Frames(30);
        // Rounding to two decimals removes the small errors of summed frame times, so the samples
        // can be compared exactly.
        seen.push_back(std::round(t->localPosition().x * 100.0f) / 100.0f);
    }
    EXPECT_EQ(seen, c.samples);
    EXPECT_EQ(completions, c.completes ? 1 : 0);
}

// Samples at whole seconds fall on the border between cycles. Restart reads 0 there, already the
// start of the next cycle, but 4 after the last one. Yoyo turns round instead, so an even number
// of cycles ends at 0 and an odd number at 4.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenLoops,
    ::testing::Values(LoopCase{"restartTwice", 2, LoopType::Restart, {2, 0, 2, 4, 4}, true},
                      LoopCase{"yoyoThere", 2, LoopType::Yoyo, {2, 4, 2, 0, 0}, true},
                      LoopCase{"yoyoThreeCycles", 3, LoopType::Yoyo, {2, 4, 2, 0, 2, 4, 4}, true},
                      LoopCase{"endlessRestart", -1, LoopType::Restart, {2, 0, 2, 0, 2, 0}, false},
                      LoopCase{"endlessYoyo", -1, LoopType::Yoyo, {2, 4, 2, 0, 2, 4}, false}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, KillLeavesTheValueAndKillCompleteFinishesIt)
{
    auto* a = MakeObject("A");
    auto* b = MakeObject("B");
    int aDone = 0, bDone = 0;
    auto ta = Tweens::LocalMove(a, {10, 0, 0}, 1.0f);
    ta->SetEase(Ease::Linear).OnComplete([&] { ++aDone; });
    auto tb = Tweens::LocalMove(b, {10, 0, 0}, 1.0f);
    tb->SetEase(Ease::Linear).OnComplete([&] { ++bDone; });
    Frames(30);
    ta->Kill();
    // Passing true jumps to the end value and runs the completion callback at once; a plain Kill
    // does neither and leaves the object at 5, where it stood.
    tb->Kill(true);
    EXPECT_NEAR(a->localPosition().x, 5.0f, 0.01f);
    EXPECT_FLOAT_EQ(b->localPosition().x, 10.0f);
    Seconds(1.0);
    EXPECT_NEAR(a->localPosition().x, 5.0f, 0.01f);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(bDone, 1);
    EXPECT_FALSE(ta->isActive());
    ta->Restart();
    Seconds(0.5);
    EXPECT_NEAR(a->localPosition().x, 5.0f, 0.01f) << "a killed tween ignores its operations";
}

TEST_F(TweenTest, PlayOnlyRunsWhenThereIsSomethingLeftToPlay)
{
    auto* t = MakeObject();
    auto tween = Tweens::LocalMove(t, {1, 0, 0}, 0.5f);
    // Without this the tween would be killed on completing and would ignore the operations below.
    tween->SetAutoKill(false);
    Seconds(0.6);
    ASSERT_TRUE(tween->isComplete());
    // The tween stands at its end facing forward, so Play has nothing left to run. PlayBackwards
    // has the whole way back ahead of it and does start.
    tween->Play();
    EXPECT_FALSE(tween->isPlaying());
    tween->PlayBackwards();
    EXPECT_TRUE(tween->isPlaying());
    Seconds(0.6);
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_FALSE(tween->isBackwards()) << "back at the start, like a rewind, it faces forward again";
    tween->Play();
    EXPECT_TRUE(tween->isPlaying());
    Seconds(0.6);
    EXPECT_TRUE(tween->isComplete());
}

TEST_F(TweenTest, KillByTargetTakesOnlyThatTargetsTweens)
{
    auto* a = MakeObject("A");
    auto* b = MakeObject("B");
    int completed = 0;
    Tweens::Move(a, {1, 0, 0}, 1.0f)->OnComplete([&] { ++completed; });
    Tweens::Scale(a, {2, 2, 2}, 1.0f)->OnComplete([&] { ++completed; });
    auto other = Tweens::Move(b, {1, 0, 0}, 1.0f);
    EXPECT_EQ(tweens().TweensOf(a).size(), 2u);
    // Kill returns how many tweens it ended. With true it also completes them, so both callbacks
    // have run and the scale is at its end before any frame passes; a second call finds nothing
    // left.
    EXPECT_EQ(Tweens::Kill(a, true), 2);
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(Near(a->localScale(), {2, 2, 2}, kTweenTolerance));
    EXPECT_TRUE(other->isActive());
    EXPECT_EQ(Tweens::Kill(a), 0);
    // A game object stands for the tweens of its components.
    EXPECT_EQ(Tweens::Kill(b->gameObject()), 1);
    EXPECT_FALSE(other->isActive());
    Frames(1);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweenQuietly)
{
    auto* t = MakeObject();
    bool done = false;
    auto tween = Tweens::Move(t, {5, 0, 0}, 1.0f);
    tween->OnComplete([&] { done = true; });
    Frames(10);
    // Losing the target ends the tween without completing it: the callback stays silent, target()
    // gives null, and even an explicit Complete afterwards does nothing.
    Object::Destroy(t->gameObject());
    Seconds(2.0);
    EXPECT_FALSE(tween->isActive());
    EXPECT_FALSE(done);
    EXPECT_EQ(tween->target(), nullptr);
    tween->Complete();
    EXPECT_FALSE(done);
}

TEST_F(TweenTest, FloatAndColourThroughAccessors)
{
    float fill = 0.0f;
    Color tint = Color::white();
    // The lambdas refer to local variables, and no target is given whose destruction would end
    // these tweens, so the locals must live as long as the tweens run.
    Tweens::To([&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::ToColor([&] { return tint; }, [&](Color c) { tint = c; }, Color::clear(), 1.0f)->SetEase(Ease::Linear);
    Frames(15);
    // Fifteen frames are a quarter of the way. The fill has risen to 0.25, and the colour has lost
    // a quarter in red as well as in alpha, since all its channels fade towards clear.
    EXPECT_NEAR(fill, 0.25f, 1e-3f);
    EXPECT_NEAR(tint.a, 0.75f, 1e-3f);
    EXPECT_NEAR(tint.r, 0.75f, 1e-3f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(fill, 1.0f);
    EXPECT_EQ(tint, Color::clear());
}

TEST_F(TweenTest, FloatTweenEndsWithItsTarget)
{
    auto* owner = GameObject::Create("Owner");
    float value = 0.0f;
    // The last argument ties the tween's life to the owner, although the accessors never touch
    // that object.
    auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f, owner);
    Frames(5);
    const float reached = value;
    Object::DestroyImmediate(owner);
    Seconds(1.0);
    // Exact equality is right here, because after the owner is gone the setter must not be called
    // even once more.
    EXPECT_EQ(value, reached);
    EXPECT_FALSE(tween->isActive());
}

TEST_F(TweenTest, SceneLoadEndsTweensWithoutATarget)
{
    float value = 0.0f;
    auto loose = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 5.0f);
    auto* keeper = MakeObject("Keeper");
    // The keeper survives the load, and so does the tween aimed at it. The loose one has no target
    // to tell whether it should live on, so the load ends it.
    Object::DontDestroyOnLoad(keeper->gameObject());
    auto kept = Tweens::Move(keeper, {5, 0, 0}, 5.0f);
    LoadScene("Next", [] {});
    EXPECT_FALSE(loose->isActive());
    EXPECT_TRUE(kept->isActive());
}

TEST_F(TweenTest, NullTargetGivesADeadTween)
{
    auto tween = Tweens::Move(nullptr, {1, 0, 0}, 1.0f);
    // The caller still gets a tween object, only an inactive one, so chained setters work without
    // a null check and nothing is registered with the system.
    ASSERT_NE(tween, nullptr);
    EXPECT_FALSE(tween->isActive());
    tween->SetEase(Ease::Linear).SetDelay(1.0f).Restart();
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweenTest, CallbackMayStartAnotherTween)
{
    auto* t = MakeObject();
    // The second tween is created from inside the first one's completion. It starts from (1, 0,
    // 0), where the first ended, and both take 1.0 s together, within the 1.2 s run.
    Tweens::LocalMove(t, {1, 0, 0}, 0.5f)->OnComplete([t] { Tweens::LocalMove(t, {1, 1, 0}, 0.5f); });
    Seconds(1.2);
    EXPECT_TRUE(Near(t->localPosition(), {1, 1, 0}, kTweenTolerance));
}

TEST_F(TweenTest, KillAllFromACallbackIsSafe)
{
    std::vector<Transform*> things;
    for (int i = 0; i < 4; ++i) things.push_back(MakeObject());
    // After 0.1 s this callback kills the three other tweens while they are still under way, about
    // a tenth along, so the last object must stop well short of 1.
    Tweens::Move(things[0], {1, 0, 0}, 0.1f)->OnComplete([] { Tweens::KillAll(); });
    for (int i = 1; i < 4; ++i) Tweens::Move(things[i], {1, 0, 0}, 1.0f);
    Seconds(0.5);
    EXPECT_EQ(tweens().activeCount(), 0);
    EXPECT_LT(things[3]->position().x, 1.0f);
}

}  // namespace
