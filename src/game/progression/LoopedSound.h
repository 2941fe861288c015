#pragma once
// A sound that loops while its object is active: an engine, a siren, rain.
// Its loudness follows the effects volume; an optional pitch source bends it
// with what it belongs to (an engine's revs follow the car's speed).
#include <functional>
#include <memory>

#include "platform/anim/AudioClip.h"
#include "platform/anim/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class LoopedSound : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> source;
    std::shared_ptr<const engine::AudioClip> clip;
    float level = 1.0f;
    std::function<float()> pitch;  // unset: the clip's own pitch

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
