// The news video of the assets folder, demuxed and decoded, and played with
// its sound.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/AudioClip.h"
#include "platform/anim/AudioSource.h"
#include "platform/anim/VideoClip.h"
#include "platform/anim/VideoFile.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/core/AssetFiles.h"
#include "platform/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr const char* kNews = "video/evening_news.webm";

// Gives null both when the asset cannot be read, without a failure of its own, and when Open
// refuses it, with the reason recorded as a failure. Callers therefore assert on the result before
// they use it.
std::unique_ptr<VideoFile> OpenNews()
{
    auto bytes = AssetFiles::Read(kNews);
    if (!bytes) return nullptr;
    std::string error;
    auto file = VideoFile::Open(std::move(*bytes), error);
    EXPECT_TRUE(file) << error;
    return file;
}

struct Rgb {
    int r, g, b;
};

// The pixel `fromTop` rows below the picture's top edge.
Rgb PixelAt(const std::vector<std::uint8_t>& rgba, int width, int height, int x, int fromTop)
{
    // Rows are stored bottom row first, so a row counted from the top has to be flipped. In the
    // 640 x 360 picture, x 24 and fromTop 20 mean stored row 339, pixel 339 * 640 + 24 = 216984,
    // and byte 867936 at four bytes a pixel.
    const std::size_t i = (static_cast<std::size_t>(height - 1 - fromTop) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

TEST(VideoFile, TheNewsHasItsPictureSizeRateTrueLengthAndSound)
{
    auto news = OpenNews();
    ASSERT_TRUE(news);
    EXPECT_EQ(news->width(), 640);
    EXPECT_EQ(news->height(), 360);
    EXPECT_NEAR(news->frameRate(), 30.0, 1e-6);
    EXPECT_NEAR(news->length(), 15.0, 1e-3) << "the end of the last picture, not the sound's end";
    EXPECT_EQ(news->audioFrequency(), 22050);
    const auto sound = news->TakeAudioSamples();
    // 15 s at 22050 samples a second are 330750 samples; the tolerance of 0.05 s allows about 1100
    // more or fewer.
    EXPECT_NEAR(static_cast<double>(sound.size()) / 22050.0, 15.0, 0.05);
    float peak = 0.0f;
    for (float v : sound) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.2f) << "the voices and the theme are heard";
    EXPECT_TRUE(news->TakeAudioSamples().empty()) << "handed over once";
    EXPECT_EQ(news->decodedPictures(), 0) << "opening decodes no picture";
}

TEST(VideoFile, PicturesDecodeOnRequestUprightAndRewindWhenAskedForAnEarlierOne)
{
    auto news = OpenNews();
    ASSERT_TRUE(news);
    const int w = news->width(), h = news->height();

    const auto* studio = news->Picture(90);  // 3 s: the anchor in the blue studio
    ASSERT_TRUE(studio);
    ASSERT_EQ(studio->size(), static_cast<std::size_t>(w * h * 4));
    // The counter is a running total over the file's life. Picture numbers start at 0, so reaching
    // number 90 decodes 0 to 90, which is 91 pictures.
    EXPECT_EQ(news->decodedPictures(), 91) << "played forward from the start";
    const Rgb logo = PixelAt(*studio, w, h, 24, 20);  // the red EVENING NEWS box, top left
    EXPECT_GT(logo.r, 150);
    EXPECT_LT(logo.g, 80);
    const Rgb wall = PixelAt(*studio, w, h, 60, 200);
    EXPECT_GT(wall.b, wall.r + 30) << "the studio wall is blue";

    const auto* report = news->Picture(240);  // 8 s: the live report at night
    ASSERT_TRUE(report);
    EXPECT_EQ(news->decodedPictures(), 241) << "forward from where it was";
    const Rgb sky = PixelAt(*report, w, h, 100, 80);
    EXPECT_LT(sky.r + sky.g + sky.b, 120) << "the night sky is dark";

    EXPECT_TRUE(news->Picture(240));
    EXPECT_EQ(news->decodedPictures(), 241) << "the same picture is not decoded again";
    ASSERT_TRUE(news->Picture(30));
    // Going back from 240 to 30 decodes 0 to 30 again, and these 31 come on top of the 241 already
    // counted.
    EXPECT_EQ(news->decodedPictures(), 241 + 31) << "an earlier picture rewinds to the start";
    ASSERT_TRUE(news->Picture(100000)) << "past the end holds the last picture";
    // 15 s at 30 pictures a second make 450, numbered 0 to 449. Number 30 was the last one
    // decoded, so running to the end adds 31 to 449, or 419 pictures, and the total is 691.
    EXPECT_EQ(news->decodedPictures(), 241 + 31 + (450 - 31));
}

TEST(VideoFile, WhatHoldsNoVideoStreamIsRefusedWithTheReason)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    auto sound = AssetFiles::Read("sounds/click.ogg");
    ASSERT_TRUE(sound);
    auto news = AssetFiles::Read(kNews);
    ASSERT_TRUE(news);
    // Takes the true start of a video but cuts it off early, so the container begins properly and
    // then breaks off. The asset must hold at least 200 bytes for this range to be valid.
    std::vector<std::uint8_t> head(news->begin(), news->begin() + 200);
    // Each case is copied out of the list, because the elements of a braced list are const and its
    // bytes could not be moved into Open otherwise.
    for (Case c : {Case{"nothing", {}}, Case{"text", {'n', 'o', 't', ' ', 'a', ' ', 'v', 'i', 'd', 'e', 'o'}},
                   Case{"a sound file", *sound}, Case{"the first bytes of a video", head}}) {
        // A fresh string for each case, so that a reason left by the case before cannot satisfy
        // the check below.
        std::string error;
        EXPECT_EQ(VideoFile::Open(std::move(c.bytes), error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// Puts a player and an audio source on one object and ties them together before a clip is set, so
// the test can follow the sound through the player's calls alone.
class VideoWithSound : public testing_support::EngineTest {
protected:
    VideoWithSound()
    {
        frameStep = 0.1;
        GameObject* screen = GameObject::Create("Screen");
        player = screen->AddComponent<VideoPlayer>();
        sound = screen->AddComponent<AudioSource>();
        player->set_targetAudioSource(sound);
    }
    VideoPlayer* player = nullptr;
    AudioSource* sound = nullptr;
};

TEST_F(VideoWithSound, TheSoundTrackStartsPausesMovesAndEndsWithThePicture)
{
    auto clip = VideoClip::LoadAsset("EveningNews", kNews);
    ASSERT_TRUE(clip);
    ASSERT_TRUE(clip->audio());
    EXPECT_NEAR(clip->length(), 15.0, 1e-3);
    EXPECT_EQ(clip->frameCount(), 450u);
    player->set_clip(clip);
    EXPECT_FALSE(sound->isPlaying()) << "nothing plays before Play";

    player->Play();
    EXPECT_EQ(sound->clip(), clip->audio());
    EXPECT_TRUE(sound->isPlaying());
    Seconds(2.0);
    player->Pause();
    EXPECT_TRUE(sound->isPaused());
    // The seek is made while paused, so the sound's time has to move without playback running.
    player->set_time(10.0);
    EXPECT_NEAR(sound->time(), 10.0f, 1e-4) << "a seek moves the sound with the picture";
    player->Play();
    EXPECT_TRUE(sound->isPlaying());
    int ends = 0;
    // The listener keeps a reference to the local counter, so no frame may run once the test body
    // has ended.
    player->loopPointReached.Add([&ends](VideoPlayer&) { ++ends; });
    // From 10.0 s this runs to 15.2 s, just past the clip's 15.0 s, so the end falls inside the
    // span and is counted once.
    Seconds(5.2);
    EXPECT_EQ(ends, 1) << "the end comes from the file's length";
    EXPECT_FALSE(sound->isPlaying()) << "and the sound stops with it";
}

class VideoClipFile : public testing_support::EngineTest {};

TEST_F(VideoClipFile, MissingOrUndecodableFilesGiveNoClip)
{
    // One name that does not exist, one readable file without a video stream, and one path that
    // climbs out of the assets folder. All three give null rather than a clip without pictures.
    for (const char* path : {"video/none.webm", "sounds/click.ogg", "../CMakeLists.txt"})
        EXPECT_EQ(VideoClip::LoadAsset("x", path), nullptr) << path;
}

}  // namespace
