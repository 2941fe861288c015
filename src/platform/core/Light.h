#pragma once
// A light: the sun (directional, the first one lights every shape and casts
// the shadows), or a lamp that reaches `range` metres: a point light all
// round, or a spot light in a cone along its forward axis (headlights).
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light final : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;      // point and spot
    float spotAngle = 60.0f;  // spot: the full cone, degrees
};

}  // namespace engine
