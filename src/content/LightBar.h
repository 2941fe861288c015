#pragma once
// The patrol car's light bar: red and blue flash in turn, each twice, the
// glass glowing and its light thrown round the car.
#include "platform/core/Behaviour.h"
#include "platform/core/Light.h"
#include "platform/core/Material.h"
#include "platform/core/Ref.h"

namespace content {

class LightBar : public engine::Behaviour {
public:
    // A whole round (red twice, blue twice) takes this long.
    static constexpr float kRoundSeconds = 0.8f;

    engine::MaterialRef red, blue;
    engine::Ref<engine::Light> redLight, blueLight;

    // At `time` into the round-trip: how lit the red and the blue side are (0 or 1).
    static bool RedOn(float time);
    static bool BlueOn(float time);

    void Update() override;
};

}  // namespace content
