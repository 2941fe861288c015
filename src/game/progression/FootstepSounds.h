#pragma once
// Steps for whoever walks: one of the step sounds each stride of ground
// covered, alternating, at the effects volume. Height changes (a lift, a
// fall) are not steps.
#include <memory>
#include <vector>

#include "platform/anim/AudioClip.h"
#include "platform/anim/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class FootstepSounds : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> source;
    std::vector<std::shared_ptr<const engine::AudioClip>> steps;
    float stride = 0.75f;  // metres
    // Moves larger than this in one frame are teleports, not walking.
    float maxStepPerFrame = 2.0f;

    void OnEnable() override;
    void Update() override;

private:
    engine::Vector3 last_;
    float covered_ = 0.0f;
    size_t next_ = 0;
};
