/*
 * Loads sound clips by name into a cache that lasts for the rest of the run, and builds the scene
 * object that plays them. The music list and the effect table both fetch through Clip, and Add
 * hands the two lists to a new SoundManager together with its sources and sliders.
 */
#include "content/GameSounds.h"

#include <map>

#include "game/progression/SoundManager.h"
#include "platform/anim/AudioSource.h"

namespace content {

using namespace engine;

std::shared_ptr<const AudioClip> GameSounds::Clip(const std::string& name)
{
    // Clips never change once decoded, so every scene load shares them.
    static std::map<std::string, std::shared_ptr<const AudioClip>> decoded;
    auto found = decoded.find(name);
    if (found != decoded.end()) return found->second;
    auto clip = AudioClip::LoadAsset(name, "sounds/" + name + ".ogg");
    // A failed load is cached too: the null pointer is stored under the name, so later requests
    // return null without trying the file again.
    decoded.emplace(name, clip);
    return clip;
}

const std::vector<std::shared_ptr<const AudioClip>>& GameSounds::Music()
{
    static const std::vector<std::shared_ptr<const AudioClip>> music{Clip("music_theme"), Clip("music_patrol")};
    return music;
}

const std::vector<std::shared_ptr<const AudioClip>>& GameSounds::Effects()
{
    static const std::vector<std::shared_ptr<const AudioClip>> effects = [] {
        // The effect indices run from 0 to kEngine, which is 9, so ten slots hold them. A higher
        // index needs a larger vector, because operator[] does not grow it.
        std::vector<std::shared_ptr<const AudioClip>> e(10);
        e[kClick] = Clip("click");
        e[kBarrier] = Clip("barrier");
        e[kBark] = Clip("bark");
        e[kDoor] = Clip("door");
        e[kSuccess] = Clip("success");
        e[kFailure] = Clip("failure");
        e[kWhistle] = Clip("whistle");
        e[kBox] = Clip("box");
        e[kScannerHit] = Clip("scanner_beep");
        e[kEngine] = Clip("engine_loop");
        return e;
    }();
    return effects;
}

SoundManager* GameSounds::Add(Transform* parent, Slider* musicSlider, Slider* effectsSlider)
{
    GameObject* sound = GameObject::Create("Sound", parent);
    GameObject* musicObject = GameObject::Create("Music", sound->transform());
    auto* music = musicObject->AddComponent<AudioSource>();
    // Looping is set on the music source alone.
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
