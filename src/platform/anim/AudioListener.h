#pragma once
// Where the game hears from. Sound reaches the output only while an enabled
// listener is active; the master volume and pause belong to the listener.
#include "platform/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    AudioListener();

    static float volume();
    static void set_volume(float v);  // 0 to 1
    // While paused, sources stand still (unless they ignore the pause).
    static bool pause();
    static void set_pause(bool paused);
};

}  // namespace engine
