#include "game/progression/SoundManager.h"

#include "core/FloatText.h"
#include "core/ProgressKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

namespace {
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

bool Muted(const char* muteKey) { return PlayerPrefs::GetInt(muteKey) == 1; }

// A muted source stays silent whatever asks it to play, until it is unmuted.
void PlayUnlessMuted(AudioSource* source, const char* muteKey)
{
    if (source && !Muted(muteKey)) source->Play();
}
}  // namespace

void SoundManager::Awake()
{
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        removed_ = true;
        Object::Destroy(gameObject());
        return;
    }

    PlayUnlessMuted(sfxMusic.get(), ProgressKeys::MuteSFX);
    RestoreVolume(ProgressKeys::SfxVolume, [this](float v) { SetSfxVolume(v); });

    if (mainMusic) {
        if (auto first = ClipAt(mainMusicClip, 0)) mainMusic->set_clip(first);
        PlayUnlessMuted(mainMusic.get(), ProgressKeys::MainmusicState);
    }
    RestoreVolume(ProgressKeys::MainMusicVolume, [this](float v) { SetMusicVolume(v); });

    if (SfxSoundSlider) SfxSoundSlider->set_value(PlayerPrefs::GetFloat(ProgressKeys::SfxVolume));
    if (mainMusicSlider) mainMusicSlider->set_value(PlayerPrefs::GetFloat(ProgressKeys::MainMusicVolume));
}

void SoundManager::Start()
{
    if (removed_) return;
    MuteSfxBool(Muted(ProgressKeys::MuteSFX));
    MuteMusicBool(Muted(ProgressKeys::MainmusicState));
}

void SoundManager::SetSfxVolume(float val)
{
    Debug::Log("SetSfxVolume " + FloatText(val));
    PlayerPrefs::SetFloat(ProgressKeys::SfxVolume, val);
    if (!sfxMusic) return;
    sfxMusic->set_volume(PlayerPrefs::GetFloat(ProgressKeys::SfxVolume));
    PlayUnlessMuted(sfxMusic.get(), ProgressKeys::MuteSFX);
}

void SoundManager::SetMusicVolume(float val)
{
    Debug::Log("SetMusicVolume " + FloatText(val));
    PlayerPrefs::SetFloat(ProgressKeys::MainMusicVolume, val);
    if (!mainMusic) return;
    mainMusic->set_volume(PlayerPrefs::GetFloat(ProgressKeys::MainMusicVolume));
    PlayUnlessMuted(mainMusic.get(), ProgressKeys::MainmusicState);
}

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

void SoundManager::StopMusic()
{
    if (mainMusic) mainMusic->Pause();
}

void SoundManager::changemusicRuntime(int index)
{
    auto clip = ClipAt(mainMusicClip, index);
    if (!mainMusic || !clip) return;
    mainMusic->set_clip(clip);
    mainMusic->Stop();
    PlayUnlessMuted(mainMusic.get(), ProgressKeys::MainmusicState);
}

void SoundManager::MuteSfxBool(bool istrue)
{
    if (!sfxMusic || !sfxMusic->clip()) return;
    if (istrue) {
        sfxMusic->Stop();
        PlayerPrefs::SetInt(ProgressKeys::MuteSFX, 1);
    } else {
        sfxMusic->Play();
        PlayerPrefs::SetInt(ProgressKeys::MuteSFX, 0);
    }
}

void SoundManager::MuteMusicBool(bool istrue)
{
    if (!mainMusic || !mainMusic->clip()) return;
    if (istrue) {
        mainMusic->Stop();
        PlayerPrefs::SetInt(ProgressKeys::MainmusicState, 1);
    } else {
        mainMusic->Play();
        PlayerPrefs::SetInt(ProgressKeys::MainmusicState, 0);
    }
}

void SoundManager::MusicPlayStop(float time) { StartCoroutine(MusicPlayStoDelay(time)); }

Routine SoundManager::MusicPlayStoDelay(float t)
{
    if (mainMusic) mainMusic->Pause();
    co_await WaitForSeconds(t);
    PlayUnlessMuted(mainMusic.get(), ProgressKeys::MainmusicState);
}
