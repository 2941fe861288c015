#pragma once
// The game's sound: the music loops and the effects by the index the
// gameplay plays them with, decoded once from the Ogg files under
// assets/sounds/ (made by tools/sounds/make_sounds.py), the loops and cues
// the scenes place, and the scene object that holds the sound manager with
// its two sources.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"

class SoundManager;

namespace content {

class GameSounds {
public:
    // Effect indices; the search tools play kBark, kBox and kScannerHit.
    static constexpr int kClick = 0;
    static constexpr int kBarrier = 1;
    static constexpr int kBark = 2;
    static constexpr int kDoor = 3;
    static constexpr int kSuccess = 4;
    static constexpr int kFailure = 5;
    static constexpr int kWhistle = 6;
    static constexpr int kBox = 7;
    static constexpr int kScannerHit = 8;
    static constexpr int kEngine = 9;

    // Music tracks: 0 the checkpoint theme, 1 the patrol theme.
    static const std::vector<std::shared_ptr<const engine::AudioClip>>& Music();
    static const std::vector<std::shared_ptr<const engine::AudioClip>>& Effects();
    // One sound file by its name under assets/sounds/ without ".ogg"; null
    // when it is missing.
    static std::shared_ptr<const engine::AudioClip> Clip(const std::string& name);

    // A "Sound" object with the music and effect sources and a sound manager
    // holding both clip lists and the two volume sliders (either may be null).
    static SoundManager* Add(engine::Transform* parent, engine::Slider* musicSlider, engine::Slider* effectsSlider);
};

}  // namespace content
