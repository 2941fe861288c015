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
    // Walking and talking, for pedestrians and officers alike ("Walk", "Talk", "Sign").
    static std::shared_ptr<engine::RuntimeAnimatorController> People();
    // A driver at the wheel who can step out, walk, stand and put the hands up.
    static std::shared_ptr<engine::RuntimeAnimatorController> Driver();
    // The sniffer dog ("Idle", "Sniff", "Walk", "Bark"): it sits to bark.
    static std::shared_ptr<engine::RuntimeAnimatorController> Dog();
    // The dog lying still on the grooming table, wagging.
    static std::shared_ptr<engine::RuntimeAnimatorController> RestingDog();
};

}  // namespace content
