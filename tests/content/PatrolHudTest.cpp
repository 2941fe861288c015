// The patrol's HUD in the gameplay scene: its clock, speedometer and arrow
// follow the course, and its on-screen keys drive the car.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "content/Content.h"
#include "content/GameplayHud.h"
#include "content/GameplayScene.h"
#include "content/PatrolCourse.h"
#include "content/PatrolGauges.h"
#include "content/PatrolHud.h"
#include "content/PatrolRig.h"
#include "core/ProgressKeys.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"

using namespace engine;
using content::PatrolGauges;
using content::PatrolHud;

namespace {

// Runs the real gameplay scene on a fixed screen and plays it through scripted touches. Tests load
// a level, wait for the controls, press named buttons, let time pass, and then read the labels,
// the gauges and the car's position.
class PatrolHudTest : public testing_support::EngineTest {
protected:
    PatrolHudTest()
    {
        // Set before a scene loads, because finger positions are taken from the controls'
        // rectangles on this screen.
        engine().GetSystem<DeviceSystem>().SetScreenSize(1280, 720);
        content::RegisterScenes(engine().scenes());
        content::RegisterAssets(engine());
    }
    void LoadLevel(int mode, int level)
    {
        // LevelOfMode keeps a separate level for each mode, so both keys are written, and written
        // before the load that uses them.
        PlayerPrefs::SetInt(ProgressKeys::ModeNumber, mode);
        PlayerPrefs::SetInt(ProgressKeys::LevelOfMode(mode), level);
        engine().scenes().LoadScene(content::GameplayScene::kName);
        Frames(2);
    }
    // Returns null when there is no HUD root, which is how the checkpoint test tells that the HUD
    // is absent.
    static PatrolGauges* Gauges()
    {
        GameObject* root = GameObject::Find(PatrolHud::kRoot);
        return root ? root->GetComponent<PatrolGauges>() : nullptr;
    }
    // A missing object or text gives an empty string, so a comparison fails with a readable
    // message instead of reading through null.
    static std::string Label(const char* name)
    {
        GameObject* go = GameObject::Find(name);
        auto* text = go ? go->GetComponentInChildren<Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    // The level's fade-in locks the HUD for a moment: a finger waits for it.
    void WaitForTheControls()
    {
        // Returns on the first frame the pedal takes presses, and gives up after 600 frames so
        // that a HUD that stays locked cannot hang the test. The effective group state is asked
        // for because a parent's group can lock the pedal.
        for (int i = 0; i < 600; ++i) {
            GameObject* pedal = GameObject::Find(PatrolHud::kAccelerator);
            if (pedal && CanvasGroup::Effective(pedal).interactable) return;
            Frames(1);
        }
        ADD_FAILURE() << "the patrol's controls never took presses";
    }
    // A finger on the named control from the next frame on, or lifted.
    void Press(int finger, const char* name)
    {
        // Aims at the middle of the control as laid out at this moment, so the control must
        // already exist.
        const Vector2 at = GameObject::Find(name)->GetComponent<RectTransform>()->screenRect().center();
        engine().GetSystem<InputSystem>().scripted()->Next().Touch(finger, TouchPhase::Began, at);
    }
    // The finger number must be the one given to Press, as that ties the end of the touch to its
    // beginning.
    void Lift(int finger) { engine().GetSystem<InputSystem>().scripted()->Next().Touch(finger, TouchPhase::Ended); }
    static float CarZ() { return GameObject::Find(content::PatrolRig::kCar)->transform()->position().z; }
};

TEST(PatrolGaugesText, TheClockRoundsUpToWholeSeconds)
{
    // Any started second counts as whole: 59.2 rounds up to 60 and shows "1:00", and 0.4 shows
    // "0:01". Time below zero stays at "0:00", and minutes may pass nine.
    const std::pair<float, const char*> cases[] = {{60.0f, "1:00"}, {59.2f, "1:00"},  {59.0f, "0:59"},
                                                   {9.5f, "0:10"},  {0.4f, "0:01"},   {0.0f, "0:00"},
                                                   {-3.0f, "0:00"}, {605.0f, "10:05"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PatrolGauges::ClockText(seconds), text) << seconds;
}

TEST(PatrolGaugesText, TheArrowTakesTheNearestOfItsPictures)
{
    // With 24 pictures each covers 15 degrees: 7 is nearer to 0, 8 nearer to 15. Angles wrap both
    // ways, so -8 is 352, or 23.47 steps, giving 23, while 359 is 23.93 steps and comes round to
    // 0.
    const std::pair<float, int> cases[] = {{0.0f, 0},    {7.0f, 0},    {8.0f, 1},     {-8.0f, 23}, {90.0f, 6},
                                           {-90.0f, 18}, {180.0f, 12}, {-180.0f, 12}, {359.0f, 0}, {-352.0f, 1}};
    for (const auto& [degrees, frame] : cases) EXPECT_EQ(PatrolGauges::ArrowFrame(degrees, 24), frame) << degrees;
}

class EveryPatrolLevel : public PatrolHudTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryPatrolLevel, ShowsItsClockCountingDownTheSpeedAndTheFirstGate)
{
    LoadLevel(1, GetParam());
    PatrolGauges* gauges = Gauges();
    ASSERT_NE(gauges, nullptr) << "no patrol HUD";
    const float start = gauges->secondsLeft();
    EXPECT_GE(start, 30.0f);
    EXPECT_EQ(Label(PatrolHud::kClock), PatrolGauges::ClockText(start));
    EXPECT_EQ(Label(PatrolHud::kSpeedometer), "0");
    // Only the start of the label is compared, leaving the number of gates free to differ by
    // level.
    EXPECT_EQ(Label(PatrolHud::kTargetLabel).rfind("GATE 1 OF ", 0), 0u) << Label(PatrolHud::kTargetLabel);
    Seconds(3.0);
    EXPECT_NEAR(gauges->secondsLeft(), start - 3.0f, 0.05f);
    EXPECT_EQ(Label(PatrolHud::kClock), PatrolGauges::ClockText(gauges->secondsLeft()));
}

// The end of the range is left out, so this runs levels 0 to 9.
INSTANTIATE_TEST_SUITE_P(Levels, EveryPatrolLevel, ::testing::Range(0, 10));

TEST_F(PatrolHudTest, TheCheckpointLevelsShowNoPatrolHud)
{
    LoadLevel(0, 2);
    EXPECT_EQ(Gauges(), nullptr);
}

TEST_F(PatrolHudTest, FingersOnTheOnScreenPedalsDriveTheCarAndTheSpeedometerShowsIt)
{
    LoadLevel(1, 0);
    WaitForTheControls();
    // Measured after the wait, so the distance counts only what the pedal does.
    const float startZ = CarZ();
    Press(0, PatrolHud::kAccelerator);
    Seconds(3.0);
    const float driven = CarZ() - startZ;
    EXPECT_GT(driven, 10.0f) << "the accelerator did not drive the car";
    const int fast = std::stoi(Label(PatrolHud::kSpeedometer));
    EXPECT_GT(fast, 10);
    // The first finger lets go and a second one brakes.
    Lift(0);
    // Plays the lift in a frame of its own before the brake touch is scripted for the next one.
    Frames(1);
    Press(1, PatrolHud::kBrake);
    // The car's brake is its reverse thrust: held long enough it backs the car up.
    Seconds(0.75);
    // The brake is released from the check's point of view early enough that reversing has not
    // built up speed again; fast / 2 is whole-number division, so 45 allows at most 21.
    EXPECT_LT(std::stoi(Label(PatrolHud::kSpeedometer)), fast / 2);
    Lift(1);
    Frames(1);
}

TEST_F(PatrolHudTest, SteeringOnScreenTurnsTheCarWhileTheAcceleratorIsHeld)
{
    LoadLevel(1, 0);
    WaitForTheControls();
    Transform* car = GameObject::Find(content::PatrolRig::kCar)->transform();
    Press(0, PatrolHud::kAccelerator);
    // The car needs some speed before steering can turn it. The first finger then stays down while
    // the second one steers.
    Seconds(1.5);
    Press(1, PatrolHud::kSteerRight);
    Seconds(1.0);
    // A sideways part of 0.2 in the forward direction is about 11.5 degrees away from straight
    // along z.
    EXPECT_GT(car->forward().x, 0.2f) << "the car did not turn right";
    // The gate is now off to the left: the arrow says so.
    PatrolGauges* gauges = Gauges();
    ASSERT_NE(gauges, nullptr);
    // The gauges show a picture, not an angle, so the frame number is recovered by finding the
    // shown sprite in the list of frames.
    const auto shown = std::find(gauges->arrowFrames.begin(), gauges->arrowFrames.end(), gauges->arrow->sprite());
    ASSERT_NE(shown, gauges->arrowFrames.end());
    const int frame = static_cast<int>(shown - gauges->arrowFrames.begin());
    // Frames past the half are those that point left: with 24 of them, -90 degrees is frame 18,
    // beyond 12.
    EXPECT_GT(frame, PatrolHud::kArrowFrames / 2) << "arrow frame " << frame;
}

TEST_F(PatrolHudTest, TheClockStopsForAPauseAndEndsAtZeroWithTheCourse)
{
    LoadLevel(1, 0);
    PatrolGauges* gauges = Gauges();
    ASSERT_NE(gauges, nullptr);
    Seconds(1.0);
    const float before = gauges->secondsLeft();
    // Seconds still runs frames while the scale is zero, but game time stands still, so the
    // remaining time must match exactly.
    Time::set_timeScale(0.0f);
    Seconds(2.0);
    EXPECT_FLOAT_EQ(gauges->secondsLeft(), before);
    Time::set_timeScale(1.0f);
    // One second more than was left, so the course has surely ended. The scale is back at 1 by
    // now, or the clock would never get there.
    Seconds(before + 1.0);
    EXPECT_EQ(gauges->clock->text(), "0:00");
    EXPECT_FALSE(gauges->arrow->gameObject()->activeInHierarchy()) << "no target shown once the course is over";
    EXPECT_NE(GameObject::Find(content::GameplayHud::kFailPanel), nullptr);
}

}  // namespace
