#pragma once
// A directional light; its intensity and colour light every shape.
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace engine {

class Light final : public Behaviour {
public:
    Color color = Color::white();
    float intensity = 1.0f;
};

}  // namespace engine
