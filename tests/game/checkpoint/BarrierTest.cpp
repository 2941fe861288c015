// The two barriers, each with its own open flag, the level instruction shown
// when the entry barrier opens, the alternative switch and the instruction bar.
#include <gtest/gtest.h>

#include <string>

#include "CheckpointSite.h"
#include "game/checkpoint/MoveManager.h"
#include "platform/core/Time.h"
#include "platform/motion/TweenAnimation.h"

using namespace engine;
using namespace checkpoint_test;

namespace {

class BarrierTest : public CheckpointTest {
protected:
    // The animator flag "Idle" is true while a barrier is closed, so open is its negation.
    bool EntryOpen() const { return !site.entryBarrier->GetBool("Idle"); }
    bool ExitOpen() const { return !site.exitBarrier->GetBool("Idle"); }
    bool StopOn() const { return site.entryStop->enabled(); }
    // Advances to game time `t` (seconds since the scene started).
    void Until(double t) { Seconds(t - engine().time().time); }
};

// --- Instruction per level -----------------------------------------------

struct InstructionCase {
    int level;
    const char* text;  // null: unchanged
};

class LevelInstructionTest : public BarrierTest, public ::testing::WithParamInterface<InstructionCase> {};

// The placeholder text lets a row without an instruction prove that the bar was left alone.
// PoolMove is called directly, which opens the barrier at once, without the lever's two-second
// delay.
TEST_P(LevelInstructionTest, OpeningTheEntryBarrierShowsTheLevelsInstructionVerbatim)
{
    Start(GetParam().level);
    site.instruction->set_text("before");
    site.barrier->PoolMove();
    EXPECT_EQ(site.instruction->text(), GetParam().text ? GetParam().text : "before");
}

// Levels 4 and 7 share one text. Levels 0, 1, 9 and 12 have none, so numbers on both sides of the
// instructed range are covered.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelInstructionTest,
    ::testing::Values(InstructionCase{0, nullptr}, InstructionCase{1, nullptr},
                      InstructionCase{2, "Ask the driver for the documents; if they don't match, refuse entry."},
                      InstructionCase{3, "Search the car with the dog's help."},
                      InstructionCase{4, "Find out about the driver's baggage."},
                      InstructionCase{5, "Check the driver with a handheld scanner."},
                      InstructionCase{6, "Go ahead and ask the driver for the files."},
                      InstructionCase{7, "Find out about the driver's baggage."},
                      InstructionCase{8, "Proceed and request that the driver exit the vehicle."},
                      InstructionCase{9, nullptr}, InstructionCase{12, nullptr}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// --- Timelines of the two flags ------------------------------------------

TEST_F(BarrierTest, ANormalInspectionOpensAndClosesEachBarrierOnce)
{
    // Timeline: the lever is pressed at 0 s, the entry opens at 2 s and closes at 2 + 4 = 6 s.
    // Access is granted at 10 s, and the exit closes at 10 + 6 = 16 s.
    Start(2);  // poolwait 4, pool2wait 6
    site.game->SwitchChanger();
    Until(1.9);
    EXPECT_FALSE(EntryOpen());
    Until(2.05);
    EXPECT_TRUE(EntryOpen());
    EXPECT_FALSE(StopOn()) << "the lever's routine switches the stop collider off";
    EXPECT_TRUE(site.barrier->isOpen);
    EXPECT_FALSE(Shown(site.highlighter));
    EXPECT_FALSE(Shown(site.sparkle));

    // Replaces the text shown at the opening, so that the same instruction found after 6 s must
    // have come from the close.
    site.instruction->set_text("dog said something");
    Until(5.95);
    EXPECT_TRUE(EntryOpen());
    Until(6.05);
    EXPECT_FALSE(EntryOpen()) << "closed poolwait after opening";
    EXPECT_FALSE(site.barrier->isOpen);
    EXPECT_FALSE(StopOn()) << "on for the close, off again in the same frame";
    EXPECT_EQ(site.instruction->text(), "Ask the driver for the documents; if they don't match, refuse entry.")
        << "the close shows the instruction once more";

    Until(10.0);
    site.game->AccessGranted();
    EXPECT_TRUE(ExitOpen());
    EXPECT_TRUE(site.barrier->isOpen2);
    EXPECT_FALSE(site.barrier->isOpen);
    Until(15.95);
    EXPECT_TRUE(ExitOpen());
    Until(16.05);
    EXPECT_FALSE(ExitOpen()) << "closed pool2wait after opening";
    EXPECT_FALSE(site.barrier->isOpen2);
    // Long after both closes, to catch a leftover routine that would open a barrier again.
    Until(30.0);
    EXPECT_FALSE(EntryOpen());
    EXPECT_FALSE(ExitOpen());
}

// A move flips the entry barrier's flag instead of demanding a state. The first press opens at 2 s
// and plans a close for 6 s; the press at 3 s moves at 5 s and closes. The planned move at 6 s
// then opens, and its own close follows at 10 s. The close at 5 s plans nothing, since a flip at 9
// s would fail the check at 9.95 s.
TEST_F(BarrierTest, ASecondSwitchPressBeforeTheCloseClosesAndThePendingCloseReopens)
{
    Start(3);
    site.game->SwitchChanger();
    Until(2.05);
    ASSERT_TRUE(EntryOpen());
    Until(3.0);
    site.game->SwitchChanger();
    Until(5.05);
    EXPECT_FALSE(EntryOpen()) << "the second press's move takes the close branch";
    EXPECT_FALSE(site.barrier->isOpen);
    EXPECT_FALSE(StopOn());
    Until(6.05);
    EXPECT_TRUE(EntryOpen()) << "the first open's pending close finds the flag clear and opens";
    EXPECT_TRUE(StopOn()) << "with its stop collider switched on";
    EXPECT_TRUE(site.barrier->isOpen);
    Until(9.95);
    EXPECT_TRUE(EntryOpen());
    Until(10.05);
    EXPECT_FALSE(EntryOpen()) << "the reopening scheduled its own close";
    EXPECT_FALSE(StopOn());
}

// The entry opens at 2 s and closes at 6 s; the exit opens with the verdict at 3 s and closes at 9
// s. The two overlap for three seconds, which works because isOpen and isOpen2 are separate; with
// one shared flag the verdict would take the close branch.
TEST_F(BarrierTest, AVerdictWhileTheEntryBarrierIsOpenOpensTheExitAndEachClosesOnItsOwnTime)
{
    Start(4);  // poolwait 4, pool2wait 6
    site.game->SwitchChanger();
    Until(3.0);
    ASSERT_TRUE(EntryOpen());
    site.game->AccessGranted();
    EXPECT_TRUE(ExitOpen()) << "the vehicle is let out";
    EXPECT_TRUE(site.barrier->isOpen2);
    EXPECT_TRUE(EntryOpen()) << "the entry barrier is not touched";
    EXPECT_TRUE(site.barrier->isOpen);
    Until(6.05);
    EXPECT_FALSE(EntryOpen()) << "the entry barrier closes poolwait after it opened";
    EXPECT_FALSE(StopOn());
    EXPECT_TRUE(ExitOpen());
    Until(8.95);
    EXPECT_TRUE(ExitOpen());
    Until(9.05);
    EXPECT_FALSE(ExitOpen()) << "the exit barrier closes pool2wait after it opened";
    Until(30.0);
    EXPECT_FALSE(EntryOpen()) << "neither close reopens a barrier";
    EXPECT_FALSE(ExitOpen());
}

TEST_F(BarrierTest, ThePausedGameStretchesTheBarrierWait)
{
    Start(2);
    site.barrier->PoolMove();
    site.game->IsGamePaused(true);
    // Far longer than the four-second wait, so the barrier would be closed by now if the wait ran
    // during the pause. After resuming, a full 4.1 s is needed.
    Seconds(30.0);
    EXPECT_TRUE(EntryOpen());
    site.game->IsGamePaused(false);
    Seconds(4.1);
    EXPECT_FALSE(EntryOpen());
}

// --- The alternative switch ------------------------------------------------

TEST_F(BarrierTest, TheMoveManagerTurnsItsSwitchAndOpensTheBarrierTwoSecondsLater)
{
    // Declared outside the builder because the checks use these objects after the scene has
    // started.
    Ref<MoveManager> mover;
    Ref<GameObject> lever, cutSceneCar;
    Start(5, [&] {
        auto* m = Node("MoveManager")->AddComponent<MoveManager>();
        m->TS = site.barrier.get();
        lever = Node("SecondLever");
        m->Switch = lever;
        m->DataPanelBtn = site.recordsButton;
        cutSceneCar = Node("CutSceneCar");
        auto* follower = cutSceneCar->AddComponent<PathFollower>();
        follower->set_path(Route("CutScenePath", {{0, 0, 0}, {0, 0, 50}}));
        m->CarInCutscene = follower;
        mover = m;
    });
    EXPECT_EQ(MoveManager::instance.get(), mover.get());
    mover->SwitchChanger();
    Seconds(1.9);
    EXPECT_FALSE(EntryOpen());
    Seconds(0.2);
    EXPECT_TRUE(EntryOpen());
    EXPECT_FALSE(StopOn());
    EXPECT_EQ(site.instruction->text(), "Check the driver with a handheld scanner.");
    Seconds(1.0);
    // Rotations are compared by the angle between them, since different Euler angles can describe
    // the same pose. By now 1.9 + 0.2 + 1.0 = 3.1 s have passed since the press, just past the
    // three-second turn.
    const Quaternion turned = Quaternion::Euler(-175.0f, -90.0f, 90.0f);
    EXPECT_NEAR(Quaternion::Angle(lever->transform()->rotation(), turned), 0.0f, 0.5f) << "turned in 3 s";

    auto* follower = cutSceneCar->GetComponent<PathFollower>();
    EXPECT_FALSE(follower->isMoving());
    mover->CarMoveToStation();
    EXPECT_TRUE(follower->isMoving());
    mover->ShowButton();
    EXPECT_TRUE(Shown(site.recordsButton));
}

// --- The instruction bar ------------------------------------------------------

TEST_F(BarrierTest, TheBarShowsTextVerbatimAndTheObjectivePanelItsObjective)
{
    Start(0);
    EXPECT_EQ(InstructionManager::instance.get(), site.instructions.get());
    // The outer spaces and mixed case would reveal trimming or a change of case.
    site.instructions->CurrentInstruction("  lower case, Upper Case  ");
    EXPECT_EQ(site.instruction->text(), "  lower case, Upper Case  ");
    site.instructions->ObjectiveCall("Check the truck");
    EXPECT_TRUE(Shown(site.objectivePanel));
    EXPECT_EQ(site.objectiveText->text(), "Check the truck");
}

// Istrue goes true, false, true over three presses. The second press jumps the slide back to its
// start at once instead of playing it backwards, so no waiting is needed before that check.
TEST_F(BarrierTest, TheToggleSlidesTheBarOutAndBackOnAlternatePresses)
{
    Start(0);
    auto tween = site.barSlide->tween();
    site.instructions->InstructionToggleBtn();
    EXPECT_TRUE(site.instructions->Istrue);
    Seconds(0.6);
    EXPECT_TRUE(tween->isComplete()) << "played forward";
    site.instructions->InstructionToggleBtn();
    EXPECT_FALSE(site.instructions->Istrue);
    EXPECT_EQ(tween->elapsed(), 0.0f) << "rewound";
    EXPECT_FALSE(tween->isPlaying());
    site.instructions->InstructionToggleBtn();
    EXPECT_TRUE(site.instructions->Istrue);
    EXPECT_TRUE(tween->isPlaying());
    Seconds(0.6);
    EXPECT_TRUE(tween->isComplete()) << "played forward again";
}

TEST_F(BarrierTest, TheCurrentDoorSwingsOpenAndShutOnAlternateCalls)
{
    Start(0);
    GameObject* door = GameObject::Create("Door");
    auto* swing = door->AddComponent<TweenAnimation>();
    TweenAnimationSettings settings;
    settings.type = TweenAnimationType::LocalRotate;
    settings.endValue = {0.0f, 90.0f, 0.0f};
    settings.duration = 0.5f;
    // The door must stay still until the controller plays it; with automatic play, the open check
    // would pass without the call.
    settings.autoPlay = false;
    swing->set_settings(settings);
    site.fps->opencurrentdoor(door);
    EXPECT_TRUE(site.fps->isOpen);
    Seconds(0.6);
    EXPECT_TRUE(swing->tween()->isComplete()) << "swung open";
    site.fps->opencurrentdoor(door);
    EXPECT_FALSE(site.fps->isOpen);
    EXPECT_EQ(swing->tween()->elapsed(), 0.0f) << "shut again";
    // A null door is accepted: there is nothing to swing, but the shared flag goes from false to
    // true, so the next call takes the close branch.
    site.fps->opencurrentdoor(nullptr);
    EXPECT_TRUE(site.fps->isOpen) << "without a door the switch still flips";
}

}  // namespace
