#pragma once
// The game's two audio sources, music and effects, with their clip lists and
// the two volume sliders of the settings screen. Restores the saved volumes
// and mutes, plays effects and tracks by index, mutes either source, and pauses the
// music for a while when a gameplay effect needs the stage.
#include <memory>
#include <vector>

#include "core/SingletonStorage.h"
#include "platform/anim/AudioClip.h"
#include "platform/anim/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Slider.h"

class SoundManager : public engine::Behaviour, public SingletonStorage<SoundManager> {
public:
    // The live sound manager of the scene.
    using SingletonStorage<SoundManager>::instance;

    engine::Ref<engine::AudioSource> mainMusic;
    engine::Ref<engine::AudioSource> sfxMusic;
    std::vector<std::shared_ptr<const engine::AudioClip>> mainMusicClip;
    std::vector<std::shared_ptr<const engine::AudioClip>> sfxClip;
    engine::Ref<engine::Slider> mainMusicSlider;
    engine::Ref<engine::Slider> SfxSoundSlider;

    void Awake() override;
    void Start() override;

    void SetSfxVolume(float val);
    void SetMusicVolume(float val);
    void PlaySpecificSfx(int index);
    void StopSfx();
    // Chooses the track; playback starts with PlayMusic.
    void PlaySpecificMusic(int index);
    void PlayMusic();
    // Pauses the music.
    void StopMusic();
    void changemusicRuntime(int index);
    // Only a source with a clip can be muted; the choice is saved, holds across
    // scene loads and keeps the source silent until it is unmuted.
    void MuteSfxBool(bool istrue);
    void MuteMusicBool(bool istrue);
    void MusicPlayStop(float time);
    // The music break: pause, wait `t` seconds of game time, play again.
    engine::Routine MusicPlayStoDelay(float t);

private:
    bool removed_ = false;
};
