#pragma once
// The physics of one engine, on Bullet. Every fixed step (after FixedUpdate)
// it brings the simulation up to the scene: bodies and colliders that came,
// went, changed shape, switched kinematic or were moved by their transforms;
// then it applies the gathered forces and the wheels, advances exactly one
// step of dt, writes dynamic bodies back to their transforms and reports the
// contacts that began, lasted or ended to the behaviours involved.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ray.h"
#include "platform/core/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
class WheelCollider;

class PhysicsWorld final : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Physics;
    PhysicsWorld();
    ~PhysicsWorld() override;

    Vector3 gravity() const;
    void set_gravity(Vector3 value);

    void FrameBegin() override;
    void FixedStep(float dt) override;
    // Colliders destroyed with their scene end their contacts without telling anyone.
    void SceneUnloading() override;

    // Queries see the scene as its transforms stand at the call.
    // A number that stays the same while every query would answer as before:
    // it changes whenever a collider or body came, went, moved or changed, or a layer did.
    std::uint64_t version();
    // Whether a query along `ray` within `maxDistance` may answer differently
    // at version `until` than at `since`: false only when every change
    // between the two lies off the ray.
    bool ChangedAlong(std::uint64_t since, std::uint64_t until, const Ray& ray, float maxDistance);
    bool Raycast(const Ray& ray, float maxDistance, LayerMask layerMask, bool queryTriggers, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask, bool queryTriggers);

    // Hooks of the physics components: a body joins on creation; colliders and
    // wheels follow their enabled-and-active edges; a collider leaves when destroyed.
    void AddBody(Rigidbody& body);
    void SetColliderActive(Collider& collider, bool active);
    void RemoveCollider(Collider& collider);
    void SetWheelActive(WheelCollider& wheel, bool active);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
