#pragma once
// A level's own sky and light, for the patrol levels that drive at night: the
// level manager sets the day or night sky from the first mode's index as the
// level comes on, so this takes effect on the level's first frame, after it.
#include "platform/core/Behaviour.h"
#include "platform/core/Light.h"
#include "platform/core/Material.h"
#include "platform/core/Ref.h"

namespace content {

class LevelAtmosphere : public engine::Behaviour {
public:
    engine::MaterialRef sky;
    engine::Ref<engine::Light> sun;
    float intensity = 1.0f;

    void Start() override;
};

}  // namespace content
