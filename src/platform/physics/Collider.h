#pragma once
// Base of the shapes that take part in physics. A collider under a rigid body
// (on its object or a child) moves with that body; one without a body is
// static: it still follows its transform, but pairs of static colliders never
// touch. A trigger overlaps instead of colliding and reports enter, stay and
// exit to the behaviours of both objects (and of the body's object); at least
// one of the pair needs a rigid body, kinematic will do.
//
// Switching a collider off, deactivating its object or destroying it ends its
// contacts: the other side hears the exit in the next physics step, or at once
// when the collider is destroyed (it does not outlive its destruction). A
// scene being replaced ends its colliders' contacts without callbacks.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ray.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"

namespace engine {

class Rigidbody;
struct RaycastHit;
struct ColliderProxy;

class Collider : public Behaviour {
public:
    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool value)
    {
        isTrigger_ = value;
        Edited();
    }

    // The world-space box around the collider as its transform stands now.
    Bounds bounds() const;
    // The rigid body it moves with: the nearest one on its object or a parent.
    Rigidbody* attachedRigidbody() const;
    // A ray against this collider alone; a ray starting inside it misses.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance);

    virtual ColliderShape shape() const = 0;

    // Counts changes to any collider's shape or trigger switch, so the physics
    // can tell that none happened since it last looked.
    static std::uint64_t edits() { return edits_; }

protected:
    static void Edited() { ++edits_; }

private:
    static inline std::uint64_t edits_ = 0;
    friend class PhysicsWorld;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    bool isTrigger_ = false;
    ColliderProxy* proxy_ = nullptr;  // the physics world's record while registered
};

}  // namespace engine
