#include "content/ShapeKit.h"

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

GameObject* ShapeKit::Point(const std::string& name, Transform* parent, Vector3 localPosition)
{
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(localPosition);
    return go;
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
