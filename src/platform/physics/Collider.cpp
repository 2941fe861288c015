/*
 * Places a collider's local shape in the world, using its transform as it stands, to answer bounds
 * and single-collider ray tests, and tells the physics world when the collider is switched on,
 * switched off or destroyed.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeGeometry.h"

namespace engine {

namespace {
WorldShape Placed(const Collider& c)
{
    const Transform* t = c.transform();
    return PlaceShape(c.shape(), t->position(), t->rotation(), t->lossyScale());
}
}  // namespace

Bounds Collider::bounds() const { return ShapeBounds(Placed(*this)); }

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance)
{
    // `hit` is written only on success, so a miss leaves the caller's earlier values in it.
    auto found = RaycastShape(Placed(*this), ray, maxDistance);
    if (!found) return false;
    hit.collider = this;
    hit.point = found->point;
    hit.normal = found->normal;
    hit.distance = found->distance;
    return true;
}

void Collider::OnEnable() { Engine::current().GetSystem<PhysicsWorld>().SetColliderActive(*this, true); }

void Collider::OnDisable() { Engine::current().GetSystem<PhysicsWorld>().SetColliderActive(*this, false); }

void Collider::OnDestroy()
{
    // Without a record the collider is not registered, so there is nothing to remove.
    if (proxy_) Engine::current().GetSystem<PhysicsWorld>().RemoveCollider(*this);
}

}  // namespace engine
