/*
 * Adds or removes colliders in one pass over the components found under its object, then destroys
 * itself.
 */
#include "game/story/GenerateColliders.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"

using namespace engine;

void GenerateColliders::GenerateChildColliders()
{
    for (ShapeRenderer* renderer : gameObject()->GetComponentsInChildren<ShapeRenderer>()) {
        if (!renderer->enabled()) continue;
        GameObject* model = renderer->gameObject();
        // Looked up through the base type, so a collider of another shape also keeps the model
        // from getting a mesh collider.
        if (model->GetComponent<Collider>()) continue;
        auto* collider = model->AddComponent<MeshCollider>();
        collider->set_center(renderer->center);
        collider->set_size(renderer->size);
        Debug::Log("Add MeshCollider To Object Named " + model->name);
    }
    // Must stay last: the component is destroyed at once, and no member may be used afterwards.
    Object::DestroyImmediate(this);
}

void GenerateColliders::RemoveChildColliders()
{
    // The argument also takes in inactive children, which the generating pass does not ask for.
    for (Collider* collider : gameObject()->GetComponentsInChildren<Collider>(true)) Object::DestroyImmediate(collider);
    Object::DestroyImmediate(this);
}
