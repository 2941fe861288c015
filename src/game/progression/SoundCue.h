#pragma once
// A one-shot sound at a moment the scene cares about, at the effects volume:
// when its object comes on (a result panel opens), when a watched part
// starts to move (a barrier arm lifts, a door swings), or every few seconds
// while active (thunder in a storm, on a fixed rhythm so runs repeat).
#include <memory>
#include <vector>

#include "platform/anim/AudioClip.h"
#include "platform/anim/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

class SoundCue : public engine::Behaviour {
public:
    enum class When { Enabled, StartsMoving, Every };

    engine::Ref<engine::AudioSource> source;
    std::shared_ptr<const engine::AudioClip> clip;
    When when = When::Enabled;
    float level = 1.0f;
    engine::Ref<engine::Transform> watched;  // StartsMoving: the moving part
    std::vector<float> intervals;            // Every: seconds between plays, cycled

    void OnEnable() override;
    void Update() override;

private:
    void Play();
    bool Moved();

    engine::Vector3 lastPosition_;
    engine::Quaternion lastRotation_;
    bool moving_ = false;
    float wait_ = 0.0f;
    size_t nextInterval_ = 0;
};
