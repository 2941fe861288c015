#pragma once
// The state machines of the game's people and dog, playing the clips of
// their model files under the state names and parameters the game's
// components set.
#include <memory>
#include <string>

#include "platform/anim/RuntimeAnimatorController.h"

namespace content {

class CharacterAnimations {
public:
    // Walking and talking, for pedestrians and officers alike ("Walk", "Talk";
    // "Sign": a gesture before the talk).
    static std::shared_ptr<engine::RuntimeAnimatorController> People();
    // Every clip of the person's rig as a state of its own name, played by
    // name (Animator::Play): "Idle", "Walk", "Talk", "Gesture", "HandsUp",
    // "Sit", "Drive". Starts in `first`.
    static std::shared_ptr<engine::RuntimeAnimatorController> Person(const std::string& first);
    // A driver in the seat: at the wheel ("Idle"), talking and gesturing
    // seated ("Talk", "Gesture"), and out of the car "Walk", "HandsUp" and
    // "Stand"; played by name.
    static std::shared_ptr<engine::RuntimeAnimatorController> Seated();
    // The sniffer dog ("Idle", "Sniff", "Walk", "Bark"): it sits, wagging,
    // while nothing is asked of it, and sits up to bark.
    static std::shared_ptr<engine::RuntimeAnimatorController> Dog();
    // The dog standing still on the grooming table, wagging and looking about.
    static std::shared_ptr<engine::RuntimeAnimatorController> GroomedDog();
};

}  // namespace content
