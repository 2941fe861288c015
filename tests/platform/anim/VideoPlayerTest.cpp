/*
 * Checks how a VideoPlayer keeps time, reports its end and reacts to being paused, sought, stopped
 * or disabled. The clips are made in memory from a length, a frame rate and a colour function, so
 * no video is decoded here. The fixture counts the end events and collects the logged warnings,
 * while each test sets a clip, starts it and steps game time with Seconds. Since time moves in
 * fixed steps of 0.05 s, the expected positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/VideoPlayer.h"
#include "platform/anim/VideoSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class VideoFixture : public testing_support::EngineTest {
protected:
    VideoFixture()
    {
        frameStep = 0.05;
        // Keeps warnings only, so that a test can check their exact number without other log lines
        // getting in the way.
        engine().log().AddListener([this](const std::string& text, LogType type) {
            if (type == LogType::Warning) warnings.push_back(text);
        });
        player = GameObject::Create("Screen")->AddComponent<VideoPlayer>();
        player->loopPointReached.Add([this](VideoPlayer& vp) {
            ++ends;
            // The event must hand over the very player that reached its end, which matters to a
            // listener registered with several players.
            EXPECT_EQ(&vp, player);
        });
    }

    VideoPlayer* player = nullptr;
    int ends = 0;
    std::vector<std::string> warnings;
};

// The time to the end is the clip length divided by the speed: 2 s at speed 0.5 take 4 s, and at
// speed 10 they take 0.2 s, which is four frames.
struct PlaybackSpeedCase {
    float speed;
    double endsAfter;  // seconds of game time for a 2 s clip
};

// GoogleTest finds this function by its name and parameter types and prints the speed with a
// failing case, instead of the struct's raw bytes.
void PrintTo(const PlaybackSpeedCase& c, std::ostream* os) { *os << "speed " << c.speed; }

using Video = VideoFixture;

class VideoSpeed : public VideoFixture, public ::testing::WithParamInterface<PlaybackSpeedCase> {};

TEST_P(VideoSpeed, EndReachedFiresOnceWhenTheClipEndsAtThatSpeed)
{
    player->set_clip(VideoClip::Create("News", 2.0));
    player->set_playbackSpeed(GetParam().speed);
    player->Play();
    // Stops one frame short of the end. At speed 10 a frame moves the clip by 0.5 s, so three
    // frames reach 1.5 s and the fourth reaches exactly 2.0 s.
    Seconds(GetParam().endsAfter - frameStep);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(player->isPlaying());
    Seconds(frameStep);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 2.0);
    // More time after the end must not fire the event again, as the player has stopped and holds
    // its last position.
    Seconds(3.0);
    EXPECT_EQ(ends, 1);
}

INSTANTIATE_TEST_SUITE_P(Speeds, VideoSpeed,
                         ::testing::Values(PlaybackSpeedCase{0.5f, 4.0}, PlaybackSpeedCase{1.0f, 2.0}, PlaybackSpeedCase{2.0f, 1.0},
                                           PlaybackSpeedCase{4.0f, 0.5}, PlaybackSpeedCase{10.0f, 0.2}),
                         [](const auto& info) { return "x" + std::to_string(static_cast<int>(info.param.speed * 10)); });

TEST_F(Video, SpeedIsKeptWithinItsRangeAndZeroHoldsTheFrame)
{
    player->set_clip(VideoClip::Create("News", 2.0));
    player->set_playbackSpeed(25.0f);
    // Speeds are clamped to 0 to 10 instead of being refused: 25 becomes 10 and -1 becomes 0.
    EXPECT_FLOAT_EQ(player->playbackSpeed(), 10.0f);
    player->set_playbackSpeed(-1.0f);
    EXPECT_FLOAT_EQ(player->playbackSpeed(), 0.0f);
    player->Play();
    Seconds(5.0);
    EXPECT_EQ(ends, 0);
    // At speed 0 the player still counts as playing; only its time stands still, so the end is
    // never reached.
    EXPECT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
}

TEST_F(Video, EachPlayEndsOnceAndEveryRegistrationIsCalled)
{
    int second = 0;
    player->loopPointReached.Add([&](VideoPlayer&) { ++second; });
    player->set_clip(VideoClip::Create("News", 1.0));
    player->Play();
    Seconds(1.5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(second, 1);
    player->Play();  // after the end: from the start again
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
    // Half a second into the second run no new end may be counted; 0.6 s more passes the 1.0 s
    // mark and brings the second one.
    Seconds(0.5);
    EXPECT_EQ(ends, 1);
    Seconds(0.6);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(second, 2);
}

TEST_F(Video, LoopingClipReportsEveryWrapAndGoesOn)
{
    player->set_clip(VideoClip::Create("Loop", 1.0));
    player->set_isLooping(true);
    player->Play();
    Seconds(2.5);
    // The wraps come at 1.0 s and 2.0 s, each with its own event, and the remaining 0.5 s is the
    // position in the third round.
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.5, 1e-5);
}

TEST_F(Video, PauseSeekAndStopMoveTimeAndFrameAsExpected)
{
    // The colour function turns the frame number into a red value, so the shown frame can be read
    // from the colour. 2 s at 10 frames a second give 20 frames, numbered 0 to 19.
    player->set_clip(VideoClip::Create("Counter", 2.0, 10.0, [](long f) { return Color(f / 20.0f, 0, 0); }));
    EXPECT_EQ(player->frameCount(), 20u);
    player->Play();
    // 0.55 s at 10 frames a second is 5.5, which is cut down to frame 5 with red 5 / 20 = 0.25.
    // Landing in the middle of a frame keeps small rounding errors from changing the number.
    Seconds(0.55);
    EXPECT_EQ(player->frame(), 5);
    EXPECT_NEAR(player->currentFrameColor().r, 0.25f, 1e-6f);

    player->Pause();
    EXPECT_TRUE(player->isPaused());
    EXPECT_FALSE(player->isPlaying());
    Seconds(1.0);
    EXPECT_EQ(player->frame(), 5);
    // Play after a pause goes on from 0.55 s instead of starting over, so 0.1 s more gives 0.65 s
    // and frame 6.
    player->Play();
    Seconds(0.1);
    EXPECT_EQ(player->frame(), 6);

    player->set_frame(12);
    EXPECT_NEAR(player->time(), 1.2, 1e-9);
    // A time past the end is clamped to the length of 2.0 s. That would be frame 20, so the frame
    // number is held at the last valid one, 19.
    player->set_time(99.0);
    EXPECT_DOUBLE_EQ(player->time(), 2.0);
    EXPECT_EQ(player->frame(), 19);

    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
    EXPECT_EQ(player->frame(), 0);
}

TEST_F(Video, GeneratedFramesChangeOverTheClip)
{
    auto clip = VideoClip::Create("Hues", 1.0, 4.0);
    EXPECT_EQ(clip->frameCount(), 4u);
    EXPECT_FALSE(clip->FrameColor(0) == clip->FrameColor(2));
    EXPECT_TRUE(clip->FrameColor(3) == clip->FrameColor(99));  // clamped to the last frame
}

TEST_F(Video, ChangingTheClipStopsThePlayer)
{
    player->set_clip(VideoClip::Create("A", 2.0));
    player->Play();
    Seconds(0.5);
    // Setting another clip during playback stops the player and takes it back to 0, so the new
    // clip needs a Play of its own.
    player->set_clip(VideoClip::Create("B", 2.0));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
}

TEST_F(Video, PlayIsRefusedWithoutAClipOrWhileDisabledAndDisablingStops)
{
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    player->set_clip(VideoClip::Create("A", 2.0));
    player->set_enabled(false);
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    // Each refused Play logs one warning, and the exact count also shows that setting the clip and
    // disabling the idle player logged none.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("no clip"), std::string::npos);
    EXPECT_NE(warnings[1].find("disabled"), std::string::npos);

    player->set_enabled(true);
    player->Play();
    Seconds(0.5);
    // Deactivating the object acts like Stop, not like Pause: the position goes back to 0.
    player->gameObject()->SetActive(false);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
}

TEST_F(Video, GameTimeVideoWaitsWhileTheGameIsPausedUnscaledDoesNot)
{
    auto clip = VideoClip::Create("A", 10.0);
    player->set_clip(clip);
    VideoPlayer* menu = GameObject::Create("Menu")->AddComponent<VideoPlayer>();
    // Both players share one clip but keep their own time, so one can stand still while the other
    // runs.
    menu->set_clip(clip);
    menu->set_timeUpdateMode(VideoTimeUpdateMode::UnscaledGameTime);
    // With a time scale of 0, scaled game time does not advance at all, while unscaled time still
    // moves by the frame step.
    Time::set_timeScale(0.0f);
    player->Play();
    menu->Play();
    Seconds(1.0);
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
    EXPECT_NEAR(menu->time(), 1.0, 1e-5);
}

TEST_F(Video, TheWindowSeesPlayersThatShowAPicture)
{
    auto clip = VideoClip::Create("A", 10.0);
    player->set_clip(clip);
    VideoPlayer* hidden = GameObject::Create("Decoder")->AddComponent<VideoPlayer>();
    hidden->set_clip(clip);
    hidden->set_renderMode(VideoRenderMode::APIOnly);
    auto& system = engine().GetSystem<VideoSystem>();
    // Having a clip is not enough to be listed; a player has to be playing as well.
    EXPECT_TRUE(system.PlayersShowing().empty());
    player->Play();
    hidden->Play();
    // The APIOnly player is running too, but it puts nothing on screen and is left out.
    EXPECT_EQ(system.PlayersShowing(), std::vector<VideoPlayer*>{player});
}

}  // namespace
