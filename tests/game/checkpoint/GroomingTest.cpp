/*
 * Drives a grooming tool with scripted touches and mouse input in a small scene and checks how
 * rubbing takes it through its stages. Build lays out the scene, HoldOnTool starts a drag on the
 * tool, and Steps runs frames until enough physics steps have passed. The probe records the tool's
 * counters in each physics step, so a test can read the whole history and not just the final
 * state. Options such as coatTag and withHair have to be set before Build, which reads them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/checkpoint/FollowFinger.h"
#include "game/checkpoint/ScaleIncreaseDecreaseManager.h"
#include "platform/camera/Camera.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/physics/BoxCollider.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kToolLayer = 8;

// What the tool stood at after one physics step.
struct StepRecord {
    int frame;
    int i;
    int progress;
    bool halt;
};

// Created after the tool, so in every physics step it looks after the tool's rubbing.
class StepProbe : public Behaviour {
public:
    Ref<FollowFinger> tool;
    std::vector<StepRecord> steps;
    void FixedUpdate() override { steps.push_back({Time::frameCount(), tool->i, tool->Progress, tool->Halt}); }
};

// A camera at the origin looking along +z at the grooming tool 5 m ahead;
// behind it, 19 m out, a tuft of hair in front of the subject's coat at 20 m.
class GroomingTest : public testing_support::EngineTest {
protected:
    GroomingTest() { engine().GetSystem<DeviceSystem>().SetScreenSize(800, 600); }

    void Build()
    {
        LoadScene("Grooming", [this] {
            GameObject* eye = GameObject::Create("Camera");
            eye->tag = "MainCamera";
            camera = eye->AddComponent<Camera>();

            GameObject* coat = GameObject::Create("Coat");
            coat->tag = coatTag;
            coat->transform()->set_position({0, 0, 20});
            coat->AddComponent<BoxCollider>()->set_size({20, 20, 1});
            // On the line from the camera through the tool, the tuft's front face is at 18.75 m
            // and the coat's at 19.5 m, so a ray along it meets the hair first, and the coat once
            // the hair is hidden.
            if (withHair) {
                hair = GameObject::Create("Tuft");
                hair->tag = "Hair";
                hair->transform()->set_position({0, 0, 19});
                hair->AddComponent<BoxCollider>()->set_size({0.5f, 0.5f, 0.5f});
            }

            GameObject* brush = GameObject::Create("Brush");
            brush->layer = kToolLayer;
            brush->transform()->set_position({0, 0, 5});
            brush->AddComponent<BoxCollider>();
            idle = brush->AddComponent<TweenAnimation>();
            TweenAnimationSettings bob;
            bob.type = TweenAnimationType::Scale;
            bob.endValue = {1.1f, 1.1f, 1.1f};
            bob.loops = -1;
            bob.loopType = LoopType::Yoyo;
            idle->set_settings(bob);
            tool = brush->AddComponent<FollowFinger>();
            tool->targetCamera = camera.get();
            tool->mainCamera = camera.get();
            // Takes just the tool's own layer out of the mask. Otherwise a ray cast with it
            // through the tool would stop at the brush's collider and not get to the hair or the
            // coat.
            tool->raycastLayerMask = ~(1 << kToolLayer);
            // The order fixes the indexes 0 to 3 that CovertItTest expects. Each hint starts
            // hidden, so one that shows later was switched on by the tool.
            for (const char* name : {"FurBrushModel", "ConditionerModel", "BucketModel", "ClothModel"}) {
                GameObject* model = GameObject::Create(name);
                GameObject::Create(std::string(name) + "Hint", model->transform())->SetActive(false);
                tool->Models.push_back(model);
            }
            // Creation order matters: if the probe ran ahead of the tool, each record would hold
            // the previous step's counters and the step numbers in the tests would be off by one.
            probe = GameObject::Create("Probe")->AddComponent<StepProbe>();
            probe->tool = tool.get();
        });
    }

    ScriptedInput& input() { return *engine().GetSystem<InputSystem>().scripted(); }
    Vector2 ToolOnScreen() const
    {
        Vector3 p = camera->WorldToScreenPoint(tool->transform()->position());
        return {p.x, p.y};
    }
    Vector3 FingerInWorld(Vector2 p) const { return camera->ScreenToWorldPoint({p.x, p.y, camera->nearClipPlane()}); }
    GameObject* Hint(int model) const { return tool->Models[static_cast<size_t>(model)]->transform()->GetChild(0)->gameObject(); }
    // Puts a finger on the tool and keeps it there.
    void HoldOnTool()
    {
        input().Next().Touch(0, TouchPhase::Began, ToolOnScreen());
        Frames(1);
        // A failure here leaves just this helper, not the calling test. Clearing the records
        // afterwards makes index 0 the first step after the frame in which the drag began.
        ASSERT_TRUE(tool->isSwiping);
        probe->steps.clear();
    }
    // Frames until `steps` more physics steps have run.
    void Steps(size_t steps)
    {
        // Frames run whole, so more steps than requested may be recorded: at 30 frames per second
        // a frame lasts 33 ms and can hold two steps of 20 ms.
        const size_t target = probe->steps.size() + steps;
        while (probe->steps.size() < target) Frames(1);
    }
    // Index of the first recorded step where `pred` holds, or -1.
    template <class Pred>
    int FirstStep(Pred pred) const
    {
        for (size_t n = 0; n < probe->steps.size(); ++n)
            if (pred(probe->steps[n])) return static_cast<int>(n);
        return -1;
    }

    // Build reads this and withHair while it fills the scene, so a later change has no effect on
    // it.
    std::string coatTag = "Untagged";
    bool withHair = true;
    Ref<Camera> camera;
    Ref<GameObject> hair;
    Ref<TweenAnimation> idle;
    Ref<FollowFinger> tool;
    Ref<StepProbe> probe;
};

TEST_F(GroomingTest, EnablingShowsTheStagesHintAndMakesFortyEmptyWallSlots)
{
    Build();
    EXPECT_TRUE(Hint(0)->activeSelf());
    EXPECT_FALSE(Hint(1)->activeSelf());
    ASSERT_EQ(tool->TempWalls.size(), 40u);
    for (const auto& slot : tool->TempWalls) EXPECT_FALSE(slot);
}

struct GainCase {
    float swipeSpeed;  // 0: the default
    // World movement of the tool per unit of finger movement. The cases show that it equals
    // swipeSpeed: 5 when the default is kept, 2 when it is set to 2.
    float gain;
    bool mouse;  // dragged with the mouse standing in for the finger (a desktop window)
};

class DragTest : public GroomingTest, public testing::WithParamInterface<GainCase> {
protected:
    void Press(Vector2 p, int at)
    {
        if (GetParam().mouse)
            input().At(at).PointerDown(0, p);
        else
            input().At(at).Touch(0, TouchPhase::Began, p);
    }
    void MoveTo(Vector2 p, int at)
    {
        if (GetParam().mouse)
            input().At(at).PointerMove(p);
        else
            input().At(at).Touch(0, TouchPhase::Moved, p);
    }
    void Release(Vector2 p)
    {
        if (GetParam().mouse)
            input().Next().PointerUp(0, p);
        else
            input().Next().Touch(0, TouchPhase::Ended, p);
    }
};

TEST_P(DragTest, TheToolMovesByTheGainTimesTheFingersWorldMovementFromWhereTheDragStarted)
{
    Build();
    engine().GetSystem<InputSystem>().set_mouseActsAsTouch(GetParam().mouse);
    if (GetParam().swipeSpeed > 0.0f) tool->swipeSpeed = GetParam().swipeSpeed;
    const Vector3 start = tool->transform()->position();
    const Vector2 p0 = ToolOnScreen();
    // The tool projects to the screen centre, (400, 300), so p1 is (440, 270) and p2 is (375,
    // 360). A tool that added p2's offset to the place where p1 had left it, and not to the start,
    // would end up elsewhere.
    const Vector2 p1 = p0 + Vector2{40, -30};
    const Vector2 p2 = p0 + Vector2{-25, 60};
    Press(p0, 0);
    MoveTo(p1, 1);
    MoveTo(p2, 2);
    Frames(2);
    const Vector3 moved1 = start + (FingerInWorld(p1) - FingerInWorld(p0)) * GetParam().gain;
    EXPECT_EQ(tool->transform()->position(), moved1);
    // Keeps the equality above from being trivially true: had the finger's world movement been
    // close to zero, a tool that stood still would pass.
    EXPECT_GT((moved1 - start).magnitude(), 0.01f);
    Frames(1);
    EXPECT_EQ(tool->transform()->position(), start + (FingerInWorld(p2) - FingerInWorld(p0)) * GetParam().gain);

    Release(p2);
    Frames(1);
    EXPECT_FALSE(tool->isSwiping);
}

INSTANTIATE_TEST_SUITE_P(Grooming, DragTest,
                         testing::Values(GainCase{0.0f, 5.0f, false}, GainCase{2.0f, 2.0f, false},
                                         GainCase{0.0f, 5.0f, true}));

TEST_F(GroomingTest, ADragThatStartsOffTheToolDoesNothing)
{
    Build();
    const Vector3 start = tool->transform()->position();
    input().TouchDrag(0, {100, 100}, {300, 200}, 5);
    Frames(7);
    EXPECT_FALSE(tool->isSwiping);
    EXPECT_EQ(tool->transform()->position(), start);
    EXPECT_EQ(tool->i, 0);
}

TEST_F(GroomingTest, RubbingOnlyCleanWallsNeverAdvancesTheStage)
{
    coatTag = "CleanWall";
    withHair = false;
    Build();
    HoldOnTool();
    Steps(100);
    EXPECT_EQ(tool->i, 0);
    EXPECT_EQ(tool->Progress, 0);
    EXPECT_TRUE(Hint(0)->activeSelf());
    EXPECT_TRUE(idle->enabled());
}

TEST_F(GroomingTest, FortyCountedStepsThenTheFortyFirstAdvancesOnceAndTheNextChangeNothing)
{
    Build();
    HoldOnTool();
    Steps(1);
    EXPECT_FALSE(hair->activeSelf());  // the first stroke picked the hair up
    EXPECT_FALSE(Hint(0)->activeSelf());
    EXPECT_FALSE(idle->enabled());
    // Runs well past the advance. i climbs from 1 to 40, step 41 raises Progress, and the further
    // steps must leave i at 40 and Progress at 1 until something resets the tool.
    Steps(60);
    const auto& steps = probe->steps;
    for (int n = 0; n < 40; ++n) {
        EXPECT_EQ(steps[static_cast<size_t>(n)].i, n + 1) << "step " << n + 1;
        EXPECT_EQ(steps[static_cast<size_t>(n)].progress, 0) << "step " << n + 1;
    }
    for (size_t n = 40; n < steps.size(); ++n) {
        EXPECT_EQ(steps[n].i, 40) << "step " << n + 1;
        EXPECT_EQ(steps[n].progress, 1) << "step " << n + 1;
        EXPECT_FALSE(steps[n].halt) << "step " << n + 1;
    }
}

TEST_F(GroomingTest, TheLastStageAdvancesToTheFirst)
{
    Build();
    tool->Progress = 3;
    HoldOnTool();
    Steps(45);
    EXPECT_EQ(tool->Progress, 0);
    EXPECT_EQ(FirstStep([](const StepRecord& s) { return s.progress == 0; }), 40);
}

TEST_F(GroomingTest, RubbingWithoutDraggingCountsNothing)
{
    Build();
    // The finger is down on a surface that counts during a drag, so the zero below shows that
    // touching it is not enough: the drag has to start on the tool.
    input().Next().Touch(0, TouchPhase::Began, Vector2{300, 250});  // on the coat, off the tool
    Frames(1);
    probe->steps.clear();
    Steps(50);
    EXPECT_EQ(tool->i, 0);
    EXPECT_TRUE(hair->activeSelf());
}

class FrameRateTest : public GroomingTest, public testing::WithParamInterface<int> {};

TEST_P(FrameRateTest, AStageTakesFortyPhysicsStepsOfRubbingAtAnyFrameRate)
{
    // The 40 steps from the first count to the advance last 0.8 s, which is 24 frames at 30 per
    // second, 48 at 60 and 96 at 120. Steps fall on whole frames, hence the tolerance of 2.
    frameStep = 1.0 / GetParam();
    Build();
    HoldOnTool();
    Steps(50);
    const int first = FirstStep([](const StepRecord& s) { return s.i == 1; });
    const int advanced = FirstStep([](const StepRecord& s) { return s.progress == 1; });
    ASSERT_EQ(first, 0);
    EXPECT_EQ(advanced - first, 40);
    const auto& steps = probe->steps;
    const int frames = steps[static_cast<size_t>(advanced)].frame - steps[static_cast<size_t>(first)].frame;
    EXPECT_NEAR(frames, 0.8 * GetParam(), 2.0) << "40 steps of 0.02 s take 0.8 s of frames";
}

INSTANTIATE_TEST_SUITE_P(Grooming, FrameRateTest, testing::Values(30, 60, 120));

struct ToolCase {
    int cleanType;
    int shownModel;  // -1: none
};

class CovertItTest : public GroomingTest, public testing::WithParamInterface<ToolCase> {};

TEST_P(CovertItTest, ShowsTheChosenToolsModelAlone)
{
    Build();
    tool->CovertIt(GetParam().cleanType);
    // The bucket is model 2 and the cloth model 3, as in Build's list. For the raw values 4 and -1
    // no index matches, so all four models must be hidden.
    for (int m = 0; m < 4; ++m)
        EXPECT_EQ(tool->Models[static_cast<size_t>(m)]->activeSelf(), m == GetParam().shownModel) << "model " << m;
}

INSTANTIATE_TEST_SUITE_P(Grooming, CovertItTest,
                         testing::Values(ToolCase{static_cast<int>(FollowFinger::CleanTypes::FurBrush), 0},
                                         ToolCase{static_cast<int>(FollowFinger::CleanTypes::Conditioner), 1},
                                         ToolCase{static_cast<int>(FollowFinger::CleanTypes::CleaningCloth), 3},
                                         ToolCase{static_cast<int>(FollowFinger::CleanTypes::WaterBucket), 2},
                                         ToolCase{4, -1}, ToolCase{-1, -1}));

TEST_F(GroomingTest, ResetValuesHidesTheToolAndBringsItBackAfterTheDelayWithTheNextHint)
{
    Build();
    HoldOnTool();
    Steps(41);
    ASSERT_EQ(tool->Progress, 1);
    input().Next().Touch(0, TouchPhase::Ended, ToolOnScreen());
    Frames(1);
    // A Ref tests false once its object is destroyed. Filling a slot gives the reset something to
    // clear, and one frame later the wall must be gone.
    Ref<GameObject> wall = GameObject::Create("Wall");
    tool->TempWalls[0] = wall;

    tool->ResetValues(1.5f, false);
    EXPECT_FALSE(tool->gameObject()->activeSelf());
    EXPECT_EQ(tool->i, 0);
    EXPECT_TRUE(tool->Halt);
    Frames(1);
    EXPECT_FALSE(wall);
    // Brackets the 1.5 s delay: the tool is still hidden after one frame and 1.4 s, and back 0.15
    // s later. Progress stays at 1 through the reset, so the hint that appears is the one for
    // stage 1.
    Seconds(1.4);
    EXPECT_FALSE(tool->gameObject()->activeSelf());
    Seconds(0.15);
    EXPECT_TRUE(tool->gameObject()->activeSelf());
    EXPECT_EQ(tool->i, 0);
    EXPECT_EQ(tool->Progress, 1);
    EXPECT_TRUE(Hint(1)->activeSelf());
    EXPECT_EQ(tool->TempWalls.size(), 40u);
}

TEST_F(GroomingTest, ResetValuesAtTheEndHidesTheToolForGoodAtTheFirstStage)
{
    Build();
    tool->Progress = 2;
    // With true as the second argument Progress goes from 2 to 0 and the tool stays hidden, even
    // though the delay is zero.
    tool->ResetValues(0.0f, true);
    EXPECT_FALSE(tool->gameObject()->activeSelf());
    EXPECT_EQ(tool->Progress, 0);
    Seconds(5.0);
    EXPECT_FALSE(tool->gameObject()->activeSelf());
}

TEST_F(GroomingTest, AToolButtonShrinksWhilePressedAndGrowsWhenLetGo)
{
    Build();
    GameObject* button = GameObject::Create("BrushButton");
    auto* press = button->AddComponent<ScaleIncreaseDecreaseManager>();
    press->minimum = {0.8f, 0.8f, 0.8f};
    press->maximum = {1.2f, 1.2f, 1.2f};
    // Acts as a duration in seconds: after 0.25 of 0.5 s the scale is halfway from 1.0 to 0.8, so
    // 0.9. On release it goes from 0.8 to 1.2, passing 1.0 halfway, and ends at maximum, not at
    // the size it started with.
    press->speed = 0.5f;
    press->onpointdown();
    Seconds(0.25);
    EXPECT_NEAR(button->transform()->localScale().x, 0.9f, 0.02f);
    Seconds(0.3);
    EXPECT_EQ(button->transform()->localScale(), Vector3(0.8f, 0.8f, 0.8f));
    press->onpointup();
    Seconds(0.25);
    EXPECT_NEAR(button->transform()->localScale().y, 1.0f, 0.02f);
    Seconds(0.3);
    EXPECT_EQ(button->transform()->localScale(), Vector3(1.2f, 1.2f, 1.2f));
}

}  // namespace
