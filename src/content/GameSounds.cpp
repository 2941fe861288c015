#include "content/GameSounds.h"

#include "game/progression/SoundManager.h"
#include "platform/anim/AudioSource.h"

namespace content {

using namespace engine;

namespace {

std::shared_ptr<const AudioClip> Melody(const char* name, std::initializer_list<Note> notes, float amplitude,
                                        Waveform wave)
{
    return AudioClip::Melody(name, std::vector<Note>(notes), amplitude, wave);
}

}  // namespace

std::vector<std::shared_ptr<const AudioClip>> GameSounds::Music()
{
    // A calm patrol theme in A minor, one bar per chord.
    return {Melody("Checkpoint Theme",
                   {{220.0f, 0.4f}, {261.6f, 0.4f}, {329.6f, 0.4f}, {261.6f, 0.4f},
                    {196.0f, 0.4f}, {246.9f, 0.4f}, {293.7f, 0.4f}, {246.9f, 0.4f},
                    {174.6f, 0.4f}, {220.0f, 0.4f}, {261.6f, 0.4f}, {220.0f, 0.4f},
                    {164.8f, 0.4f}, {207.7f, 0.4f}, {246.9f, 0.4f}, {0.0f, 0.4f}},
                   0.25f, Waveform::Triangle)};
}

std::vector<std::shared_ptr<const AudioClip>> GameSounds::Effects()
{
    std::vector<std::shared_ptr<const AudioClip>> effects(10);
    effects[kClick] = AudioClip::Tone("Click", 880.0f, 0.05f, 0.4f, Waveform::Square);
    effects[kBarrier] = Melody("Barrier", {{330.0f, 0.15f}, {392.0f, 0.15f}}, 0.35f, Waveform::Sawtooth);
    effects[kBark] = Melody("Bark", {{180.0f, 0.12f}, {0.0f, 0.08f}, {200.0f, 0.14f}}, 0.6f, Waveform::Sawtooth);
    effects[kDoor] = AudioClip::Noise("Door", 0.2f, 0.3f, 7);
    effects[kSuccess] = Melody("Success", {{523.3f, 0.12f}, {659.3f, 0.12f}, {784.0f, 0.3f}}, 0.4f, Waveform::Sine);
    effects[kFailure] = Melody("Failure", {{392.0f, 0.2f}, {311.1f, 0.2f}, {261.6f, 0.4f}}, 0.4f, Waveform::Square);
    effects[kWhistle] = AudioClip::Tone("Whistle", 2000.0f, 0.35f, 0.3f, Waveform::Sine);
    effects[kBox] = AudioClip::Noise("Box", 0.15f, 0.45f, 3);
    effects[kScannerHit] = Melody("Scanner Hit", {{1200.0f, 0.1f}, {0.0f, 0.05f}, {1200.0f, 0.1f}, {0.0f, 0.05f},
                                                  {1200.0f, 0.25f}},
                                  0.45f, Waveform::Square);
    effects[kEngine] = AudioClip::Tone("Engine", 70.0f, 1.0f, 0.3f, Waveform::Sawtooth);
    return effects;
}

SoundManager* GameSounds::Add(Transform* parent, Slider* musicSlider, Slider* effectsSlider)
{
    GameObject* sound = GameObject::Create("Sound", parent);
    GameObject* musicObject = GameObject::Create("Music", sound->transform());
    auto* music = musicObject->AddComponent<AudioSource>();
    music->set_loop(true);
    GameObject* effectsObject = GameObject::Create("Effects", sound->transform());
    auto* effects = effectsObject->AddComponent<AudioSource>();

    auto* manager = sound->AddComponent<SoundManager>();
    manager->mainMusic = music;
    manager->sfxMusic = effects;
    manager->mainMusicClip = Music();
    manager->sfxClip = Effects();
    manager->mainMusicSlider = musicSlider;
    manager->SfxSoundSlider = effectsSlider;
    return manager;
}

}  // namespace content
