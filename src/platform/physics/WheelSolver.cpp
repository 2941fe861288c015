#include "platform/physics/WheelSolver.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/WheelCollider.h"

namespace engine {

namespace {

// Sequential passes over the tyres; enough for four to eight wheels to agree.
constexpr int kFrictionPasses = 8;

struct Contact {
    WheelCollider* wheel;
    Vector3 point;
    Vector3 forward;
    Vector3 side;
    float forwardMass;
    float sideMass;
    float motorImpulse;
    float brakeLimit;
    float forwardGrip;
    float sideGrip;
    float brakeImpulse = 0.0f;    // accumulated, within ±brakeLimit
    float forwardImpulse = 0.0f;  // applied, within ±forwardGrip
    float sideImpulse = 0.0f;     // applied, within ±sideGrip
};

template <class T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// What a friction pass changes on the body, compared to the bit.
struct Passed {
    Vector3 velocity, angularVelocity, linearImpulse, angularImpulse;

    static Passed Of(const WheelSolver::Body& body)
    {
        return {body.velocity, body.angularVelocity, body.linearImpulse, body.angularImpulse};
    }
    bool operator==(const Passed& other) const { return SameBits(*this, other); }
};

}  // namespace

void WheelSolver::Spin(WheelCollider& w, float dt)
{
    w.spinAngle_ = std::fmod(w.spinAngle_ + w.spinSpeed_ * dt * Mathf::Rad2Deg, 360.0f);
}

Vector3 WheelSolver::Body::VelocityAt(Vector3 point) const
{
    return velocity + Vector3::Cross(angularVelocity, point - centerOfMass);
}

Vector3 WheelSolver::Body::InverseInertiaTimes(Vector3 v) const
{
    return {Vector3::Dot(inverseInertia[0], v), Vector3::Dot(inverseInertia[1], v), Vector3::Dot(inverseInertia[2], v)};
}

void WheelSolver::Body::ApplyImpulse(Vector3 impulse, Vector3 point)
{
    Vector3 angular = Vector3::Cross(point - centerOfMass, impulse);
    linearImpulse += impulse;
    angularImpulse += angular;
    velocity += impulse * inverseMass;
    angularVelocity += InverseInertiaTimes(angular);
}

float WheelSolver::Body::EffectiveMass(Vector3 dir, Vector3 point) const
{
    Vector3 rd = Vector3::Cross(point - centerOfMass, dir);
    float k = inverseMass + Vector3::Dot(rd, InverseInertiaTimes(rd));
    return k > 1e-12f ? 1.0f / k : 0.0f;
}

void WheelSolver::Idle(WheelCollider& w, float dt)
{
    w.grounded_ = false;
    w.hit_ = WheelHit{};
    w.suspensionLength_ = w.suspensionDistance_;
    // In the air the motor and brake act on the wheel alone.
    float inertia = 0.5f * w.mass_ * w.radius_ * w.radius_;
    w.spinSpeed_ += w.motorTorque_ / inertia * dt;
    w.spinSpeed_ = Mathf::MoveTowards(w.spinSpeed_, 0.0f, w.brakeTorque_ / inertia * dt);
    Spin(w, dt);
}

void WheelSolver::Step(const std::vector<WheelCollider*>& wheels, Body& body, float dt, const GroundQuery& ground)
{
    // Every car runs this every step: the list keeps its room from step to step.
    static thread_local std::vector<Contact> contacts;
    contacts.clear();
    for (WheelCollider* w : wheels) {
        const Transform* t = w->transform();
        // One walk up the wheel's parents for its rotation, read twice below.
        const Quaternion rotation = t->rotation();
        Vector3 up = rotation * Vector3::up();
        Vector3 mount = t->TransformPoint(w->center_);
        RaycastHit hit;
        if (!ground(Ray(mount, -up), w->suspensionDistance_ + w->radius_, hit)) {
            Idle(*w, dt);
            continue;
        }
        // Suspension: compression counts from full extension.
        float compression = w->suspensionDistance_ + w->radius_ - hit.distance;
        w->suspensionLength_ = std::clamp(hit.distance - w->radius_, 0.0f, w->suspensionDistance_);
        float closing = -Vector3::Dot(body.VelocityAt(hit.point), up);
        float load = std::max(0.0f, w->suspensionSpring_.spring * compression + w->suspensionSpring_.damper * closing);
        // The ground pushes along its normal; the strut only passes the load on.
        if (body.dynamic) body.ApplyImpulse(hit.normal * (load * dt), hit.point);

        Quaternion steer = rotation * Quaternion::AngleAxis(w->steerAngle_, Vector3::up());
        Vector3 heading = steer * Vector3::forward();
        Vector3 forward = Vector3::ProjectOnPlane(heading, hit.normal).normalized();
        if (forward.sqrMagnitude() == 0.0f) forward = heading;
        Vector3 side = Vector3::Cross(hit.normal, forward).normalized();

        w->grounded_ = true;
        float lastForwardSlip = w->hit_.forwardSlip, lastSideSlip = w->hit_.sidewaysSlip;
        w->hit_ = WheelHit{hit.collider, hit.point, hit.normal, forward, side, load, 0.0f, 0.0f};
        contacts.push_back(Contact{w, hit.point, forward, side, body.EffectiveMass(forward, hit.point),
                                   body.EffectiveMass(side, hit.point), w->motorTorque_ / w->radius_ * dt,
                                   w->brakeTorque_ / w->radius_ * dt,
                                   w->forwardFriction_.Grip(lastForwardSlip) * load * dt,
                                   w->sidewaysFriction_.Grip(lastSideSlip) * load * dt});
    }

    if (body.dynamic) {
        for (int pass = 0; pass < kFrictionPasses; ++pass) {
            const Passed before = Passed::Of(body);
            bool impulsesKept = true;
            for (Contact& c : contacts) {
                const float brakeWas = c.brakeImpulse, forwardWas = c.forwardImpulse, sideWas = c.sideImpulse;
                Vector3 v = body.VelocityAt(c.point);
                // Rolling direction: the brake holds the contact still as far as its
                // torque allows, the motor pushes; the tyre passes on what it grips.
                c.brakeImpulse = std::clamp(c.brakeImpulse - Vector3::Dot(v, c.forward) * c.forwardMass, -c.brakeLimit,
                                            c.brakeLimit);
                float forward = std::clamp(c.motorImpulse + c.brakeImpulse, -c.forwardGrip, c.forwardGrip);
                body.ApplyImpulse(c.forward * (forward - c.forwardImpulse), c.point);
                c.forwardImpulse = forward;
                // Sideways the tyre resists any sliding.
                v = body.VelocityAt(c.point);
                float side = std::clamp(c.sideImpulse - Vector3::Dot(v, c.side) * c.sideMass, -c.sideGrip, c.sideGrip);
                body.ApplyImpulse(c.side * (side - c.sideImpulse), c.point);
                c.sideImpulse = side;
                impulsesKept = impulsesKept && SameBits(brakeWas, c.brakeImpulse) && SameBits(forwardWas, c.forwardImpulse) &&
                               SameBits(sideWas, c.sideImpulse);
            }
            // A pass that left every bit as it found it would do so again:
            // the rest of the passes can change nothing.
            if (impulsesKept && before == Passed::Of(body)) break;
        }
    }

    for (Contact& c : contacts) {
        WheelCollider& w = *c.wheel;
        Vector3 v = body.VelocityAt(c.point);
        float rolling = Vector3::Dot(v, c.forward);
        if (body.dynamic) {
            float wanted = c.motorImpulse + c.brakeImpulse;
            w.hit_.forwardSlip = c.forwardMass > 0.0f ? (wanted - c.forwardImpulse) / c.forwardMass : 0.0f;
            w.hit_.sidewaysSlip = Vector3::Dot(v, c.side);
        }
        w.spinSpeed_ = (rolling + w.hit_.forwardSlip) / w.radius_;
        Spin(w, dt);
    }
}

}  // namespace engine
