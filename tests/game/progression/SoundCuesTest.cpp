// The scene's effect loops and cues: when they sound, and at what volume.
#include <gtest/gtest.h>

#include "core/ProgressKeys.h"
#include "game/progression/EffectsVolume.h"
#include "game/progression/FootstepSounds.h"
#include "game/progression/LoopedSound.h"
#include "game/progression/SoundCue.h"
#include "platform/anim/AudioClip.h"
#include "platform/anim/AudioSystem.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Gives each test a short clip and counts what the audio system played frame by frame. Voices are
// matched by clip pointer, so the cue under test must be given this very object.
class SoundCues : public testing_support::EngineTest {
protected:
    std::shared_ptr<const AudioClip> clip = AudioClip::Tone("Blip", 440.0f, 0.05f);
    Ref<GameObject> panel, storm;

    // How many voices of `clip` started during the frames run.
    int Starts(int frames)
    {
        // A voice that lasts several frames shows up in each of them, but only its first segment
        // has start 0.0. Counting those alone gives one per sound started, even when voices
        // overlap.
        int starts = 0;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            for (const AudioSegment& s : engine().GetSystem<AudioSystem>().lastFrame())
                if (s.clip == clip && s.start == 0.0) ++starts;
        }
        return starts;
    }
    float LastGain()
    {
        // Returns -1 when nothing played in the last frame, a value no expected gain can equal.
        // Otherwise it is the gain of the last segment, whatever its clip.
        const auto& played = engine().GetSystem<AudioSystem>().lastFrame();
        return played.empty() ? -1.0f : played.back().gain;
    }
};

TEST_F(SoundCues, TheEffectsGainIsTheSavedVolumeAndSilentWhileMuted)
{
    struct Case {
        bool saved;
        float volume;
        int mute;
        float gain;
    };
    // With nothing saved the gain is full, while a saved 0 stays 0 and is not taken for a missing
    // value. Mute wins over the volume: 0.8 with mute 1 gives 0.
    const Case cases[] = {{false, 0, 0, 1.0f}, {true, 0.4f, 0, 0.4f}, {true, 0.0f, 0, 0.0f}, {true, 0.8f, 1, 0.0f}};
    for (const Case& c : cases) {
        // Clears the previous case's keys; the unsaved case relies on the volume key being absent.
        PlayerPrefs::DeleteAll();
        if (c.saved) PlayerPrefs::SetFloat(ProgressKeys::SfxVolume, c.volume);
        PlayerPrefs::SetInt(ProgressKeys::MuteSFX, c.mute);
        EXPECT_FLOAT_EQ(EffectsVolume::Gain(), c.gain) << c.volume << " mute " << c.mute;
    }
}

TEST_F(SoundCues, StepsSoundOncePerStrideAndNotForATeleport)
{
    LoadScene("Steps", [this] {
        GameObject* walker = GameObject::Create("Walker");
        auto* steps = walker->AddComponent<FootstepSounds>();
        steps->source = walker->AddComponent<AudioSource>();
        steps->steps = {clip};
        steps->stride = 1.0f;
    });
    Transform* walker = GameObject::Find("Walker")->transform();
    Frames(1);
    int starts = 0;
    for (int i = 0; i < 45; ++i) {  // 0.1 m a frame: four and a half metres
        walker->set_position(walker->position() + Vector3{0.1f, 0.0f, 0.0f});
        starts += Starts(1);
    }
    // 4.5 m at a stride of 1 m gives four steps. The half stride left over keeps float rounding
    // away from the boundary of a fifth.
    EXPECT_EQ(starts, 4);
    // Both moves happen before the next frame, so the component meets them as one jump from about
    // (4.5, 0, 0) to (100, 5, 100).
    walker->set_position({100, 0, 100});
    walker->set_position(walker->position() + Vector3{0, 5, 0});
    EXPECT_EQ(Starts(3), 0) << "a jump across the map is no step";
}

TEST_F(SoundCues, AMovementCueSoundsWhenThePartStartsMovingNotWhileItMoves)
{
    LoadScene("Arm", [this] {
        GameObject* arm = GameObject::Create("Arm");
        // The cue and its source sit on a separate object, so the motion must be read from the
        // watched transform and not from the cue's own.
        GameObject* ear = GameObject::Create("ArmSound");
        auto* cue = ear->AddComponent<SoundCue>();
        cue->source = ear->AddComponent<AudioSource>();
        cue->clip = clip;
        cue->when = SoundCue::When::StartsMoving;
        cue->watched = arm->transform();
    });
    Transform* arm = GameObject::Find("Arm")->transform();
    EXPECT_EQ(Starts(5), 0) << "resting";
    int starts = 0;
    for (int i = 1; i <= 30; ++i) {
        // The loop starts at 1 so that the very first frame already turns the arm, by 2 degrees;
        // it ends at 60.
        arm->set_localRotation(Quaternion::Euler(0, 0, 2.0f * i));
        starts += Starts(1);
    }
    EXPECT_EQ(starts, 1) << "one swing, one sound";
    EXPECT_EQ(Starts(5), 0) << "resting again";
    // The five resting frames ended the first movement, so this single turn back from 60 degrees
    // counts as a new start.
    arm->set_localRotation(Quaternion::Euler(0, 0, 0));
    EXPECT_EQ(Starts(1), 1) << "the swing back";
}

TEST_F(SoundCues, CuesOnEnableAndOnARhythmPlayAtTheEffectsVolume)
{
    PlayerPrefs::SetFloat(ProgressKeys::SfxVolume, 0.5f);
    LoadScene("Panels", [this] {
        panel = GameObject::Create("Panel");
        // No trigger is set here: the default one sounds when the object is enabled.
        auto* sting = panel->AddComponent<SoundCue>();
        sting->source = panel->AddComponent<AudioSource>();
        sting->clip = clip;
        // Kept inactive during loading, so the sound counted later comes from the test's own
        // SetActive.
        panel->SetActive(false);
        storm = GameObject::Create("Storm");
        auto* thunder = storm->AddComponent<SoundCue>();
        thunder->source = storm->AddComponent<AudioSource>();
        thunder->clip = clip;
        thunder->when = SoundCue::When::Every;
        // The intervals are used in turn and then start over: claps fall at 1 s, 3 s and 4 s, and
        // the next would come at 6 s, well after the 4.2 s that are run.
        thunder->intervals = {1.0f, 2.0f};
        storm->SetActive(false);
    });
    ASSERT_TRUE(panel);
    panel->SetActive(true);
    EXPECT_EQ(Starts(1), 1);
    EXPECT_FLOAT_EQ(LastGain(), 0.5f);
    panel->SetActive(false);

    storm->SetActive(true);
    // At 1 s, then 2 s later, then 1 s later: three claps in 4.2 s.
    EXPECT_EQ(Starts(252), 3);
}

TEST_F(SoundCues, ALoopFollowsTheVolumeSettingAndStopsWithItsObject)
{
    PlayerPrefs::SetFloat(ProgressKeys::SfxVolume, 1.0f);
    // The pitch callback keeps a reference to this local and reads it while frames run, so a later
    // change reaches the source without touching the component.
    float revs = 1.0f;
    LoadScene("Engine", [&revs] {
        GameObject* car = GameObject::Create("Car");
        auto* loop = car->AddComponent<LoopedSound>();
        loop->source = car->AddComponent<AudioSource>();
        loop->clip = AudioClip::Tone("Hum", 100.0f, 1.0f);
        // Scales the saved volume: 1.0 times 0.5 gives the 0.5 expected below, and muting brings
        // the product to 0.
        loop->level = 0.5f;
        loop->pitch = [&revs] { return revs; };
    });
    GameObject* car = GameObject::Find("Car");
    auto* source = car->GetComponent<AudioSource>();
    Frames(2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    revs = 1.8f;
    PlayerPrefs::SetInt(ProgressKeys::MuteSFX, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(source->pitch(), 1.8f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f) << "muted effects mute the loop";
    car->SetActive(false);
    // Checked without running a frame, so the loop must stop as part of the deactivation.
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
