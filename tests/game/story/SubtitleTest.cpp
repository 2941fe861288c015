/*
 * Checks how subtitle clips on a timeline reach a text label, both through the track's mixer and
 * through the clips themselves. SetUp binds one label to a track of three clips, and the tests
 * then either jump to a moment with ShowAt or let the director play in real frames. The label's
 * richText flag picks the route: with it on, the mixer writes the label, and with it off, the
 * active clips do. It has to be set before the first evaluation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/story/SubtitleClip.h"
#include "game/story/SubtitleTrack.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// "Halt" on [0, 2) cross-fades into "Papers" on [1.3, 3); after a gap,
// "Thank you" plays on [4, 5) with a half-second fade in.
class SubtitleTest : public testing_support::EngineTest {
protected:
    void SetUp() override
    {
        LoadScene("Subtitles", [this] {
            director = GameObject::Create("Director")->AddComponent<PlayableDirector>();
            label = GameObject::Create("Subtitle")->AddComponent<Text>();
            // The leftover text lets a test tell a label that was left alone from one that was
            // cleared.
            label->set_text("left from before");
        });
        timeline = TimelineAsset::Create("Arrest");
        track = timeline->CreateTrack<SubtitleTrack>();
        AddClip("Halt", 0.0, 2.0);
        // Runs from 1.3 to 3.0 and so overlaps "Halt" for 0.7 s, the length of the cross-fade.
        AddClip("Papers", 1.3, 1.7);
        AddClip("Thank you", 4.0, 1.0).easeInDuration = 0.5;
        director->SetGenericBinding(track.get(), label.get());
    }

    TimelineClip& AddClip(std::string text, double start, double duration)
    {
        auto clip = std::make_shared<SubtitleClip>();
        clip->subtitleText = std::move(text);
        return track->CreateClip(clip, start, duration);
    }

    // Shows the timeline at `t` as the player evaluates it.
    void ShowAt(double t)
    {
        // Manual mode keeps frames from moving the time, so the label shows exactly the moment
        // asked for. Evaluate comes last because it works from the asset and time set above it.
        director->set_timeUpdateMode(DirectorUpdateMode::Manual);
        director->set_playableAsset(timeline);
        director->set_time(t);
        director->Evaluate();
    }

    Ref<PlayableDirector> director;
    Ref<Text> label;
    std::shared_ptr<TimelineAsset> timeline;
    std::shared_ptr<SubtitleTrack> track;
};

// A timeline moment with the text and the label alpha expected there.
struct Moment {
    double time;
    const char* text;
    float opacity;
};

class RichSubtitleTest : public SubtitleTest, public testing::WithParamInterface<Moment> {};

TEST_P(RichSubtitleTest, TheMixerShowsTheLastWeightedClipWithItsWeightAsOpacity)
{
    label->set_richText(true);
    ShowAt(GetParam().time);
    EXPECT_EQ(label->text(), GetParam().text);
    EXPECT_NEAR(label->color().a, GetParam().opacity, 1e-4f);
    EXPECT_EQ(label->color().r, 1.0f);
    EXPECT_EQ(label->color().g, 1.0f);
    EXPECT_EQ(label->color().b, 1.0f);
}

// Weights grow evenly over a fade. At 1.3 + 0.49 = 1.79 "Papers" is 0.49 / 0.7 = 0.7 in, and at
// 4.25 "Thank you" is 0.25 / 0.5 = 0.5 in. At 1.44 "Papers" wins with only 0.2 against 0.8, so
// order decides and not weight.
INSTANTIATE_TEST_SUITE_P(Subtitles, RichSubtitleTest,
                         testing::Values(Moment{0.5, "Halt", 1.0f},
                                         Moment{1.3 + 0.7 * 0.7, "Papers", 0.7f},  // weights 0.3 and 0.7
                                         Moment{1.3 + 0.7 * 0.2, "Papers", 0.2f},  // the later clip wins
                                         Moment{2.5, "Papers", 1.0f},
                                         Moment{3.5, "", 0.0f},  // between clips
                                         Moment{4.25, "Thank you", 0.5f}));

TEST_F(SubtitleTest, OnAPlainLabelEachActiveClipWritesItselfAndTheLaterOneLands)
{
    ShowAt(1.3 + 0.7 * 0.7);
    EXPECT_EQ(label->text(), "Papers");
    EXPECT_NEAR(label->color().a, 0.7f, 1e-4f);
    ShowAt(4.25);
    EXPECT_EQ(label->text(), "Thank you");
    EXPECT_NEAR(label->color().a, 0.5f, 1e-4f);
}

TEST_F(SubtitleTest, ThePlainLabelIsLeftAloneByTheMixerBetweenClips)
{
    // No clip covers 3.5, so none writes, and the mixer clears only rich labels. Compare the empty
    // text expected at this same moment in the rich table.
    ShowAt(3.5);
    EXPECT_EQ(label->text(), "left from before");
    EXPECT_EQ(label->color().a, 1.0f);
}

TEST_F(SubtitleTest, APlayingTimelineFadesItsSubtitlesFrameByFrame)
{
    label->set_richText(true);
    director->Play(timeline);
    Seconds(1.0);
    EXPECT_EQ(label->text(), "Halt");
    EXPECT_EQ(label->color().a, 1.0f);
    // Now at 1.65 s, which is 0.35 s into the 0.7 s overlap, so the alpha should be near 0.5. The
    // window of 0.1 either way allows for whole frames.
    Seconds(0.65);
    EXPECT_EQ(label->text(), "Papers");
    EXPECT_GT(label->color().a, 0.4f);
    EXPECT_LT(label->color().a, 0.6f);
    // At 3.65 s the timeline is in the gap between 3 and 4.
    Seconds(2.0);
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->color().a, 0.0f);
    Seconds(2.0);  // past the end: the last evaluation leaves the label empty
    EXPECT_FALSE(director->playing());
    EXPECT_EQ(label->text(), "");
}

}  // namespace
