/*
 * Offers the physics world's settings and ray queries as free functions, each passing its
 * arguments straight to the world of the current engine.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine::Physics {

namespace {
// Looked up on every call rather than kept, so the functions follow whichever engine is current.
PhysicsWorld& World() { return Engine::current().GetSystem<PhysicsWorld>(); }
}  // namespace

Vector3 gravity() { return World().gravity(); }
void set_gravity(Vector3 value) { World().set_gravity(value); }

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask,
             bool queryTriggers)
{
    return World().Raycast(Ray(origin, direction), maxDistance, layerMask, queryTriggers, &hit);
}

bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layerMask, bool queryTriggers)
{
    // The null hit asks only whether something is struck, without details.
    return World().Raycast(Ray(origin, direction), maxDistance, layerMask, queryTriggers, nullptr);
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask, bool queryTriggers)
{
    return World().Raycast(ray, maxDistance, layerMask, queryTriggers, &hit);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask, bool queryTriggers)
{
    return World().RaycastAll(ray, maxDistance, layerMask, queryTriggers);
}

// A caller stores this with a ray's answer and later passes it to ChangedAlong as `since`, to
// learn whether the answer still holds.
std::uint64_t version() { return World().version(); }

bool ChangedAlong(std::uint64_t since, std::uint64_t until, const Ray& ray, float maxDistance)
{
    return World().ChangedAlong(since, until, ray, maxDistance);
}

}  // namespace engine::Physics
