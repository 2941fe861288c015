#pragma once
// Weather over the whole view while the component is enabled: rain falling
// around the camera with splashes on the ground, wet surfaces, an overcast
// sky, and in a storm lightning now and then. Data only; the window draws it.
#include "platform/core/Behaviour.h"

namespace engine {

class Precipitation final : public Behaviour {
public:
    float intensity = 1.0f;  // 0 dry .. 1 a downpour
    bool lightning = false;
    // Seconds between flashes on average, and the wind's lean of the drops (metres per second along x, z).
    float lightningInterval = 7.0f;
    float windX = 1.5f;
    float windZ = 0.5f;
};

}  // namespace engine
