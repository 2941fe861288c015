/*
 * Drives one audio source and one listener through frames of 0.1 s and checks both the playback
 * state and the samples mixed for a frame. Frames move the source's time on, and the audio system
 * keeps what sounded in the last frame, which it can mix into a buffer on request. So a mix has to
 * be asked for after a frame has run. The last test covers the clips themselves and needs no
 * engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/AudioListener.h"
#include "platform/anim/AudioSource.h"
#include "platform/anim/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class AudioFixture : public testing_support::EngineTest {
protected:
    // Gives each test a speaker without a clip and a listener on another object, and keeps logged
    // warnings for the tests about refused calls.
    AudioFixture()
    {
        frameStep = 0.1;
        engine().log().AddListener([this](const std::string& text, LogType type) {
            if (type == LogType::Warning) warnings.push_back(text);
        });
        GameObject* go = GameObject::Create("Speaker");
        source = go->AddComponent<AudioSource>();
        listener = GameObject::Create("Ears")->AddComponent<AudioListener>();
    }

    // The frame must run first, because the system mixes the frame that has just ended. At the
    // default frequency, 0.1 s is 2205 samples.
    std::vector<float> MixOneFrame()
    {
        Frames(1);
        return engine().GetSystem<AudioSystem>().MixLastFrame(AudioClip::kDefaultFrequency);
    }

    static float Peak(const std::vector<float>& s)
    {
        float p = 0.0f;
        for (float v : s) p = std::max(p, std::fabs(v));
        return p;
    }

    AudioSource* source = nullptr;
    AudioListener* listener = nullptr;
    std::vector<std::string> warnings;
};

using Audio = AudioFixture;

// One step of a playback script: act is called, advance seconds pass, then the playing flag and
// time are compared.
struct Step {
    const char* what;
    std::function<void(AudioSource&)> act;
    double advance;
    bool playing;
    float time;
};

TEST_F(Audio, SourceStateMachineFollowsPlayPauseStopAndTheClipsEnd)
{
    source->set_clip(AudioClip::Tone("Beep", 440.0f, 1.0f));
    // The steps build on each other, so their order matters. Pause holds 0.5 s, and UnPause goes
    // on from there to 0.7. Play on a playing source starts again from 0, while Play after Pause
    // goes on from 0.1. Another second from 0.2 passes the end of the one-second clip, which stops
    // the source and rewinds it.
    const std::vector<Step> script{
        {"play", [](AudioSource& s) { s.Play(); }, 0.5, true, 0.5f},
        {"pause", [](AudioSource& s) { s.Pause(); }, 0.3, false, 0.5f},
        {"unpause", [](AudioSource& s) { s.UnPause(); }, 0.2, true, 0.7f},
        {"play_again_restarts", [](AudioSource& s) { s.Play(); }, 0.1, true, 0.1f},
        {"play_after_pause_resumes",
         [](AudioSource& s) {
             s.Pause();
             s.Play();
         },
         0.1, true, 0.2f},
        {"end_of_clip_stops", [](AudioSource&) {}, 1.0, false, 0.0f},
        {"stop_rewinds",
         [](AudioSource& s) {
             s.Play();
             s.Stop();
         },
         0.2, false, 0.0f},
        {"seek_then_play", [](AudioSource& s) {
             // A time set on a stopped source is kept by Play, so 0.2 s later it stands at 0.8 and
             // not at 0.2.
             s.set_time(0.6f);
             s.Play();
         },
         0.2, true, 0.8f},
        {"loop_wraps",
         [](AudioSource& s) {
             s.set_loop(true);
             s.Play();
         },
         1.5, true, 0.5f},
    };
    for (const Step& step : script) {
        step.act(*source);
        Seconds(step.advance);
        EXPECT_EQ(source->isPlaying(), step.playing) << step.what;
        EXPECT_NEAR(source->time(), step.time, 1e-4f) << step.what;
    }
}

// With the game's time scale at 0, the source still runs in real time: 0.3 s at pitch 2 is 0.6 s
// of the clip, and 0.2 s more reach its end. A pitch of 9 is cut to 3.
TEST_F(Audio, PitchChangesTheRateAndTheGamesTimeScaleDoesNot)
{
    source->set_clip(AudioClip::Tone("Beep", 440.0f, 1.0f));
    source->set_pitch(2.0f);
    Time::set_timeScale(0.0f);
    source->Play();
    Seconds(0.3);
    EXPECT_NEAR(source->time(), 0.6f, 1e-4f);
    Seconds(0.2);
    EXPECT_FALSE(source->isPlaying());
    source->set_pitch(9.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 3.0f);
}

struct MixCase {
    const char* name;
    float volume;
    bool mute;
    float listenerVolume;
    bool listenerEnabled;
    float expectedPeak;
};

class AudioMix : public AudioFixture, public ::testing::WithParamInterface<MixCase> {};

// The tone's amplitude is 0.5, and the gains of source and listener multiply it, so half of either
// gives a peak of 0.25. A muted source or a disabled listener still yields a buffer of full
// length, filled with silence.
TEST_P(AudioMix, OutputCarriesVolumeMuteAndTheListener)
{
    const MixCase& c = GetParam();
    source->set_clip(AudioClip::Tone("Tone", 441.0f, 2.0f, 0.5f));
    source->set_volume(c.volume);
    source->set_mute(c.mute);
    AudioListener::set_volume(c.listenerVolume);
    listener->set_enabled(c.listenerEnabled);
    source->Play();
    Frames(1);
    std::vector<float> mixed = MixOneFrame();
    EXPECT_EQ(mixed.size(), 2205u);
    EXPECT_NEAR(Peak(mixed), c.expectedPeak, 2e-3f);
    EXPECT_TRUE(source->isPlaying());  // muted or unheard, the source plays on
}

INSTANTIATE_TEST_SUITE_P(Gains, AudioMix,
                         ::testing::Values(MixCase{"full", 1.0f, false, 1.0f, true, 0.5f},
                                           MixCase{"half_volume", 0.5f, false, 1.0f, true, 0.25f},
                                           MixCase{"muted", 1.0f, true, 1.0f, true, 0.0f},
                                           MixCase{"listener_half", 1.0f, false, 0.5f, true, 0.25f},
                                           MixCase{"no_listener", 1.0f, false, 1.0f, false, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Neighbouring noise samples differ, so a mix that starts at the wrong sample shows up, which a
// steady tone could hide. The second frame must go on at sample 2205, where the first ended.
TEST_F(Audio, MixedFrameIsTheClipsSamplesAtTheSourceGain)
{
    auto clip = AudioClip::Noise("Hiss", 1.0f, 0.5f, 7);
    source->set_clip(clip);
    source->set_volume(0.5f);
    source->Play();
    std::vector<float> first = MixOneFrame();
    std::vector<float> second = MixOneFrame();
    ASSERT_EQ(first.size(), 2205u);
    for (size_t k = 0; k < first.size(); k += 97) {
        EXPECT_FLOAT_EQ(first[k], clip->data()[k] * 0.5f) << k;
        EXPECT_NEAR(second[k], clip->data()[k + 2205] * 0.5f, 1e-4f) << k;  // frame times are floats
    }
}

TEST_F(Audio, VolumeIsClampedToTheUnitRange)
{
    source->set_volume(2.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->set_volume(-0.5f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
}

// One-shots play without a clip set and leave clip() null, yet they count for isPlaying: the 0.3 s
// bark is still heard after 0.2 s and over after 0.4 s.
TEST_F(Audio, OneShotsOverlapTheClipAndEndOnTheirOwn)
{
    auto bark = AudioClip::Tone("Bark", 300.0f, 0.3f);
    source->PlayOneShot(bark);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip(), nullptr);
    Seconds(0.2);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.2);
    EXPECT_FALSE(source->isPlaying());

    source->set_clip(AudioClip::Tone("Music", 200.0f, 5.0f));
    source->Play();
    source->PlayOneShot(bark, 0.5f);
    Frames(1);
    // The clip and the one-shot are two separate entries in the frame. Stop ends both, so the next
    // frame has none.
    EXPECT_EQ(engine().GetSystem<AudioSystem>().lastFrame().size(), 2u);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    Frames(1);
    EXPECT_TRUE(engine().GetSystem<AudioSystem>().lastFrame().empty());
}

// A new clip does not take over the old one's playback: the source stops, goes back to 0 and
// leaves the system's list until Play is called.
TEST_F(Audio, ChangingTheClipStopsItAndTheSystemListsPlayingSources)
{
    source->set_clip(AudioClip::Tone("A", 440.0f, 5.0f));
    source->Play();
    Seconds(0.5);
    auto& system = engine().GetSystem<AudioSystem>();
    EXPECT_EQ(system.PlayingSources(), std::vector<AudioSource*>{source});
    source->set_clip(AudioClip::Tone("B", 440.0f, 5.0f));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_TRUE(system.PlayingSources().empty());
}

// Playing with no clip is silently ignored, while playing on a disabled source logs a warning.
TEST_F(Audio, PlayWithoutAClipDoesNothingAndADisabledSourceRefuses)
{
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(warnings.empty());

    source->set_clip(AudioClip::Tone("A", 440.0f, 5.0f));
    source->set_enabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("disabled"), std::string::npos);

    source->set_enabled(true);
    source->Play();
    Seconds(0.5);
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Switching the object off stops the source, and switching it on does not resume it. With
    // playOnAwake set, enabling the component starts the clip.
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());

    source->set_playOnAwake(true);
    source->set_enabled(false);
    source->set_enabled(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(Audio, ListenerPauseHoldsSourcesThatDoNotIgnoreIt)
{
    auto clip = AudioClip::Tone("A", 440.0f, 5.0f);
    source->set_clip(clip);
    AudioSource* ui = GameObject::Create("UiSound")->AddComponent<AudioSource>();
    ui->set_clip(clip);
    ui->set_ignoreListenerPause(true);
    source->Play();
    ui->Play();
    // Both sources are already playing when the pause begins. The held one stays at 0 and needs no
    // new Play afterwards, so half a second later it is at 0.5.
    AudioListener::set_pause(true);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_NEAR(ui->time(), 0.5f, 1e-4f);
    AudioListener::set_pause(false);
    Seconds(0.5);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
}

TEST(AudioClipSynthesis, ClipsHaveTheLengthAndSignalTheyWereMadeWith)
{
    auto tone = AudioClip::Tone("A", 441.0f, 0.5f, 0.8f, Waveform::Square, 8820);
    // 0.5 s at 8820 samples per second is 4410. The square wave reaches its full amplitude, so the
    // peak can be compared with 0.8 directly.
    EXPECT_EQ(tone->samples(), 4410);
    EXPECT_FLOAT_EQ(tone->length(), 0.5f);
    EXPECT_EQ(tone->frequency(), 8820);
    float peak = 0.0f;
    for (float v : tone->data()) peak = std::max(peak, std::fabs(v));
    EXPECT_FLOAT_EQ(peak, 0.8f);
    EXPECT_FLOAT_EQ(tone->SampleAt(-1.0), 0.0f);
    EXPECT_FLOAT_EQ(tone->SampleAt(1.0), 0.0f);
    float a = tone->data()[100], b = tone->data()[101];
    // Between two samples the value is interpolated linearly: position 100.5 is the mean of
    // samples 100 and 101. Times outside the clip give 0.
    EXPECT_FLOAT_EQ(tone->SampleAt(100.5 / 8820.0), (a + b) / 2.0f);

    auto melody = AudioClip::Melody("Tune", {{440.0f, 0.25f}, {0.0f, 0.25f}, {660.0f, 0.5f}});
    EXPECT_FLOAT_EQ(melody->length(), 1.0f);
    // The rest lasts from 0.25 to 0.5 s, and 3/8 s is its middle.
    EXPECT_FLOAT_EQ(melody->data()[AudioClip::kDefaultFrequency * 3 / 8], 0.0f);  // inside the rest

    auto n1 = AudioClip::Noise("N", 0.1f, 0.5f, 1);
    auto n2 = AudioClip::Noise("N", 0.1f, 0.5f, 1);
    auto n3 = AudioClip::Noise("N", 0.1f, 0.5f, 2);
    // The last argument seeds the noise: the same seed gives the same samples, another seed
    // different ones.
    EXPECT_EQ(n1->data(), n2->data());
    EXPECT_NE(n1->data(), n3->data());

    std::vector<float> out(10);
    // Ten samples from 4400 end exactly at the clip's 4410; an offset of 4410 has nothing left to
    // read and is refused.
    EXPECT_TRUE(tone->GetData(out, 4400));
    EXPECT_FLOAT_EQ(out[0], tone->data()[4400]);
    EXPECT_FALSE(tone->GetData(out, 4410));
}

}  // namespace
