#pragma once
// The gameplay scene's air and lamps, kept in step with its sky: the fog
// takes the sky's horizon colour (so the distance fades into the sky, by day
// and by night), and the night lamps shine while the sun is down.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Light.h"
#include "platform/core/Ref.h"

namespace content {

class SceneAtmosphere : public engine::Behaviour {
public:
    // Below this sun intensity it is night.
    static constexpr float kNightBelow = 0.5f;
    static constexpr float kFogDensity = 0.006f;

    engine::Ref<engine::Light> sun;

    void Start() override;
    void LateUpdate() override;
    bool night() const;

private:
    // The lamps are all switched to suit the time of day as it was at this
    // version of the scene's objects (0: not yet): while neither changes, none
    // needs a look. A lamp's light is given when the lamp is made.
    std::uint64_t settledAt_ = 0;
    bool settledDark_ = false;
};

}  // namespace content
