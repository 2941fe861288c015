/*
 * Plays tweens through a component configured by a settings struct, and checks where the animated
 * object ends up and which events fired. The fixture builds a bar whose height shows the progress
 * and counts completions and rewinds. A table runs sequences of operations with time passing
 * between them. The tests after it cover auto-play, the captured start value, rotation, disabling,
 * destruction, other targets, changed settings, unscaled time and scene loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/motion/TweenSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A bar that slides up by 2 over one second, authored with auto-play off.
class TweenAnimationTest : public testing_support::EngineTest {
protected:
    // Points the fixture's bar at the new object, so it must run before height() is read. The
    // listeners add to counters that are not reset here, so the totals cover the whole test.
    TweenAnimation* MakeBar(TweenAnimationSettings settings = Slide())
    {
        bar = GameObject::Create("Bar");
        auto* anim = bar->AddComponent<TweenAnimation>();
        anim->set_settings(std::move(settings));
        anim->onComplete.AddListener([this] { ++completes; });
        anim->onRewind.AddListener([this] { ++rewinds; });
        return anim;
    }
    // With linear easing over one second the height is twice the seconds played, so 0.25 s gives
    // 0.5. The end value is absolute, not an offset from the start.
    static TweenAnimationSettings Slide()
    {
        return {.type = TweenAnimationType::LocalMove, .endValue = {0, 2, 0}, .duration = 1.0f,
                .ease = Ease::Linear, .autoPlay = false};
    }
    float height() const { return bar->transform()->localPosition().y; }

    GameObject* bar = nullptr;
    int completes = 0;
    int rewinds = 0;
};

enum class Op { PlayForward, PlayBackwards, Rewind, Restart, Pause, Play, Complete };

// One operation and the time that runs after it. Zero seconds makes the next operation follow at
// once, with no frame in between.
struct Step {
    Op op;
    double secondsAfter;
};

// The height is the one left after the last step, while completes and rewinds are totals over the
// whole sequence.
struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
    float height;
    int completes;
    int rewinds;
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class TweenAnimationSequence : public TweenAnimationTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(TweenAnimationSequence, EndsWhereTheOperationsLeadIt)
{
    const SequenceCase& c = GetParam();
    TweenAnimation* anim = MakeBar();
    // Lets one frame go by first, so the operations act on a component that has already been
    // through a frame; with auto-play off the bar is still at 0.
    Frames(1);
    for (const Step& s : c.steps) {
        switch (s.op) {
        case Op::PlayForward: anim->PlayForward(); break;
        case Op::PlayBackwards: anim->PlayBackwards(); break;
        case Op::Rewind: anim->Rewind(); break;
        case Op::Restart: anim->Restart(); break;
        case Op::Pause: anim->Pause(); break;
        case Op::Play: anim->Play(); break;
        case Op::Complete: anim->Complete(); break;
        }
        if (s.secondsAfter > 0.0) Seconds(s.secondsAfter);
    }
    EXPECT_NEAR(height(), c.height, 0.02f);
    EXPECT_EQ(completes, c.completes);
    EXPECT_EQ(rewinds, c.rewinds);
}

// Playing for 1.1 s overshoots the one-second duration, so the end is surely reached. A rewind
// event needs a move back to the start: three rewinds in a row after playing count once, and
// rewinds before any play count zero. Playing backwards all the way counts as a rewind too, but
// Restart does not. In "turnBackMidway" the bar climbs for 0.75 s to 1.5 and falls for 0.25 s to
// 1.0, touching neither end, so both counters stay 0.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenAnimationSequence,
    ::testing::Values(
        SequenceCase{"forward", {{Op::PlayForward, 1.1}}, 2.0f, 1, 0},
        SequenceCase{"forwardRewindForward", {{Op::PlayForward, 1.1}, {Op::Rewind, 0.5}, {Op::PlayForward, 1.1}}, 2.0f, 2, 1},
        SequenceCase{"rewindMidwayThenForward", {{Op::PlayForward, 0.5}, {Op::Rewind, 0.5}, {Op::PlayForward, 0.5}}, 1.0f, 0, 1},
        SequenceCase{"rewoundThreeTimesAfterPlaying",
                     {{Op::PlayForward, 1.1}, {Op::Rewind, 0.0}, {Op::Rewind, 0.0}, {Op::Rewind, 0.2}, {Op::PlayForward, 1.1}},
                     2.0f, 2, 1},
        SequenceCase{"rewoundThreeTimesBeforePlaying",
                     {{Op::Rewind, 0.1}, {Op::Rewind, 0.1}, {Op::Rewind, 0.1}, {Op::PlayForward, 1.1}}, 2.0f, 1, 0},
        SequenceCase{"threeRoundTrips",
                     {{Op::PlayForward, 1.1}, {Op::Rewind, 0.1}, {Op::PlayForward, 1.1}, {Op::Rewind, 0.1},
                      {Op::PlayForward, 1.1}, {Op::Rewind, 0.1}},
                     0.0f, 3, 3},
        SequenceCase{"backwardsHalfway", {{Op::PlayForward, 1.1}, {Op::PlayBackwards, 0.5}}, 1.0f, 1, 0},
        SequenceCase{"backwardsToTheStart", {{Op::PlayForward, 1.1}, {Op::PlayBackwards, 1.1}}, 0.0f, 1, 1},
        SequenceCase{"backwardsThenForwardAgain",
                     {{Op::PlayForward, 1.1}, {Op::PlayBackwards, 1.1}, {Op::PlayForward, 1.1}}, 2.0f, 2, 1},
        SequenceCase{"turnBackMidway", {{Op::PlayForward, 0.75}, {Op::PlayBackwards, 0.25}}, 1.0f, 0, 0},
        SequenceCase{"backwardsAtTheStartStays", {{Op::PlayBackwards, 1.0}}, 0.0f, 0, 0},
        SequenceCase{"forwardWhenCompleteStays", {{Op::PlayForward, 1.1}, {Op::PlayForward, 1.0}}, 2.0f, 1, 0},
        SequenceCase{"restartMidway", {{Op::PlayForward, 0.5}, {Op::Restart, 0.25}}, 0.5f, 0, 0},
        SequenceCase{"restartAfterComplete", {{Op::PlayForward, 1.1}, {Op::Restart, 1.1}}, 2.0f, 2, 0},
        SequenceCase{"pauseHoldsThenPlayGoesOn", {{Op::PlayForward, 0.5}, {Op::Pause, 2.0}, {Op::Play, 0.25}}, 1.5f, 0, 0},
        SequenceCase{"completeJumpsToTheEnd", {{Op::Complete, 0.1}}, 2.0f, 1, 0},
        SequenceCase{"rewindAfterComplete", {{Op::Complete, 0.1}, {Op::Rewind, 0.5}}, 0.0f, 1, 1}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

TEST_F(TweenAnimationTest, AutoPlayStartsOnTheFirstFrameAfterItsDelay)
{
    TweenAnimationSettings s = Slide();
    s.autoPlay = true;
    s.delay = 0.5f;
    MakeBar(s);
    // This first half second is used up by the delay. The next 0.5 s brings the bar halfway, to
    // 1.0, and the last 0.6 s carries it past the end.
    Seconds(0.5);
    EXPECT_NEAR(height(), 0.0f, 0.05f);
    Seconds(0.5);
    EXPECT_NEAR(height(), 1.0f, 0.05f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(height(), 2.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenAnimationTest, AutoPlayOffStaysStill)
{
    TweenAnimation* anim = MakeBar();
    Seconds(2.0);
    EXPECT_EQ(height(), 0.0f);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(TweenAnimationTest, RewindRestoresTheStartTakenAtFirstPlay)
{
    TweenAnimation* anim = MakeBar();
    bar->transform()->set_localPosition({0, 5, 0});  // set after building, before playing
    anim->PlayForward();
    Seconds(1.1);
    EXPECT_FLOAT_EQ(height(), 2.0f);
    anim->Rewind();
    // The tween ran down from 5 to the absolute end value 2, and Rewind puts the 5 back at once,
    // without a frame passing.
    EXPECT_FLOAT_EQ(height(), 5.0f);
}

TEST_F(TweenAnimationTest, DoorSwingsOpenAndRewindsShut)
{
    TweenAnimation* door = MakeBar({.type = TweenAnimationType::LocalRotate, .endValue = {0, 100, 0}, .duration = 0.5f,
                                    .autoPlay = false});
    bar->transform()->set_localRotation(Quaternion::Euler(0, 10, 0));
    // Repeating the round shows that the start captured at the first play, 10 degrees, is neither
    // lost nor replaced by the open position, and that each round adds one completion and one
    // rewind.
    for (int round = 0; round < 3; ++round) {
        door->PlayForward();
        Seconds(0.6);
        EXPECT_LT(Quaternion::Angle(bar->transform()->localRotation(), Quaternion::Euler(0, 100, 0)), 0.01f);
        door->Rewind();
        EXPECT_LT(Quaternion::Angle(bar->transform()->localRotation(), Quaternion::Euler(0, 10, 0)), 0.01f);
    }
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(rewinds, 3);
}

TEST_F(TweenAnimationTest, SpinningWheelPausesRestartsAndRewinds)
{
    TweenAnimation* wheel = MakeBar({.type = TweenAnimationType::LocalRotate, .endValue = {360, 0, 0}, .duration = 1.0f,
                                     .ease = Ease::Linear, .loops = -1, .rotateMode = RotateMode::Beyond360,
                                     .relative = true, .autoPlay = true});
    auto spin = [&] { return Quaternion::Angle(bar->transform()->localRotation(), Quaternion::identity()); };
    // At one turn per second, 1.25 s is a full turn plus 90 degrees, and the full turn leaves no
    // trace in the orientation.
    Seconds(1.25);
    EXPECT_NEAR(spin(), 90.0f, 1.0f);
    EXPECT_TRUE(wheel->isPlaying());
    wheel->Pause();
    Seconds(1.0);
    EXPECT_NEAR(spin(), 90.0f, 1.0f);
    wheel->Restart();
    // Restart returns to the start orientation at once and then plays on, even though the tween
    // was paused; Rewind below returns there too but leaves it stopped.
    EXPECT_NEAR(spin(), 0.0f, 0.01f);
    Seconds(0.5);
    EXPECT_NEAR(spin(), 180.0f, 1.0f);
    wheel->Rewind();
    EXPECT_NEAR(spin(), 0.0f, 0.01f);
    EXPECT_FALSE(wheel->isPlaying());
    Seconds(1.0);
    EXPECT_NEAR(spin(), 0.0f, 0.01f);
    // An endless tween has no last cycle, so neither its finished turns nor the rewind count as a
    // completion.
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenAnimationTest, DisablingPausesAndEnablingGoesOn)
{
    TweenAnimation* anim = MakeBar();
    anim->PlayForward();
    Seconds(0.5);
    anim->set_enabled(false);
    Seconds(1.0);
    EXPECT_NEAR(height(), 1.0f, 0.02f);
    // Enabling resumes from where disabling stopped: 0.5 s played before and 0.25 s after make
    // 0.75 s, a height of 1.5. The second spent disabled does not count.
    anim->set_enabled(true);
    Seconds(0.25);
    EXPECT_NEAR(height(), 1.5f, 0.02f);
    anim->Pause();
    anim->set_enabled(false);
    anim->set_enabled(true);
    Seconds(1.0);
    EXPECT_NEAR(height(), 1.5f, 0.02f) << "a tween paused before disabling stays paused";
}

TEST_F(TweenAnimationTest, DestroyedComponentTakesItsTweenAlong)
{
    TweenAnimation* anim = MakeBar();
    anim->PlayForward();
    Seconds(0.5);
    // Destroys the component but not the bar, so the height can still be read; it must stay at the
    // 1.0 reached after half a second.
    Object::DestroyImmediate(anim);
    Seconds(1.0);
    EXPECT_NEAR(height(), 1.0f, 0.02f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(engine().GetSystem<TweenSystem>().activeCount(), 0);
}

TEST_F(TweenAnimationTest, AnimatesAnotherTargetOrAFloat)
{
    auto* lid = GameObject::Create("Lid")->transform();
    TweenAnimationSettings s = Slide();
    s.type = TweenAnimationType::Scale;
    s.endValue = {3, 3, 3};
    // The component sits on the bar but scales the lid, so the bar's own scale must still be one
    // at the end.
    s.target = lid;
    TweenAnimation* grow = MakeBar(s);
    float alpha = 1.0f;
    auto* fader = GameObject::Create("Fader")->AddComponent<TweenAnimation>();
    // The accessors hold alpha by reference, so it has to outlive the fader's playing. The start
    // value, 1.0, is read through getFloat and is what playing backwards returns to.
    fader->set_settings({.type = TweenAnimationType::Float, .duration = 0.5f, .ease = Ease::Linear, .autoPlay = false,
                         .endFloat = 0.0f, .getFloat = [&] { return alpha; }, .setFloat = [&](float v) { alpha = v; }});
    grow->PlayForward();
    fader->PlayForward();
    Seconds(0.25);
    EXPECT_NEAR(alpha, 0.5f, 0.02f);
    Seconds(1.0);
    EXPECT_EQ(lid->localScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(bar->transform()->localScale(), Vector3::one());
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    // The fader finished long ago, yet it can still be played backwards: a tween owned by the
    // component stays usable after completing.
    fader->PlayBackwards();
    Seconds(0.6);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
}

TEST_F(TweenAnimationTest, NewSettingsTakeEffectOnTheNextOperation)
{
    TweenAnimation* anim = MakeBar();
    anim->PlayForward();
    Seconds(0.5);
    TweenAnimationSettings s = Slide();
    s.endValue = {0, -2, 0};
    // Changing the settings stops the running tween where it is. The bar holds at 1.0 through the
    // next half second, in which the old tween would have reached 2.0, and the new end value
    // counts from the next PlayForward.
    anim->set_settings(s);
    Seconds(0.5);
    EXPECT_NEAR(height(), 1.0f, 0.02f);
    anim->PlayForward();
    Seconds(1.1);
    EXPECT_FLOAT_EQ(height(), -2.0f);
}

TEST_F(TweenAnimationTest, UnscaledTimeRunsWhileTheGameIsStopped)
{
    TweenAnimationSettings s = Slide();
    s.unscaledTime = true;
    TweenAnimation* anim = MakeBar(s);
    // Scaled time now stands still, so the bar can reach the end within these 1.1 s only by
    // following the unscaled clock.
    Time::set_timeScale(0.0f);
    anim->PlayForward();
    Seconds(1.1);
    EXPECT_FLOAT_EQ(height(), 2.0f);
}

TEST_F(TweenAnimationTest, AuthoredInASceneItPlaysOnceTheSceneRuns)
{
    LoadScene("Yard", [this] {
        TweenAnimationSettings s = Slide();
        s.autoPlay = true;
        MakeBar(s);
    });
    // Loading the scene has built the bar, but no frame has run yet, so auto-play has not moved
    // it.
    EXPECT_EQ(height(), 0.0f);
    Seconds(0.25);  // the scene's first frame starts the tween and advances it
    EXPECT_NEAR(height(), 0.5f, 0.02f);
    Seconds(0.85);
    EXPECT_EQ(completes, 1);
}

}  // namespace
