#pragma once
// The lights of the game's world: vehicles' headlights and tail lamps,
// street lights, a room's ceiling lamp. Each lamp's light carries a
// NightLamp, so it shines only while the scene's atmosphere says it is dark;
// the lamps' glass glows always.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Light.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace content {

// A light that the atmosphere switches on at night and off by day.
class NightLamp : public engine::Behaviour {
public:
    engine::Ref<engine::Light> light;
};

class Lamps {
public:
    // The headlights' beam from the front (+z) of a vehicle model, at `height`.
    static engine::Light* Headlights(engine::Transform* vehicle, float frontZ, float height);
    // A pole with its lamp head over `position`, the arm reaching along `reach` (the lamp's offset from the pole).
    static engine::Light* StreetLight(engine::Transform* parent, const std::string& name, engine::Vector3 position,
                                      engine::Vector3 reach);
    // A point light at `position` under a glowing panel.
    static engine::Light* CeilingLamp(engine::Transform* parent, const std::string& name, engine::Vector3 position,
                                      float range);
    // A light of the night, switched by the atmosphere.
    static engine::Light* Add(engine::GameObject* holder, engine::LightType type, engine::Color color, float intensity,
                              float range);
};

}  // namespace content
