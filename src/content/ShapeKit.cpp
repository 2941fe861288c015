/*
 * Builds world pieces from a few small helpers that lean on each other: a solid box is a drawn
 * shape plus a collider, while ramps and paths start from an empty point object. Sizes go into the
 * renderer or collider, not the object's scale; only the ramp's model is scaled. Each helper
 * returns what it made for the caller to adjust.
 */
#include "content/ShapeKit.h"

#include <cmath>

#include "content/ModelKit.h"
#include "platform/core/Mathf.h"
#include "platform/motion/WaypointPath.h"

namespace content {

using namespace engine;

GameObject* ShapeKit::Shape(const std::string& name, Transform* parent, engine::Shape shape, Vector3 size, Color color,
                            Vector3 localPosition)
{
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(localPosition);
    auto* renderer = go->AddComponent<ShapeRenderer>();
    renderer->shape = shape;
    renderer->size = size;
    renderer->set_sharedMaterial(MakeMaterial(name, color));
    return go;
}

GameObject* ShapeKit::SolidBox(const std::string& name, Transform* parent, Vector3 size, Color color, Vector3 localPosition)
{
    GameObject* go = Shape(name, parent, engine::Shape::Box, size, color, localPosition);
    go->AddComponent<BoxCollider>()->set_size(size);
    return go;
}

GameObject* ShapeKit::Ramp(const std::string& name, Transform* parent, Vector3 foot, float degrees, float length, float width)
{
    constexpr float kThickness = 0.4f;
    const float a = degrees * Mathf::Deg2Rad;
    // Steps back from the middle of the top face by half the thickness along the tilted slab's
    // normal. At 30 degrees and length 4 the centre is about 0.83 up and 1.83 beyond the foot. The
    // height of `foot` is not read: the ground is the parent's zero level.
    const Vector3 centre{foot.x, 0.5f * length * std::sin(a) - 0.5f * kThickness * std::cos(a),
                         foot.z + 0.5f * length * std::cos(a) + 0.5f * kThickness * std::sin(a)};
    GameObject* ramp = Point(name, parent, centre);
    ramp->AddComponent<BoxCollider>()->set_size({width, kThickness, length});
    // The angle is negated because a positive turn about x would tip the +z end down.
    ramp->transform()->set_rotation(Quaternion::Euler(-degrees, 0.0f, 0.0f));
    // Named without the word, so the car motor counts the ramp once.
    ModelKit::Model("Slab", ramp->transform(), "ramp.glb", "Ramp")->transform()->set_localScale({width, kThickness, length});
    return ramp;
}

GameObject* ShapeKit::Point(const std::string& name, Transform* parent, Vector3 localPosition)
{
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(localPosition);
    return go;
}

WaypointPath* ShapeKit::Path(const std::string& name, Transform* parent, std::vector<Vector3> points)
{
    auto* path = Point(name, parent)->AddComponent<WaypointPath>();
    path->SetPoints(std::move(points));
    return path;
}

BoxCollider* ShapeKit::TriggerBox(GameObject* go, Vector3 size, Vector3 center)
{
    auto* box = go->AddComponent<BoxCollider>();
    box->set_size(size);
    box->set_center(center);
    box->set_isTrigger(true);
    return box;
}

}  // namespace content
