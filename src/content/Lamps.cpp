/*
 * Places the lights of the world: each builder makes an empty holder at the lamp's spot and hands
 * it to Add, which creates the light switched off and attaches a NightLamp pointing at it. The
 * visible parts, such as the pole and the ceiling panel, are separate objects, so switching a
 * light leaves them as they are.
 */
#include "content/Lamps.h"

#include <cmath>

#include "content/ModelKit.h"
#include "content/ShapeKit.h"
#include "platform/core/Mathf.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kWarmWhite{1.0f, 0.9f, 0.7f, 1.0f};
// How far the street light model's arm reaches.
constexpr float kModelReach = 2.4f;

GameObject* Glass(const std::string& name, Transform* parent, Vector3 size, Color glow, Vector3 at)
{
    GameObject* glass = ShapeKit::Shape(name, parent, Shape::Box, size, glow, at);
    auto* renderer = glass->GetComponent<ShapeRenderer>();
    renderer->sharedMaterial->emission = glow;
    // The bulb hangs just below the panel, which would otherwise throw a shadow from it.
    renderer->castShadows = false;
    return glass;
}

}  // namespace

Light* Lamps::Add(GameObject* holder, LightType type, Color color, float intensity, float range)
{
    auto* light = holder->AddComponent<Light>();
    light->type = type;
    light->color = color;
    light->intensity = intensity;
    light->range = range;
    light->set_enabled(false);
    holder->AddComponent<NightLamp>()->light = light;
    return light;
}

Light* Lamps::Headlights(Transform* vehicle, float frontZ, float height)
{
    // The lamps' glass is the vehicle model's own; one beam for the pair: the lamps of the scene are few.
    GameObject* beam = ShapeKit::Point("HeadlightBeam", vehicle, {0, height + 0.1f, frontZ + 0.3f});
    // Pitches the beam 8 degrees down, so its axis drops about 1 unit for every 7 ahead.
    beam->transform()->set_localRotation(Quaternion::Euler(8, 0, 0));
    Light* light = Add(beam, LightType::Spot, kWarmWhite, 5.0f, 32.0f);
    light->spotAngle = 70.0f;
    return light;
}

Light* Lamps::StreetLight(Transform* parent, const std::string& name, Vector3 position, Vector3 reach)
{
    constexpr float kHeight = 6.5f;
    GameObject* pole = ShapeKit::Point(name, parent, position);
    Transform* p = pole->transform();
    // The model's arm reaches along its +x, scaled to the reach asked for.
    const float yaw = std::atan2(-reach.z, reach.x) * Mathf::Rad2Deg;
    // A reach of {0, 0, 1.2} gives yaw -90, turning the arm from +x to +z, and an x scale of 1.2 /
    // 2.4 = 0.5.
    GameObject* model = ModelKit::Model("Pole", p, "street_light.glb", "StreetLight", {}, yaw);
    model->transform()->set_localScale({reach.magnitude() / kModelReach, 1.0f, 1.0f});
    // Hung from the pole, not the model, so the arm's scale does not touch it; a reach of {2.4, 0,
    // 0} puts it at {2.4, 6.1, 0}.
    GameObject* bulb = ShapeKit::Point("LampLight", p, Vector3{0, kHeight - 0.4f, 0} + reach);
    return Add(bulb, LightType::Point, kWarmWhite, 6.0f, 16.0f);
}

Light* Lamps::CeilingLamp(Transform* parent, const std::string& name, Vector3 position, float range)
{
    Glass(name + "Panel", parent, {0.8f, 0.04f, 0.8f}, kWarmWhite, position + Vector3{0, 0.05f, 0});
    GameObject* bulb = ShapeKit::Point(name, parent, position - Vector3{0, 0.2f, 0});
    return Add(bulb, LightType::Point, kWarmWhite, 3.0f, range);
}

}  // namespace content
