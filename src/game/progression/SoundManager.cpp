/*
 * Controls the music and effects sources, with volumes and mutes held in the saved preferences.
 * Awake claims the shared instance, restores the volumes and sets the sliders; Start then applies
 * the saved mutes. Volume changes go through ApplyVolume and mute switches through ApplyMute.
 * Other playback goes through PlayUnlessMuted, which reads the saved mute on each request, so the
 * preferences and not the sources decide whether a sound may start.
 */
#include "game/progression/SoundManager.h"

#include "core/FloatText.h"
#include "core/ProgressKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

namespace {
// Gives null for an index outside the list, which callers treat as "leave the source as it is".
std::shared_ptr<const AudioClip> ClipAt(const std::vector<std::shared_ptr<const AudioClip>>& clips, int index)
{
    if (index < 0 || index >= static_cast<int>(clips.size())) return nullptr;
    return clips[static_cast<size_t>(index)];
}

// A volume never saved starts at full; a saved 0 is a volume like any other.
template <class SetVolume>
void RestoreVolume(const char* key, SetVolume set)
{
    set(PlayerPrefs::HasKey(key) ? PlayerPrefs::GetFloat(key) : 1.0f);
}

// A mute that was never saved reads as 0, so sources start unmuted.
bool Muted(const char* muteKey) { return PlayerPrefs::GetInt(muteKey) == 1; }

// A muted source stays silent whatever asks it to play, until it is unmuted.
void PlayUnlessMuted(AudioSource* source, const char* muteKey)
{
    if (source && !Muted(muteKey)) source->Play();
}

// A volume the settings gave: logged and saved, and the source plays at it
// unless muted.
void ApplyVolume(const std::string& logLine, float volume, const char* volumeKey, AudioSource* source, const char* muteKey)
{
    Debug::Log(logLine);
    // Saved before the source is checked, so the setting is kept even in a scene without that
    // source.
    PlayerPrefs::SetFloat(volumeKey, volume);
    if (!source) return;
    source->set_volume(PlayerPrefs::GetFloat(volumeKey));
    PlayUnlessMuted(source, muteKey);
}

// A mute switch stops or plays the source and is saved; a source without a
// clip is left alone and the switch unsaved.
void ApplyMute(bool mute, AudioSource* source, const char* muteKey)
{
    if (!source || !source->clip()) return;
    // Calls Play directly: the saved mute is updated only below, so PlayUnlessMuted would still
    // see the old value and refuse to unmute.
    if (mute)
        source->Stop();
    else
        source->Play();
    PlayerPrefs::SetInt(muteKey, mute ? 1 : 0);
}
}  // namespace

// The first live manager keeps the instance; a later one destroys its whole game object and
// touches neither sources nor preferences.
void SoundManager::Awake()
{
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        // Tells Start to do nothing should it still run on the duplicate after the Destroy call.
        removed_ = true;
        Object::Destroy(gameObject());
        return;
    }

    PlayUnlessMuted(sfxMusic.get(), ProgressKeys::MuteSFX);
    RestoreVolume(ProgressKeys::SfxVolume, [this](float v) { SetSfxVolume(v); });

    if (mainMusic) {
        // The first track is the default; with an empty list the source keeps the clip set in the
        // scene.
        if (auto first = ClipAt(mainMusicClip, 0)) mainMusic->set_clip(first);
        PlayUnlessMuted(mainMusic.get(), ProgressKeys::MainmusicState);
    }
    RestoreVolume(ProgressKeys::MainMusicVolume, [this](float v) { SetMusicVolume(v); });

    // Must follow RestoreVolume, which has by now saved a value: on a first run the sliders then
    // read 1 instead of the 0 of a missing key.
    if (SfxSoundSlider) SfxSoundSlider->set_value(PlayerPrefs::GetFloat(ProgressKeys::SfxVolume));
    if (mainMusicSlider) mainMusicSlider->set_value(PlayerPrefs::GetFloat(ProgressKeys::MainMusicVolume));
}

void SoundManager::Start()
{
    if (removed_) return;
    // Writes the saved mute back unchanged; the point is to stop a muted source that is already
    // playing.
    MuteSfxBool(Muted(ProgressKeys::MuteSFX));
    MuteMusicBool(Muted(ProgressKeys::MainmusicState));
}

void SoundManager::SetSfxVolume(float val)
{
    ApplyVolume("SetSfxVolume " + FloatText(val), val, ProgressKeys::SfxVolume, sfxMusic.get(), ProgressKeys::MuteSFX);
}

void SoundManager::SetMusicVolume(float val)
{
    ApplyVolume("SetMusicVolume " + FloatText(val), val, ProgressKeys::MainMusicVolume, mainMusic.get(),
                ProgressKeys::MainmusicState);
}

// Effects share one source, so a new one replaces the clip of the one before. While muted the clip
// is still swapped, but stays silent.
void SoundManager::PlaySpecificSfx(int index)
{
    auto clip = ClipAt(sfxClip, index);
    if (!sfxMusic || !clip) return;
    sfxMusic->set_clip(clip);
    PlayUnlessMuted(sfxMusic.get(), ProgressKeys::MuteSFX);
}

void SoundManager::StopSfx()
{
    if (sfxMusic) sfxMusic->Stop();
}

void SoundManager::PlaySpecificMusic(int index)
{
    auto clip = ClipAt(mainMusicClip, index);
    if (mainMusic && clip) mainMusic->set_clip(clip);
}

void SoundManager::PlayMusic() { PlayUnlessMuted(mainMusic.get(), ProgressKeys::MainmusicState); }

// Pauses, unlike StopSfx, so the track keeps its position.
void SoundManager::StopMusic()
{
    if (mainMusic) mainMusic->Pause();
}

// Changes the track and starts it in one call, where PlaySpecificMusic only selects it. An unknown
// index leaves the current track playing.
void SoundManager::changemusicRuntime(int index)
{
    auto clip = ClipAt(mainMusicClip, index);
    if (!mainMusic || !clip) return;
    mainMusic->set_clip(clip);
    mainMusic->Stop();
    PlayUnlessMuted(mainMusic.get(), ProgressKeys::MainmusicState);
}

void SoundManager::MuteSfxBool(bool istrue) { ApplyMute(istrue, sfxMusic.get(), ProgressKeys::MuteSFX); }

void SoundManager::MuteMusicBool(bool istrue) { ApplyMute(istrue, mainMusic.get(), ProgressKeys::MainmusicState); }

void SoundManager::MusicPlayStop(float time) { StartCoroutine(MusicPlayStoDelay(time)); }

Routine SoundManager::MusicPlayStoDelay(float t)
{
    if (mainMusic) mainMusic->Pause();
    co_await WaitForSeconds(t);
    // The mute is read after the wait, so music muted during the break stays silent.
    PlayUnlessMuted(mainMusic.get(), ProgressKeys::MainmusicState);
}
