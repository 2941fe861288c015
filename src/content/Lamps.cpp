#include "content/Lamps.h"

#include "content/ShapeKit.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kWarmWhite{1.0f, 0.9f, 0.7f, 1.0f};
constexpr Color kTail{0.9f, 0.05f, 0.05f, 1.0f};
constexpr Color kPole{0.32f, 0.34f, 0.36f, 1.0f};

GameObject* Glass(const std::string& name, Transform* parent, Vector3 size, Color glow, Vector3 at)
{
    GameObject* glass = ShapeKit::Shape(name, parent, Shape::Box, size, glow, at);
    auto* renderer = glass->GetComponent<ShapeRenderer>();
    renderer->sharedMaterial->emission = glow;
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

Light* Lamps::Headlights(Transform* vehicle, float width, float frontZ, float rearZ, float height)
{
    for (float side : {-1.0f, 1.0f}) {
        Glass("Headlight", vehicle, {0.35f, 0.18f, 0.06f}, kWarmWhite, {side * (width / 2 - 0.3f), height, frontZ + 0.02f});
        Glass("TailLamp", vehicle, {0.3f, 0.14f, 0.06f}, kTail, {side * (width / 2 - 0.25f), height, rearZ - 0.02f});
    }
    // One beam for the pair: the lamps of the scene are few.
    GameObject* beam = ShapeKit::Point("HeadlightBeam", vehicle, {0, height + 0.1f, frontZ + 0.3f});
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
    ShapeKit::Shape("Pole", p, Shape::Cylinder, {0.16f, kHeight, 0.16f}, kPole, {0, kHeight / 2, 0});
    const float length = reach.magnitude();
    GameObject* arm = ShapeKit::Shape("Arm", p, Shape::Box, {0.1f, 0.1f, length}, kPole, Vector3{0, kHeight, 0} + reach * 0.5f);
    arm->transform()->set_localRotation(Quaternion::LookRotation(reach.normalized()));
    ShapeKit::Shape("LampHead", p, Shape::Box, {0.5f, 0.16f, 0.3f}, kPole, Vector3{0, kHeight + 0.02f, 0} + reach);
    Glass("LampGlass", p, {0.42f, 0.04f, 0.24f}, kWarmWhite, Vector3{0, kHeight - 0.08f, 0} + reach);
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
