#pragma once
// One physics step of the wheels of one body: suspension, drive, brakes and
// tyre grip as impulses on the body, solved against the velocity the body will
// have after this step's gravity and forces, so a braked car stands still on a slope.
#include <functional>
#include <vector>

#include "platform/core/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class WheelCollider;

class WheelSolver {
public:
    // The body as the wheels see it for this step; the solver adds its impulses here.
    struct Body {
        float inverseMass = 0.0f;
        Vector3 centerOfMass;                // world
        Vector3 velocity;                    // predicted for the end of the step
        Vector3 angularVelocity;
        Vector3 inverseInertia[3];           // rows of the world-space inverse inertia
        bool dynamic = false;                // kinematic bodies only read the ground
        Vector3 linearImpulse;               // output
        Vector3 angularImpulse;

        Vector3 VelocityAt(Vector3 point) const;
        Vector3 InverseInertiaTimes(Vector3 v) const;
        void ApplyImpulse(Vector3 impulse, Vector3 point);
        // Mass felt by an impulse along `dir` at `point`.
        float EffectiveMass(Vector3 dir, Vector3 point) const;
    };
    // The ground under a wheel: a ray that ignores triggers and the body's own colliders.
    using GroundQuery = std::function<bool(const Ray& ray, float maxDistance, RaycastHit& hit)>;

    static void Step(const std::vector<WheelCollider*>& wheels, Body& body, float dt, const GroundQuery& ground);
    // A wheel with no ground (or no body) under it: fully extended, spun only by its motor and brake.
    static void Idle(WheelCollider& wheel, float dt);

private:
    static void Spin(WheelCollider& wheel, float dt);
};

}  // namespace engine
