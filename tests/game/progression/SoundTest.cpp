/*
 * Tests SoundManager with one music source, one effects source, their volume sliders and, on
 * request, the mute toggles. Build wires a whole scene from Options, and Load runs it as a new
 * scene, replacing the fixture's references. Volumes and mutes live in PlayerPrefs, where MuteSFX
 * and MainmusicState hold 1 for a muted source, so a test can save values before Load or call Load
 * twice to see them restored.
 */
#include <gtest/gtest.h>

#include "game/progression/ProgressionBindings.h"
#include "game/progression/SoundManager.h"
#include "platform/anim/AudioClip.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Each clip lasts 30 s, longer than any wait in these tests, so a source that is not playing was
// stopped or paused and did not simply run out.
std::vector<std::shared_ptr<const AudioClip>> Clips(const char* prefix, int n)
{
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (int i = 0; i < n; ++i) clips.push_back(AudioClip::Tone(prefix + std::to_string(i), 220.0f + 10 * i, 30.0f));
    return clips;
}

// A settings screen with the two sources; the scene sets both volumes to 0.7.
class Sound : public testing_support::EngineTest {
protected:
    // By default the effects source has a clip, the settings are not bound and there is one
    // manager; a test names only what it changes.
    struct Options {
        bool sfxClip = true;
        bool bindSettings = false;
        bool duplicate = false;
    };

    void Load(Options o) { LoadScene("Sound", [this, o] { Build(o); }); }
    void Load() { Load(Options{}); }

    void Build(const Options& o)
    {
        GameObject* root = GameObject::Create("Sound");
        music = GameObject::Create("Music", root->transform())->AddComponent<AudioSource>();
        effects = GameObject::Create("Effects", root->transform())->AddComponent<AudioSource>();
        // 0.7 differs from the first-start volume and from each saved volume in the table, so a
        // source the manager failed to set would be noticed.
        music->set_volume(0.7f);
        effects->set_volume(0.7f);
        effects->set_loop(true);
        musicClips = Clips("music", 2);
        // Nine clips make 8 the last valid index; the tests use it for the end of the list and 42
        // for an index beyond it.
        effectClips = Clips("sfx", 9);
        // Without this clip the source is empty although the manager still has its list, which is
        // the case where a mute is not saved.
        if (o.sfxClip) effects->set_clip(effectClips[0]);
        musicSlider = GameObject::Create("MusicSlider", root->transform())->AddComponent<Slider>();
        effectSlider = GameObject::Create("SfxSlider", root->transform())->AddComponent<Slider>();
        manager = root->AddComponent<SoundManager>();
        manager->mainMusic = music;
        manager->sfxMusic = effects;
        manager->mainMusicClip = musicClips;
        manager->sfxClip = effectClips;
        manager->mainMusicSlider = musicSlider;
        manager->SfxSoundSlider = effectSlider;
        if (o.bindSettings) {
            muteMusic = GameObject::Create("MuteMusic", root->transform())->AddComponent<Toggle>();
            muteEffects = GameObject::Create("MuteSfx", root->transform())->AddComponent<Toggle>();
            // Bound only after the manager has its sources and sliders, since the binding receives
            // the manager as it stands.
            ProgressionBindings::BindSoundSettings(manager, *musicSlider, *effectSlider, *muteMusic, *muteEffects);
        }
        if (o.duplicate) {
            GameObject* other = GameObject::Create("SecondSound");
            // The second manager gets its own object and only music, so its removal can be seen
            // through duplicateObject without touching the first scene tree.
            auto* second = other->AddComponent<SoundManager>();
            auto* otherMusic = other->AddComponent<AudioSource>();
            second->mainMusic = otherMusic;
            second->mainMusicClip = musicClips;
            duplicateObject = other;
            duplicateMusic = otherMusic;
        }
    }

    // Each Build points these at the new scene's objects. A Ref tests false once its object is
    // gone, which the duplicate test relies on.
    Ref<SoundManager> manager;
    Ref<AudioSource> music, effects, duplicateMusic;
    Ref<Slider> musicSlider, effectSlider;
    Ref<Toggle> muteMusic, muteEffects;
    Ref<GameObject> duplicateObject;
    std::vector<std::shared_ptr<const AudioClip>> musicClips, effectClips;
};

TEST_F(Sound, FirstStartSavesFullVolumesAndShowsThem)
{
    Load();
    // No frame is run after Load, so the manager must have saved and applied the volumes by the
    // time loading returns.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SfxVolume"), 1.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MainMusicVolume"), 1.0f);
    EXPECT_FLOAT_EQ(effects->volume(), 1.0f);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    EXPECT_FLOAT_EQ(effectSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(musicSlider->value(), 1.0f);
    EXPECT_EQ(music->clip(), musicClips[0]);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(SoundManager::instance.get(), manager.get());
}

struct SavedVolumeCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    float saved;
    float volume;  // what the source plays at
};

class SavedVolumes : public Sound, public ::testing::WithParamInterface<SavedVolumeCase> {};

TEST_P(SavedVolumes, AreRestoredIncludingASavedZero)
{
    const SavedVolumeCase& c = GetParam();
    // Saved before Load because the manager restores volumes while the scene loads.
    PlayerPrefs::SetFloat("SfxVolume", c.saved);
    PlayerPrefs::SetFloat("MainMusicVolume", c.saved);
    Load();
    EXPECT_FLOAT_EQ(effects->volume(), c.volume);
    EXPECT_FLOAT_EQ(music->volume(), c.volume);
    // The slider must agree with the source, and filling it in must not change the saved number.
    EXPECT_FLOAT_EQ(effectSlider->value(), c.saved);
    EXPECT_FLOAT_EQ(musicSlider->value(), c.saved);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SfxVolume"), c.saved);
}

// The zero row matters most: an absent key means full volume, as the first-start test shows, so a
// stored 0 has to be told apart from a missing one.
INSTANTIATE_TEST_SUITE_P(Table, SavedVolumes,
                         ::testing::Values(SavedVolumeCase{"Saved04", 0.4f, 0.4f},
                                           SavedVolumeCase{"SavedFull", 1.0f, 1.0f},
                                           SavedVolumeCase{"SavedZeroIsSilence", 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sound, AMuteChosenInOneSceneHoldsInTheNext)
{
    Load({.bindSettings = true});
    Frames(1);
    muteEffects->set_isOn(true);
    muteMusic->set_isOn(true);
    // The second scene has new toggles, initially untouched by the test, so their state must come
    // from the saved mutes.
    Load({.bindSettings = true});
    Frames(1);
    EXPECT_TRUE(muteEffects->isOn()) << "the settings show the saved mute";
    EXPECT_TRUE(muteMusic->isOn());
    EXPECT_EQ(PlayerPrefs::GetInt("MuteSFX"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("MainmusicState"), 1);
    EXPECT_FALSE(effects->isPlaying());
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(Sound, AMutedSourceStaysSilentWhateverAsksItToPlayUntilUnmuted)
{
    PlayerPrefs::SetInt("MuteSFX", 1);
    PlayerPrefs::SetInt("MainmusicState", 1);
    Load();
    Frames(1);
    // From here each call that might start a source is tried while both are muted, including a
    // change of track and the end of a music break.
    manager->PlaySpecificSfx(8);
    manager->SetSfxVolume(0.5f);
    manager->PlayMusic();
    manager->changemusicRuntime(1);
    manager->SetMusicVolume(0.5f);
    manager->MusicPlayStop(1.0f);
    // Runs past the 1 s break, so the resume at its end is also shown to respect the mute.
    Seconds(1.5);
    EXPECT_FALSE(effects->isPlaying());
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FLOAT_EQ(effects->volume(), 0.5f) << "the volume is still set";

    // Lifting the mute starts both sources at once, without another play call.
    manager->MuteSfxBool(false);
    manager->MuteMusicBool(false);
    EXPECT_TRUE(effects->isPlaying());
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(Sound, WithoutASavedMuteBothPlay)
{
    Load();
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("MuteSFX"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("MainmusicState"), 0);
    EXPECT_TRUE(effects->isPlaying());
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(Sound, MutingASourceWithoutAClipWritesNothing)
{
    Load({.sfxClip = false});
    Frames(1);
    // Loading alone writes no effects mute for an empty source. The music key checked at the end
    // is the contrast: loading does write that one, though nobody muted the music.
    EXPECT_FALSE(PlayerPrefs::HasKey("MuteSFX"));
    manager->MuteSfxBool(true);
    manager->MuteSfxBool(false);
    EXPECT_FALSE(PlayerPrefs::HasKey("MuteSFX"));
    EXPECT_TRUE(PlayerPrefs::HasKey("MainmusicState")) << "the music source has its clip";
}

TEST_F(Sound, MutesStopAndSaveAndUnmutesPlayAgain)
{
    Load();
    Frames(1);
    manager->MuteMusicBool(true);
    manager->MuteSfxBool(true);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(effects->isPlaying());
    EXPECT_EQ(PlayerPrefs::GetInt("MainmusicState"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("MuteSFX"), 1);
    // Unmuting both restarts the source and saves 0, so the next scene would start with music.
    manager->MuteMusicBool(false);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(PlayerPrefs::GetInt("MainmusicState"), 0);
}

TEST_F(Sound, TheSettingsScreenDrivesVolumesAndMutes)
{
    Load({.bindSettings = true});
    Frames(1);
    // Setting a slider from code raises its change event, so the volume and the saved value are
    // checked without running a frame.
    musicSlider->set_value(0.25f);
    EXPECT_FLOAT_EQ(music->volume(), 0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MainMusicVolume"), 0.25f);
    effectSlider->set_value(0.5f);
    EXPECT_FLOAT_EQ(effects->volume(), 0.5f);
    muteEffects->set_isOn(true);
    EXPECT_EQ(PlayerPrefs::GetInt("MuteSFX"), 1);
    muteMusic->set_isOn(true);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(Sound, TheMusicBreakPausesForItsTimeThenPlaysOn)
{
    Load();
    Frames(1);
    manager->PlaySpecificSfx(8);
    manager->MusicPlayStop(3.0f);
    EXPECT_EQ(effects->clip(), effectClips[8]);
    EXPECT_TRUE(effects->isPlaying());
    // During the break the music is paused, not stopped, and plays on by itself. The checks at 2.9
    // s and 3.1 s bracket the 3 s asked for.
    EXPECT_TRUE(music->isPaused());
    Seconds(2.9);
    EXPECT_FALSE(music->isPlaying());
    Seconds(0.2);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(Sound, TracksAndEffectsByIndex)
{
    Load();
    Frames(1);
    // Changing the track this way leaves the music silent until PlayMusic; changemusicRuntime
    // below swaps the clip and starts it in one call.
    manager->PlaySpecificMusic(1);
    EXPECT_EQ(music->clip(), musicClips[1]);
    EXPECT_FALSE(music->isPlaying()) << "choosing a track does not start it";
    manager->PlayMusic();
    EXPECT_TRUE(music->isPlaying());
    manager->StopMusic();
    // StopMusic pauses the source, so the check is for isPaused and not only for silence.
    EXPECT_TRUE(music->isPaused());
    manager->changemusicRuntime(0);
    EXPECT_EQ(music->clip(), musicClips[0]);
    EXPECT_TRUE(music->isPlaying());
    // The effects must be silent first, otherwise the check after index 42 could not tell a
    // skipped call from one that played.
    manager->StopSfx();
    EXPECT_FALSE(effects->isPlaying());
    manager->PlaySpecificSfx(42);
    EXPECT_FALSE(effects->isPlaying()) << "an index without a clip is skipped";
}

TEST_F(Sound, ASecondManagerRemovesItselfAndTheFirstStays)
{
    Load({.duplicate = true});
    Frames(1);
    EXPECT_EQ(SoundManager::instance.get(), manager.get());
    // After one frame the second manager's whole object is gone, not just its component.
    EXPECT_FALSE(duplicateObject);
    // Build has replaced manager by now, so the next check compares the instance with the new
    // scene's manager: the earlier one must not block it as a duplicate.
    LoadScene("Sound2", [this] { Build({}); });
    EXPECT_EQ(SoundManager::instance.get(), manager.get()) << "the next scene's manager takes over";
}

}  // namespace
