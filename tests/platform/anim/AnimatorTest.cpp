/*
 * Runs animators frame by frame and checks which state they are in and what pose, events and root
 * motion come out. A test builds a controller from parameters, states and transitions, gives it to
 * an animator on a small two-object hierarchy, changes parameters or calls Play, and then steps
 * frames of 0.1 s. Changed parameters take effect when the next frame runs, so the checks follow a
 * Frames or Seconds call, while Play switches the state at once. Expected times and angles are
 * counted in those frames, so changing the frame step changes the numbers in most tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A barrier: "Idle" true keeps it closed, false swings the arm up to 90 degrees over a second.
std::shared_ptr<RuntimeAnimatorController> BarrierController()
{
    // Playback starts in the first state added, here Closed, which agrees with Idle starting out
    // true. Closed loops, while Open does not, so the arm stays at 90 degrees once the swing is
    // over.
    auto c = RuntimeAnimatorController::Create("Barrier");
    c->AddBool("Idle", true);
    auto closed = AnimationClip::Create("Closed", 1.0f, true);
    closed->SetLocalEulerKeys("Arm", {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 0}}});
    auto open = AnimationClip::Create("Open", 1.0f);
    open->SetLocalEulerKeys("Arm", {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 90}}});
    c->AddState("Closed", closed);
    c->AddState("Open", open);
    // The two conditions are opposites on one bool, so in either state at most one transition can
    // fire and the barrier cannot flip back and forth while Idle holds its value.
    c->AddTransition("Closed", "Open", {{AnimatorConditionMode::IfNot, "Idle"}});
    c->AddTransition("Open", "Closed", {{AnimatorConditionMode::If, "Idle"}});
    return c;
}

// Shared base of the plain and the parameterized animator tests: it fixes the frame length,
// collects logged warnings and builds animated objects.
class AnimatorFixture : public testing_support::EngineTest {
protected:
    AnimatorFixture()
    {
        // With 0.1 s frames, Seconds(0.5) is five frames, and a clip of one second moves on by a
        // tenth per frame.
        frameStep = 0.1;
        engine().log().AddListener([this](const std::string& text, LogType type) {
            if (type == LogType::Warning) warnings.push_back(text);
        });
    }

    // Builds an object with a child named Arm, the path the barrier clips key. The child exists
    // before the controller is set. Pass arm to get the child back; leave it null when the test
    // looks at states or at the object itself.
    Animator* MakeAnimator(std::shared_ptr<RuntimeAnimatorController> controller, GameObject** arm = nullptr)
    {
        GameObject* go = GameObject::Create("Animated");
        GameObject* child = GameObject::Create("Arm", go->transform());
        if (arm) *arm = child;
        auto* a = go->AddComponent<Animator>();
        a->set_runtimeAnimatorController(std::move(controller));
        return a;
    }

    // Texts of the warnings logged since the fixture was built, in order. Tests check the size
    // with ASSERT_EQ before they index it.
    std::vector<std::string> warnings;
};

using AnimatorBehaviour = AnimatorFixture;

TEST_F(AnimatorBehaviour, BoolParameterOpensAndClosesTheBarrierAndDrivesThePose)
{
    GameObject* arm = nullptr;
    Animator* a = MakeAnimator(BarrierController(), &arm);
    Frames(2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Closed"));

    a->SetBool("Idle", false);
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    // The frame that entered Open left it at time 0, so five more frames put the swing exactly
    // halfway, at 45 degrees.
    Seconds(0.5);
    EXPECT_NEAR(arm->transform()->localEulerAngles().z, 45.0f, 1e-2f);
    Seconds(1.0);
    EXPECT_NEAR(arm->transform()->localEulerAngles().z, 90.0f, 1e-2f);
    // The pose holds at the clip's end, but the state's time runs on: 0.5 s and 1.0 s in a
    // one-second clip make about 1.5.
    EXPECT_GT(a->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);

    a->SetBool("Idle", true);
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    // A condition transition has no blend here: one frame takes the arm from 90 degrees straight
    // back to 0.
    EXPECT_NEAR(arm->transform()->localEulerAngles().z, 0.0f, 1e-2f);
}

// A pose that holds still leaves its transforms unmoved, so what watches
// for motion (the physics' copy of world poses) has nothing to bring up to date.
TEST_F(AnimatorBehaviour, OnlyAPoseThatChangesMovesItsTransform)
{
    GameObject* arm = nullptr;
    Animator* a = MakeAnimator(BarrierController(), &arm);
    Frames(2);
    struct Step {
        const char* what;
        bool idle;
        double seconds;
        bool moves;
    };
    // The rows run in order on one animator, and each starts from the state the last one left. In
    // "closing" no time passes before the watched frame, so that frame itself makes the jump from
    // 90 to 0 degrees. In "closed again" the next frame poses 0 over 0 and must count as no
    // motion.
    for (const Step& step : {Step{"closed", true, 0.0, false}, Step{"swinging up", false, 0.5, true},
                             Step{"held open past the clip's end", false, 1.5, false},
                             Step{"closing", true, 0.0, true}, Step{"closed again", true, 0.0, false}}) {
        a->SetBool("Idle", step.idle);
        if (step.seconds > 0.0) Seconds(step.seconds);
        // Taken after the lead-in time and right before the single frame, so motion from earlier
        // frames does not count.
        const std::uint64_t look = Transform::BeginLook();
        Frames(1);
        EXPECT_EQ(step.moves, arm->transform()->MovedSince(look)) << step.what;
    }
}

// The counterpart of the test above: the clip's value is the same from frame to frame, yet the
// animator must notice that the transform no longer holds it. Skipping the write because the
// sampled value did not change would leave the arm at 30 degrees.
TEST_F(AnimatorBehaviour, AStillPoseStillTakesBackATransformTurnedFromOutside)
{
    GameObject* arm = nullptr;
    MakeAnimator(BarrierController(), &arm);
    Frames(2);
    const Quaternion closed = arm->transform()->localRotation();
    arm->transform()->set_localEulerAngles({0, 0, 30});
    Frames(1);
    EXPECT_EQ(closed, arm->transform()->localRotation());
}

TEST_F(AnimatorBehaviour, UnkeyedTransformValuesKeepTheirRestPose)
{
    GameObject* arm = nullptr;
    // Built by hand instead of with MakeAnimator, because the arm must have its position before
    // the controller is set. The clips key angles alone, so (1, 2, 3) has to survive the posing.
    auto controller = BarrierController();
    GameObject* go = GameObject::Create("Animated");
    arm = GameObject::Create("Arm", go->transform());
    arm->transform()->set_localPosition({1, 2, 3});
    auto* a = go->AddComponent<Animator>();
    a->set_runtimeAnimatorController(controller);
    a->SetBool("Idle", false);
    Seconds(0.5);
    EXPECT_EQ(arm->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(go->transform()->localPosition(), Vector3(0, 0, 0));
}

TEST_F(AnimatorBehaviour, ACurveAddedToAPlayingClipPosesFromTheNextFrame)
{
    auto c = RuntimeAnimatorController::Create("Growing");
    auto clip = AnimationClip::Create("Wave", 1.0f, true);
    clip->SetCurve("", ClipProperty::LocalPositionX, AnimationCurve::Constant(0.0f, 1.0f, 2.0f));
    c->AddState("Wave", clip);
    GameObject* arm = nullptr;
    Animator* a = MakeAnimator(c, &arm);
    Frames(1);
    ASSERT_FLOAT_EQ(a->transform()->localPosition().x, 2.0f);

    // Two edits while the clip plays: a curve for a transform the clip did not touch before, and a
    // new curve in place of one already posing. Both must show after one frame, without setting
    // the controller again. Scale x and z have no keys and stay at 1.
    clip->SetCurve("Arm", ClipProperty::LocalScaleY, AnimationCurve::Constant(0.0f, 1.0f, 3.0f));
    clip->SetCurve("", ClipProperty::LocalPositionX, AnimationCurve::Constant(0.0f, 1.0f, 4.0f));
    Frames(1);
    EXPECT_EQ(arm->transform()->localScale(), Vector3(1, 3, 1));
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 4.0f);
}

TEST_F(AnimatorBehaviour, AClipHeldAtItsEndPosesACurveReplacedMeanwhile)
{
    auto c = RuntimeAnimatorController::Create("Held");
    auto clip = AnimationClip::Create("Raise", 0.2f);
    clip->SetCurve("", ClipProperty::LocalPositionY, AnimationCurve::Linear(0.0f, 0.0f, 0.2f, 1.0f));
    c->AddState("Raise", clip);
    Animator* a = MakeAnimator(c);
    // Four frames are 0.4 s, twice the clip's length, so the clip is sampled at its end time from
    // here on.
    Frames(4);
    ASSERT_FLOAT_EQ(a->transform()->localPosition().y, 1.0f);

    // The sampled time does not change any more, so the new end value, 5 instead of 1, appears
    // only if the animator looks at the curves again and not just at the time.
    clip->SetCurve("", ClipProperty::LocalPositionY, AnimationCurve::Linear(0.0f, 0.0f, 0.2f, 5.0f));
    Frames(1);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().y, 5.0f);
}

TEST_F(AnimatorBehaviour, AnimatorsSharingAClipEachPoseTheirOwnTime)
{
    auto c = RuntimeAnimatorController::Create("Shared");
    auto clip = AnimationClip::Create("Slide", 1.0f);
    clip->SetCurve("", ClipProperty::LocalPositionX, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f));
    c->AddState("Slide", clip);
    Animator* first = MakeAnimator(c);
    Animator* second = MakeAnimator(c);
    Animator* late = nullptr;
    // The late animator starts three frames behind. At 10 units per second that is 3 * 0.1 * 10 =
    // 3 units, and the gap stays while the clip plays. If the animators shared one playback time,
    // the gap would be 0.
    Frames(3);
    late = MakeAnimator(c);
    Frames(2);
    EXPECT_FLOAT_EQ(first->transform()->localPosition().x, second->transform()->localPosition().x);
    EXPECT_NEAR(first->transform()->localPosition().x - late->transform()->localPosition().x, 3.0f, 1e-4f);
}

TEST_F(AnimatorBehaviour, ANewControllerTakesTheRestPoseAgain)
{
    GameObject* arm = nullptr;
    Animator* a = MakeAnimator(BarrierController(), &arm);
    a->SetBool("Idle", false);
    Seconds(0.5);
    const float raised = arm->transform()->localEulerAngles().z;
    // Makes sure the arm has clearly left its first angle of 0; otherwise the last check could not
    // tell a rest pose taken again from the old one.
    ASSERT_GT(raised, 10.0f);

    // Keys only the position: the arm keeps the angle it had when the new controller first posed it.
    auto c = RuntimeAnimatorController::Create("Slide");
    auto slide = AnimationClip::Create("Slide", 1.0f, true);
    slide->SetCurve("Arm", ClipProperty::LocalPositionY, AnimationCurve::Constant(0.0f, 1.0f, 1.5f));
    c->AddState("Slide", slide);
    a->set_runtimeAnimatorController(c);
    Frames(2);
    EXPECT_NEAR(arm->transform()->localEulerAngles().z, raised, 1e-2f);
    EXPECT_FLOAT_EQ(arm->transform()->localPosition().y, 1.5f);
}

// One row of the condition table: set changes parameters before the first frame, and transitions
// says whether that frame should move from A to B. The name becomes the test's suffix.
struct ConditionCase {
    const char* name;
    AnimatorCondition condition;
    std::function<void(Animator&)> set;
    bool transitions;
};

class AnimatorConditions : public AnimatorFixture, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditions, TransitionFollowsItsCondition)
{
    // The controller is the same for all rows, with one parameter of each kind, so a row differs
    // in its condition and its set call alone.
    auto c = RuntimeAnimatorController::Create("Conditions");
    c->AddBool("b");
    c->AddFloat("f");
    c->AddInt("i");
    c->AddTrigger("t");
    c->AddState("A", 1.0f, true);
    c->AddState("B", 1.0f, true);
    c->AddTransition("A", "B", {GetParam().condition});
    Animator* a = MakeAnimator(c);
    GetParam().set(*a);
    // One frame is a tenth of the one-second state A, so reaching B comes from the condition and
    // not from the end of the state.
    Frames(1);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, GetParam().transitions ? "B" : "A");
}

// Greater and Less are strict: 0.5 against 0.5 and 3 against 3 do not fire. Integer parameters are
// compared with a threshold given as a float. The rows that set nothing show that a bool added
// without a value starts out false.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorConditions,
    ::testing::Values(
        ConditionCase{"if_bool_set", {AnimatorConditionMode::If, "b"}, [](Animator& a) { a.SetBool("b", true); }, true},
        ConditionCase{"if_bool_clear", {AnimatorConditionMode::If, "b"}, [](Animator&) {}, false},
        ConditionCase{"ifnot_bool_clear", {AnimatorConditionMode::IfNot, "b"}, [](Animator&) {}, true},
        ConditionCase{"ifnot_bool_set", {AnimatorConditionMode::IfNot, "b"}, [](Animator& a) { a.SetBool("b", true); },
                      false},
        ConditionCase{"greater_float_above", {AnimatorConditionMode::Greater, "f", 0.5f},
                      [](Animator& a) { a.SetFloat("f", 0.6f); }, true},
        ConditionCase{"greater_float_equal", {AnimatorConditionMode::Greater, "f", 0.5f},
                      [](Animator& a) { a.SetFloat("f", 0.5f); }, false},
        ConditionCase{"less_int_below", {AnimatorConditionMode::Less, "i", 3.0f},
                      [](Animator& a) { a.SetInteger("i", 2); }, true},
        ConditionCase{"less_int_equal", {AnimatorConditionMode::Less, "i", 3.0f},
                      [](Animator& a) { a.SetInteger("i", 3); }, false},
        ConditionCase{"equals_int", {AnimatorConditionMode::Equals, "i", 2.0f},
                      [](Animator& a) { a.SetInteger("i", 2); }, true},
        ConditionCase{"equals_int_other", {AnimatorConditionMode::Equals, "i", 2.0f},
                      [](Animator& a) { a.SetInteger("i", 3); }, false},
        ConditionCase{"notequal_int", {AnimatorConditionMode::NotEqual, "i", 2.0f},
                      [](Animator& a) { a.SetInteger("i", 3); }, true},
        ConditionCase{"trigger_set", {AnimatorConditionMode::If, "t"}, [](Animator& a) { a.SetTrigger("t"); }, true},
        ConditionCase{"trigger_reset", {AnimatorConditionMode::If, "t"},
                      [](Animator& a) {
                          // Both calls come before the frame, so the trigger is already clear when
                          // the conditions are looked at.
                          a.SetTrigger("t");
                          a.ResetTrigger("t");
                      },
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorBehaviour, TriggerIsConsumedByTheTransitionItFires)
{
    auto c = RuntimeAnimatorController::Create("Use");
    c->AddTrigger("Use");
    c->AddState("Idle", 1.0f, true);
    c->AddState("Using", 1.0f, true);
    // Both directions wait for the same trigger, which makes a trigger left set visible as a
    // return to Idle.
    c->AddTransition("Idle", "Using", {{AnimatorConditionMode::If, "Use"}});
    c->AddTransition("Using", "Idle", {{AnimatorConditionMode::If, "Use"}});
    Animator* a = MakeAnimator(c);
    a->SetTrigger("Use");
    // A set trigger stays pending and reads as true until a frame runs a transition that uses it.
    EXPECT_TRUE(a->GetBool("Use"));
    Frames(2);  // an unconsumed trigger would lead straight back to Idle
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Using");
    EXPECT_FALSE(a->GetBool("Use"));
}

TEST_F(AnimatorBehaviour, AnyStateTransitionLeavesEveryStateButItsTarget)
{
    auto c = RuntimeAnimatorController::Create("Death");
    c->AddInt("Death");
    c->AddState("Walk", 1.0f, true);
    c->AddState("Run", 1.0f, true);
    c->AddState("Dead", 1.0f, false);
    c->AddAnyStateTransition("Dead", {{AnimatorConditionMode::Greater, "Death", 0.0f}});
    Animator* a = MakeAnimator(c);
    // Starts from Run, which is not the first state, and the transition names no source state at
    // all.
    a->Play("Run");
    a->SetInteger("Death", 2);
    Frames(1);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Dead");
    Frames(3);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Dead");
    // Death stays 2, so the condition is true on each later frame as well. Dead was entered at
    // time 0 and three frames of 0.1 s give 0.3; entering it again each time would keep the value
    // at 0.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.3f, 1e-4f);  // not restarted every frame
}

// States with bare lengths: each gets a clip of its own, named like the state. BlinkA and BlinkB
// share one clip instead, so five states have four clips between them.
std::shared_ptr<RuntimeAnimatorController> PopupController()
{
    auto c = RuntimeAnimatorController::Create("Popup");
    auto shared = AnimationClip::Create("Blink", 0.75f, true);
    c->AddState("Hidden", 0.0f, false);
    c->AddState("OpenPopup", 0.5f, false);
    c->AddState("ClosePopup", 0.25f, false);
    c->AddState("BlinkA", shared);
    c->AddState("BlinkB", shared);
    return c;
}

TEST_F(AnimatorBehaviour, StatesAndTransitionsAddedToAPlayingControllerTakeEffect)
{
    auto c = BarrierController();
    Animator* a = MakeAnimator(c);
    Frames(2);
    // The transition names a state that does not exist yet. Until it does, the barrier's own
    // transitions keep working, and clearing Idle leads to Open.
    c->AddAnyStateTransition("Lifted", {{AnimatorConditionMode::IfNot, "Idle"}});
    a->SetBool("Idle", false);
    Frames(2);
    ASSERT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Open")) << "a transition to a state not made yet waits";

    // Idle is still false, so the waiting transition can fire on the very next frame without a
    // parameter being set again.
    c->AddState("Lifted", 1.0f, true);
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Lifted"));
}

// The list follows the order in which the states were added, and Blink appears once although two
// states use it. Hidden's clip is listed too, with its length of 0.
TEST_F(AnimatorBehaviour, ControllerListsEachClipOnceWithItsLength)
{
    Animator* a = MakeAnimator(PopupController());
    auto clips = a->runtimeAnimatorController()->animationClips();
    std::vector<std::pair<std::string, float>> seen;
    for (const auto& clip : clips) seen.emplace_back(clip->name(), clip->length());
    std::vector<std::pair<std::string, float>> expected{
        {"Hidden", 0.0f}, {"OpenPopup", 0.5f}, {"ClosePopup", 0.25f}, {"Blink", 0.75f}};
    EXPECT_EQ(seen, expected);

    // The popup's wait: the length of the first clip named like the state, 0 when none is.
    auto lengthOf = [&](const std::string& name) {
        for (const auto& clip : a->runtimeAnimatorController()->animationClips())
            if (clip->name() == name) return clip->length();
        return 0.0f;
    };
    EXPECT_FLOAT_EQ(lengthOf("ClosePopup"), 0.25f);
    EXPECT_FLOAT_EQ(lengthOf("Missing"), 0.0f);
}

TEST_F(AnimatorBehaviour, PlayJumpsToAStateAtOnceAndUnknownStatesAreRefused)
{
    Animator* a = MakeAnimator(PopupController());
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Hidden");
    a->Play("OpenPopup");
    // No frame has run since Play, so the new state is seen at time 0. Two frames later it is at
    // 0.2 s of 0.5 s, which is 0.4.
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("OpenPopup"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("OpenPopup"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    Frames(2);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.4f, 1e-4f);

    // A refused Play leaves the running state alone and logs one warning that names the state
    // asked for.
    a->Play("NoSuchState");
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "OpenPopup");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("NoSuchState"), std::string::npos);
}

// CrossFade takes its duration as a fraction of the target state's length, CrossFadeInFixedTime in
// seconds. While the fade runs, the old state is still the current one and the target is the next
// one; they change over on the frame the fade completes.
TEST_F(AnimatorBehaviour, CrossFadeBlendsOverAFractionOfTheTargetLength)
{
    auto c = RuntimeAnimatorController::Create("Walker");
    auto idle = AnimationClip::Create("Idle", 1.0f, true);
    // Both clips hold a constant x, 0 for Idle and 10 for Walk, so the posed x shows the blend
    // weight directly.
    idle->SetCurve("", ClipProperty::LocalPositionX, AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
    auto walk = AnimationClip::Create("Walk", 2.0f, true);
    walk->SetCurve("", ClipProperty::LocalPositionX, AnimationCurve::Constant(0.0f, 2.0f, 10.0f));
    c->AddState("Idle", idle);
    c->AddState("Walk", walk);
    Animator* a = MakeAnimator(c);
    Frames(1);

    // The fade lasts 0.2 s, two frames: after the first the weight is one half and x is 5.
    a->CrossFade("Walk", 0.1f);  // 0.1 of 2 s
    Frames(1);
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Idle");
    EXPECT_EQ(a->GetNextAnimatorStateInfo().name, "Walk");
    EXPECT_NEAR(a->transform()->localPosition().x, 5.0f, 1e-3f);
    Frames(1);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Walk");
    // Walk's time has run since the fade began: 0.2 s of its 2 s is 0.1.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.1f, 1e-4f);
    EXPECT_NEAR(a->transform()->localPosition().x, 10.0f, 1e-3f);

    // Here the fade lasts four frames. After three, Walk's share is a quarter, so x is 2.5.
    a->CrossFadeInFixedTime("Idle", 0.4f);
    Frames(3);
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_NEAR(a->transform()->localPosition().x, 2.5f, 1e-3f);
    Frames(1);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(AnimatorBehaviour, TransitionWithoutConditionsWaitsForTheEndOfTheState)
{
    auto c = RuntimeAnimatorController::Create("Intro");
    c->AddState("Intro", 0.35f, false);
    c->AddState("Loop", 1.0f, true);
    c->AddTransition("Intro", "Loop", {});
    Animator* a = MakeAnimator(c);
    // Three frames reach 0.3 s, short of the 0.35 s state; the fourth passes its end and leads to
    // Loop.
    Frames(3);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Intro");
    Frames(1);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Loop");
}

// One row of the event table: a one-second clip with one event at eventTime, played for the given
// seconds.
struct EventCase {
    const char* name;
    bool loop;
    float eventTime;
    double seconds;
    int expectedCalls;
};

class AnimatorEvents : public AnimatorFixture, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimatorEvents, EventFiresEachTimePlaybackPassesIt)
{
    const EventCase& p = GetParam();
    auto c = RuntimeAnimatorController::Create("Events");
    auto clip = AnimationClip::Create("Clip", 1.0f, p.loop);
    int calls = 0;
    Animator* seen = nullptr;
    // The callback is handed the animator that plays the clip. It captures locals by reference,
    // which holds because the frames that call it run inside this test body.
    clip->AddEvent({p.eventTime, [&](Animator& a) {
                        ++calls;
                        seen = &a;
                    }});
    c->AddState("Clip", clip);
    Animator* a = MakeAnimator(c);
    Seconds(p.seconds);
    EXPECT_EQ(calls, p.expectedCalls);
    // With no call expected, seen must still be null; otherwise it must be this animator.
    EXPECT_EQ(seen, p.expectedCalls > 0 ? a : nullptr);
}

// A loop passes 0.25 at 0.25, 1.25 and 2.25 s, so 2.5 s give three calls; an event at the start
// fires at 0, 1 and 2 s. A clip that does not loop fires its event once, even when the event sits
// exactly on the end where playback then holds.
INSTANTIATE_TEST_SUITE_P(Clips, AnimatorEvents,
                         ::testing::Values(EventCase{"once_before_it", false, 0.25f, 0.2, 0},
                                           EventCase{"once_passed", false, 0.25f, 2.5, 1},
                                           EventCase{"once_at_the_end", false, 1.0f, 2.5, 1},
                                           EventCase{"looping_each_cycle", true, 0.25f, 2.5, 3},
                                           EventCase{"looping_at_start", true, 0.0f, 2.55, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// One row of the clock table. The state is 2 s long, so half a second at normal speed is 0.25 of
// it.
struct SpeedCase {
    const char* name;
    float speed;
    AnimatorUpdateMode mode;
    float timeScale;
    float expectedNormalized;  // after 0.5 s of real time
};

class AnimatorSpeed : public AnimatorFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimatorSpeed, StateTimeFollowsSpeedAndUpdateMode)
{
    auto c = RuntimeAnimatorController::Create("Speed");
    c->AddState("Loop", 2.0f, true);
    Animator* a = MakeAnimator(c);
    a->set_speed(GetParam().speed);
    a->set_updateMode(GetParam().mode);
    Time::set_timeScale(GetParam().timeScale);
    Seconds(0.5);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, GetParam().expectedNormalized, 1e-4f);
}

// Speed and time scale both multiply the step: double speed gives 0.5, half time scale 0.125. A
// negative speed counts as 0 and does not play backwards. In UnscaledTime mode a time scale of 0
// has no effect, so the state still reaches 0.25.
INSTANTIATE_TEST_SUITE_P(
    Clock, AnimatorSpeed,
    ::testing::Values(SpeedCase{"normal", 1.0f, AnimatorUpdateMode::Normal, 1.0f, 0.25f},
                      SpeedCase{"double_speed", 2.0f, AnimatorUpdateMode::Normal, 1.0f, 0.5f},
                      SpeedCase{"frozen", 0.0f, AnimatorUpdateMode::Normal, 1.0f, 0.0f},
                      SpeedCase{"negative_is_frozen", -1.0f, AnimatorUpdateMode::Normal, 1.0f, 0.0f},
                      SpeedCase{"half_time_scale", 1.0f, AnimatorUpdateMode::Normal, 0.5f, 0.125f},
                      SpeedCase{"game_paused", 1.0f, AnimatorUpdateMode::Normal, 0.0f, 0.0f},
                      SpeedCase{"unscaled_while_paused", 1.0f, AnimatorUpdateMode::UnscaledTime, 0.0f, 0.25f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorBehaviour, DisabledAnimatorStandsStillAndRestartsFromTheDefaultState)
{
    Animator* a = MakeAnimator(PopupController());
    a->Play("OpenPopup");
    a->set_enabled(false);
    Frames(2);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    // Enabling again drops the state chosen with Play and goes back to the first one, unless
    // keepAnimatorStateOnDisable is set. The second half shows this with the object switched off
    // and on.
    a->set_enabled(true);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Hidden");

    a->set_keepAnimatorStateOnDisable(true);
    a->Play("OpenPopup");
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "OpenPopup");
}

TEST_F(AnimatorBehaviour, UnknownOrMistypedParametersWarnAndChangeNothing)
{
    Animator* a = MakeAnimator(BarrierController());
    a->SetBool("Missing", true);
    // Idle is a bool that starts out true, so had this 0 been converted, the next check would read
    // false.
    a->SetInteger("Idle", 0);
    EXPECT_TRUE(a->GetBool("Idle"));
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("does not exist"), std::string::npos);
    EXPECT_NE(warnings[1].find("is a bool"), std::string::npos);
    EXPECT_FALSE(a->HasParameter("Missing"));
    EXPECT_TRUE(a->HasParameter("Idle"));
}

// A state's rootVelocity is in the object's own axes and counts only while applyRootMotion is on.
// After the turn of 90 degrees about y, the object's forward axis z points along world x, so 2
// units per second for one second end at x = 2.
TEST_F(AnimatorBehaviour, RootMotionMovesTheObjectAlongItsOwnAxes)
{
    auto c = RuntimeAnimatorController::Create("Driver");
    c->AddBool("Idling", true);
    c->AddState("Idle", 1.0f, true);
    c->AddState("Walk", 1.0f, true).rootVelocity = {0, 0, 2};
    c->AddTransition("Idle", "Walk", {{AnimatorConditionMode::IfNot, "Idling"}});
    Animator* a = MakeAnimator(c);
    a->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    a->set_applyRootMotion(true);
    Seconds(0.5);
    // Idle has no root velocity, so half a second with root motion on leaves the object in place.
    EXPECT_EQ(a->transform()->position(), Vector3(0, 0, 0));
    a->SetBool("Idling", false);
    Frames(1);  // enters Walk
    Seconds(1.0);
    Vector3 p = a->transform()->position();
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);

    // Walk keeps playing, yet with root motion off another second adds nothing to x.
    a->set_applyRootMotion(false);
    Seconds(1.0);
    EXPECT_NEAR(a->transform()->position().x, 2.0f, 1e-3f);
}

}  // namespace
