#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/ChangeLog.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeGeometry.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelSolver.h"

namespace engine {

namespace {

// How far a ray without a length limit reaches.
constexpr float kFarAway = 1.0e5f;
// How much farther than the best hit so far a box may begin and still be
// looked into (in metres, and per metre of the hit's distance): far more than
// the rounding between a shape and its box.
constexpr float kQueryMargin = 1.0e-3f;
// Friction of every contact; the game's surfaces all behave alike.
constexpr btScalar kFriction = 0.6;

btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }
btQuaternion Bt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Vector3 FromBt(const btVector3& v)
{
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
Quaternion FromBt(const btQuaternion& q)
{
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()), static_cast<float>(q.w())};
}
btTransform Pose(Vector3 position, Quaternion rotation) { return btTransform(Bt(rotation), Bt(position)); }

// Exact comparisons: a pose or shape that did not change must not look changed.
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
bool IsZero(Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }
bool Same(const WorldShape& a, const WorldShape& b)
{
    return a.kind == b.kind && Same(a.position, b.position) && Same(a.rotation, b.rotation) &&
           Same(a.halfExtents, b.halfExtents) && a.radius == b.radius && a.halfSegment == b.halfSegment &&
           a.axis == b.axis;
}

// The pose of `t` in the frame of its ancestor `root` (position in root's
// scaled units, rotation relative to root's), composed from local values only.
void RelativePose(const Transform* t, const Transform* root, Vector3& position, Quaternion& rotation)
{
    position = Vector3::zero();
    rotation = Quaternion::identity();
    for (const Transform* n = t; n && n != root; n = n->parent()) {
        position = n->localPosition() + n->localRotation() * Vector3::Scale(n->localScale(), position);
        rotation = n->localRotation() * rotation;
    }
    position = Vector3::Scale(root->lossyScale(), position);
}

std::unique_ptr<btCollisionShape> MakeShape(const WorldShape& s)
{
    switch (s.kind) {
    case ShapeKind::Box: {
        btVector3 half = Bt(s.halfExtents);
        half.setMax(btVector3(1e-4f, 1e-4f, 1e-4f));
        auto box = std::make_unique<btBoxShape>(half);
        // Bullet rounds boxes by their margin; keep thin boxes thin.
        box->setMargin(std::min<btScalar>(0.04f, 0.25f * half[half.minAxis()]));
        return box;
    }
    case ShapeKind::Sphere:
        return std::make_unique<btSphereShape>(std::max(s.radius, 1e-4f));
    case ShapeKind::Capsule: {
        btScalar r = std::max(s.radius, 1e-4f), h = 2.0f * s.halfSegment;
        if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
        if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
        return std::make_unique<btCapsuleShape>(r, h);
    }
    }
    return nullptr;
}

}  // namespace

struct BodyProxy;

// What a Bullet object stands for: one collider with an object of its own
// (static or trigger; `body` is the body it moves with, if any), or the
// compound of a body's solid colliders (`collider` null).
struct ObjectTag {
    ColliderProxy* collider = nullptr;
    BodyProxy* body = nullptr;
};

struct ColliderProxy {
    Collider* collider = nullptr;
    const Transform* transform = nullptr;  // the collider's, read by every sync
    bool active = false;   // between the collider's OnEnable and OnDisable
    bool stale = false;    // its body went away: add it again
    bool inWorld = false;
    bool trigger = false;
    BodyProxy* owner = nullptr;
    BodyProxy* nearest = nullptr;  // the body OwnerOf finds, kept while nothing above moves
    bool nearestKnown = false;
    ColliderShape geometry;
    Vector3 scale;
    WorldShape placed;     // where the simulation and the queries have it
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // static and trigger colliders
    int child = -1;        // index in the owner's compound
    Vector3 relPosition;   // solid colliders of a body: their pose in the body's frame
    Quaternion relRotation;
    ObjectTag tag;
};

struct BodyProxy {
    Rigidbody* body = nullptr;
    std::shared_ptr<LifeToken> life;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rb;
    std::vector<ColliderProxy*> solids;  // the compound's children, in order
    bool inWorld = false;  // the body's object is active
    bool added = false;    // rb is in the Bullet world
    bool rebuild = true;   // compound or mass properties out of date
    bool kinematic = false;
    float mass = 1.0f;
    Vector3 com;
    Vector3 poseP;         // the transform pose the simulation last took or wrote
    Quaternion poseQ;
    Vector3 approach;      // velocity going into the last step, as contacts report it
    std::vector<WheelCollider*> wheels;  // gathered each step
    ObjectTag tag;

    btTransform Frame(Vector3 p, Quaternion q) const { return Pose(p + q * com, q); }
};

namespace {

const ObjectTag& TagOf(const btBroadphaseProxy* proxy)
{
    return *static_cast<const ObjectTag*>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
}

// Which pairs Bullet looks at: never two parts of one body; a trigger with
// anything when one side has a body; solids when one side is dynamic.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override
    {
        const ObjectTag& a = TagOf(p0);
        const ObjectTag& b = TagOf(p1);
        if (a.body && a.body == b.body) return false;
        auto trigger = [](const ObjectTag& t) { return t.collider && t.collider->trigger; };
        if (trigger(a) || trigger(b)) return a.body || b.body;
        auto dynamic = [](const ObjectTag& t) { return t.body && !t.collider && !t.body->kinematic; };
        return dynamic(a) || dynamic(b);
    }
};

// Calls each collider stood for by a Bullet object.
template <class Fn>
void ForEachCollider(const ObjectTag& tag, Fn&& fn)
{
    if (tag.collider) {
        fn(*tag.collider);
        return;
    }
    for (ColliderProxy* c : tag.body->solids) fn(*c);
}

// Trigger pairs only ask whether the shapes overlap: they are tested here,
// exactly, instead of building contact manifolds nobody reads.
struct Dispatcher final : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    std::vector<std::pair<ColliderProxy*, ColliderProxy*>> overlaps;  // this step's trigger overlaps

    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info)
    {
        const ObjectTag& a = TagOf(pair.m_pProxy0);
        const ObjectTag& b = TagOf(pair.m_pProxy1);
        bool trigger = (a.collider && a.collider->trigger) || (b.collider && b.collider->trigger);
        if (!trigger) {
            defaultNearCallback(pair, dispatcher, info);
            return;
        }
        auto& self = static_cast<Dispatcher&>(dispatcher);
        ForEachCollider(a, [&](ColliderProxy& ca) {
            ForEachCollider(b, [&](ColliderProxy& cb) {
                if (ShapesOverlap(ca.placed, cb.placed)) self.overlaps.emplace_back(&ca, &cb);
            });
        });
    }
};

}  // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::unordered_map<const GameObject*, BodyProxy*> bodyOf;  // rebuilt when bodies come or go
    bool bodiesChanged = false;
    bool nearestStale = false;   // bodies came or went: every collider's nearest body is asked afresh
    bool collidersDue = true;    // a collider came, went or switched, or a body's object did
    std::uint64_t seenEdits = 0;  // Collider::edits() at the last sync
    std::uint64_t lastLook = 0;  // when the last sync began, in Transform's looks
    ChangeLog changes;  // where queries could answer differently than before
    std::uint64_t seenLayers = ObjectLayer::changes();
    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<Ref<WheelCollider>> wheels;
    std::vector<std::unique_ptr<btCollisionShape>> retired;  // may sit in a compound until it is rebuilt
    ContactTracker contacts;
    bool unloading = false;  // the loaded scenes are being replaced
    // Reused by every query, which runs many times a frame: the broadphase
    // nodes still to visit, and the hits.
    std::vector<const btDbvtNode*> nodes;
    std::vector<RaycastHit> hits;
    std::vector<ContactTracker::Touch> touching;  // this step's, reused by every step

    Impl()
    {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        dispatcher.setNearCallback(&Dispatcher::NearCallback);
        world.setForceUpdateAllAabbs(false);
        // Much of the scene moves every step: find new pairs in one pass per step
        // rather than once per moved object, and give moving objects room to
        // run ahead in the tree so they are re-sorted less often.
        broadphase.m_deferedcollide = true;
        broadphase.m_prediction = 0.5f;
        world.setGravity(Bt(gravity));
    }
    ~Impl()
    {
        for (auto& c : colliders)
            if (c->object) world.removeCollisionObject(c->object.get());
        for (auto& b : bodies)
            if (b->added) world.removeRigidBody(b->rb.get());
    }

    void Sync();
    void Changed(const WorldShape& where) { changes.Changed(where); }
    void SyncBodies();
    BodyProxy* OwnerOf(const Component& component) const;
    void SyncColliders(std::uint64_t since);
    void RebuildBodies();
    void PosesIn(std::uint64_t since);
    void Attach(ColliderProxy& c, BodyProxy* owner, const ColliderShape& geometry, Vector3 scale, bool trigger);
    void Detach(ColliderProxy& c);
    btTransform ChildTransform(const ColliderProxy& c) const;
    void ApplyInputs(float dt);
    void RunWheels(float dt);
    void WriteBack();
    void ReportContacts();
    void Query(const Ray& ray, float maxDistance, LayerMask mask, bool triggers, const BodyProxy* exclude,
               bool closestOnly, std::vector<RaycastHit>& out);
};

// ---- bringing the simulation up to the scene --------------------------------

void PhysicsWorld::Impl::Sync()
{
    // Transforms that did not move since the last sync (nor anything above
    // them) still stand where that sync placed them: their colliders and
    // bodies are left as they are.
    const std::uint64_t since = lastLook;
    lastLook = Transform::BeginLook();
    SyncBodies();
    SyncColliders(since);
    RebuildBodies();
    PosesIn(since);
    retired.clear();
    if (ObjectLayer::changes() != seenLayers) {
        seenLayers = ObjectLayer::changes();
        changes.ChangedEverywhere();
    }
}

void PhysicsWorld::Impl::SyncBodies()
{
    for (size_t i = 0; i < bodies.size();) {
        BodyProxy& b = *bodies[i];
        if (!b.life->alive) {
            if (b.added) world.removeRigidBody(b.rb.get());
            for (auto& c : colliders) {
                if (c->owner != &b) continue;
                c->owner = nullptr;
                c->stale = true;
                if (!c->object) {
                    c->inWorld = false;
                    c->child = -1;
                }
            }
            bodies.erase(bodies.begin() + static_cast<std::ptrdiff_t>(i));
            bodiesChanged = true;
            changes.ChangedEverywhere();
            continue;
        }
        const Rigidbody& r = *b.body;
        const bool inWorld = r.gameObject() && r.gameObject()->activeInHierarchy();
        if (inWorld != b.inWorld) collidersDue = true;
        b.inWorld = inWorld;
        if (r.isKinematic_ != b.kinematic || r.mass_ != b.mass || !Same(r.centerOfMass_, b.com)) b.rebuild = true;
        if (b.inWorld != b.added) b.rebuild = true;
        ++i;
    }
    if (!bodiesChanged) return;
    bodiesChanged = false;
    nearestStale = true;
    bodyOf.clear();
    for (auto& b : bodies) bodyOf.emplace(b->body->gameObject(), b.get());
}

// The nearest body on the component's object or a parent, as attachedRigidbody
// finds it, without a type test per component.
BodyProxy* PhysicsWorld::Impl::OwnerOf(const Component& component) const
{
    for (const Transform* t = component.transform(); t; t = t->parent()) {
        auto it = bodyOf.find(t->gameObject());
        if (it != bodyOf.end()) return it->second;
    }
    return nullptr;
}

void PhysicsWorld::Impl::SyncColliders(std::uint64_t since)
{
    // Nothing moved, no collider changed and no body came, went or switched
    // its object: every collider still stands as the last sync left it.
    const bool askNearest = nearestStale;
    const bool edited = Collider::edits() != seenEdits;
    if (!askNearest && !edited && !collidersDue && !Transform::AnyMovedSince(since)) return;
    nearestStale = false;
    collidersDue = false;
    seenEdits = Collider::edits();
    // Most colliders stand still and cost only the reads of their proxy and
    // transform, which lie apart in memory: ask for those a few ahead.
    constexpr size_t kProxyAhead = 8, kTransformAhead = 4;
    for (size_t i = 0; i < colliders.size(); ++i) {
        if (i + kProxyAhead < colliders.size()) __builtin_prefetch(colliders[i + kProxyAhead].get());
        if (i + kTransformAhead < colliders.size()) __builtin_prefetch(colliders[i + kTransformAhead]->transform);
        ColliderProxy& c = *colliders[i];
        Collider& col = *c.collider;
        const Transform* t = c.transform;
        const bool moved = t->MovedSince(since);
        if (moved || askNearest || !c.nearestKnown) {
            c.nearest = OwnerOf(col);
            c.nearestKnown = true;
        }
        BodyProxy* owner = c.active ? c.nearest : nullptr;
        if (owner && !owner->inWorld) owner = nullptr;
        // A collider in the world has the shape and trigger switch of the last
        // sync; with no collider edited since, they are still its own.
        if (!moved && !edited && c.inWorld && c.active && !c.stale && c.owner == owner) continue;
        ColliderShape geometry = col.shape();
        bool trigger = col.isTrigger();
        if (!moved && c.inWorld == c.active && !c.stale && c.owner == owner && c.trigger == trigger &&
            c.geometry == geometry)
            continue;
        Vector3 scale = t->lossyScale();
        const WorldShape placed = PlaceShape(geometry, t->position(), t->rotation(), scale);
        if (!Same(placed, c.placed)) {
            if (c.inWorld) Changed(c.placed);
            Changed(placed);
            c.placed = placed;
        }
        bool unchanged = c.inWorld == c.active && !c.stale && c.owner == owner && c.trigger == trigger &&
                         c.geometry == geometry && Same(c.scale, scale);
        if (!unchanged) {
            Detach(c);
            if (c.active) Attach(c, owner, geometry, scale, trigger);
            continue;
        }
        if (!c.inWorld) continue;
        if (c.object) {
            btTransform pose = Pose(c.placed.position, c.placed.rotation);
            if (!(pose == c.object->getWorldTransform())) {
                c.object->setWorldTransform(pose);
                world.updateSingleAabb(c.object.get());
            }
            continue;
        }
        Vector3 p;
        Quaternion q;
        RelativePose(t, owner->body->transform(), p, q);
        if (Same(p, c.relPosition) && Same(q, c.relRotation)) continue;
        c.relPosition = p;
        c.relRotation = q;
        if (c.child >= 0 && !owner->rebuild) {
            Changed(c.placed);
            owner->compound->updateChildTransform(c.child, ChildTransform(c), true);
            if (owner->added) world.updateSingleAabb(owner->rb.get());
        }
    }
}

void PhysicsWorld::Impl::Attach(ColliderProxy& c, BodyProxy* owner, const ColliderShape& geometry, Vector3 scale,
                                bool trigger)
{
    c.geometry = geometry;
    c.scale = scale;
    c.trigger = trigger;
    c.owner = owner;
    c.stale = false;
    c.inWorld = true;
    Changed(c.placed);
    c.shape = MakeShape(c.placed);
    c.tag = ObjectTag{&c, owner};
    if (trigger || !owner) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(c.shape.get());
        object->setUserPointer(&c.tag);
        int flags = owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object->setCollisionFlags(flags);
        object->setFriction(kFriction);
        object->setWorldTransform(Pose(c.placed.position, c.placed.rotation));
        // Triggers stay awake so that a body resting inside one still counts as inside.
        object->forceActivationState(trigger || owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        world.addCollisionObject(object.get());
        c.object = std::move(object);
        return;
    }
    RelativePose(c.collider->transform(), owner->body->transform(), c.relPosition, c.relRotation);
    owner->solids.push_back(&c);
    owner->rebuild = true;
}

void PhysicsWorld::Impl::Detach(ColliderProxy& c)
{
    if (c.inWorld) Changed(c.placed);
    if (c.object) {
        world.removeCollisionObject(c.object.get());
        c.object.reset();
    } else if (c.owner) {
        auto& solids = c.owner->solids;
        solids.erase(std::remove(solids.begin(), solids.end(), &c), solids.end());
        c.owner->rebuild = true;
    }
    if (c.shape) retired.push_back(std::move(c.shape));
    c.inWorld = false;
    c.owner = nullptr;
    c.child = -1;
}

btTransform PhysicsWorld::Impl::ChildTransform(const ColliderProxy& c) const
{
    Vector3 center = c.relPosition + c.relRotation * Vector3::Scale(c.scale, c.geometry.center);
    return Pose(center - c.owner->com, c.relRotation);
}

void PhysicsWorld::Impl::RebuildBodies()
{
    for (auto& bp : bodies) {
        BodyProxy& b = *bp;
        if (!b.rebuild) continue;
        b.rebuild = false;
        changes.ChangedEverywhere();
        Rigidbody& r = *b.body;
        if (b.added) {
            world.removeRigidBody(b.rb.get());
            b.added = false;
        }
        bool wasKinematic = b.kinematic;
        b.kinematic = r.isKinematic_;
        b.mass = r.mass_;
        b.com = r.centerOfMass_;
        while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
        for (size_t i = 0; i < b.solids.size(); ++i) {
            b.compound->addChildShape(ChildTransform(*b.solids[i]), b.solids[i]->shape.get());
            b.solids[i]->child = static_cast<int>(i);
        }
        if (!b.inWorld) continue;

        btVector3 inertia(0, 0, 0);
        if (!b.kinematic) {
            if (b.solids.empty())
                inertia = btVector3(1, 1, 1) * (b.mass / 6.0f);  // a unit cube's
            else
                b.compound->calculateLocalInertia(b.mass, inertia);
        }
        b.rb->setMassProps(b.kinematic ? 0.0f : b.mass, inertia);
        int flags = b.rb->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        b.rb->setCollisionFlags(b.kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
        const Transform* t = r.transform();
        b.poseP = t->position();
        b.poseQ = t->rotation();
        btTransform frame = b.Frame(b.poseP, b.poseQ);
        b.rb->setWorldTransform(frame);
        b.rb->setInterpolationWorldTransform(frame);
        b.rb->updateInertiaTensor();
        b.rb->forceActivationState(b.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        b.rb->setDeactivationTime(0);
        if (wasKinematic && !b.kinematic) {
            b.rb->setLinearVelocity(btVector3(0, 0, 0));
            b.rb->setAngularVelocity(btVector3(0, 0, 0));
            r.velocity_ = Vector3::zero();
            r.angularVelocity_ = Vector3::zero();
        }
        world.addRigidBody(b.rb.get());
        b.added = true;
    }
}

void PhysicsWorld::Impl::PosesIn(std::uint64_t since)
{
    for (auto& bp : bodies) {
        BodyProxy& b = *bp;
        if (!b.added) continue;
        const Rigidbody& r = *b.body;
        const Transform* t = r.transform();
        if (!r.movePosition_ && !r.moveRotation_ && !t->MovedSince(since)) continue;
        Vector3 p = r.movePosition_.value_or(t->position());
        Quaternion q = r.moveRotation_.value_or(t->rotation());
        if (Same(p, b.poseP) && Same(q, b.poseQ)) continue;
        // A kinematic body's move becomes its velocity in the step; a dynamic
        // body moved from outside is placed there as it is.
        btTransform frame = b.Frame(p, q);
        b.rb->setWorldTransform(frame);
        if (!b.kinematic) {
            b.rb->setInterpolationWorldTransform(frame);
            b.rb->activate(true);
        }
        b.poseP = p;
        b.poseQ = q;
        world.updateSingleAabb(b.rb.get());
        // Its box decides which rays find its colliders where they stand.
        for (const ColliderProxy* c : b.solids) Changed(c->placed);
    }
}

// ---- the step -----------------------------------------------------------------

void PhysicsWorld::Impl::ApplyInputs(float dt)
{
    for (auto& bp : bodies) {
        BodyProxy& b = *bp;
        Rigidbody& r = *b.body;
        if (b.added && !b.kinematic) {
            btRigidBody& rb = *b.rb;
            bool touched = r.velocitySet_ || r.angularVelocitySet_;
            if (r.velocitySet_) rb.setLinearVelocity(Bt(r.velocity_));
            if (r.angularVelocitySet_) rb.setAngularVelocity(Bt(r.angularVelocity_));
            rb.setLinearVelocity(rb.getLinearVelocity() / (1.0f + r.drag_ * dt));
            rb.setAngularVelocity(rb.getAngularVelocity() / (1.0f + r.angularDrag_ * dt));
            rb.setGravity(r.useGravity_ ? Bt(gravity) : btVector3(0, 0, 0));

            // Torques given as angular accelerations scale by the inertia about the world axes.
            const btMatrix3x3& basis = rb.getWorldTransform().getBasis();
            auto inertiaTimes = [&](Vector3 v) {
                return basis * (rb.getLocalInertia() * (basis.transpose() * Bt(v)));
            };
            using M = ForceMode;
            auto at = [](const Vector3* values, M mode) { return values[static_cast<int>(mode)]; };
            Vector3 force = at(r.force_, M::Force) + at(r.force_, M::Acceleration) * r.mass_;
            Vector3 impulse = at(r.force_, M::Impulse) + at(r.force_, M::VelocityChange) * r.mass_;
            btVector3 torque = Bt(at(r.torque_, M::Force)) + inertiaTimes(at(r.torque_, M::Acceleration));
            btVector3 angularImpulse = Bt(at(r.torque_, M::Impulse)) + inertiaTimes(at(r.torque_, M::VelocityChange));
            touched = touched || !IsZero(force) || !IsZero(impulse) || !torque.isZero() || !angularImpulse.isZero();
            rb.applyCentralForce(Bt(force));
            rb.applyTorque(torque);
            rb.applyCentralImpulse(Bt(impulse));
            rb.applyTorqueImpulse(angularImpulse);
            if (touched) rb.activate(true);
        }
        for (int m = 0; m < Rigidbody::kModes; ++m) {
            r.force_[m] = Vector3::zero();
            r.torque_[m] = Vector3::zero();
        }
        r.velocitySet_ = false;
        r.angularVelocitySet_ = false;
    }
}

void PhysicsWorld::Impl::RunWheels(float dt)
{
    for (auto& b : bodies) b->wheels.clear();
    wheels.erase(std::remove_if(wheels.begin(), wheels.end(), [](const Ref<WheelCollider>& w) { return !w; }),
                 wheels.end());
    for (const Ref<WheelCollider>& ref : wheels) {
        WheelCollider* w = ref.get();
        BodyProxy* b = OwnerOf(*w);
        if (b && b->added)
            b->wheels.push_back(w);
        else
            WheelSolver::Idle(*w, dt);
    }
    for (auto& bp : bodies) {
        BodyProxy& b = *bp;
        if (b.wheels.empty()) continue;
        btRigidBody& rb = *b.rb;
        rb.updateInertiaTensor();
        WheelSolver::Body body;
        body.dynamic = !b.kinematic;
        body.inverseMass = static_cast<float>(rb.getInvMass());
        body.centerOfMass = FromBt(rb.getCenterOfMassPosition());
        // The wheels work against the velocity the body is about to have.
        Vector3 accel = body.dynamic ? FromBt(rb.getTotalForce() * rb.getInvMass() + rb.getGravity()) : Vector3::zero();
        body.velocity = FromBt(rb.getLinearVelocity()) + accel * dt;
        body.angularVelocity = FromBt(rb.getAngularVelocity() + rb.getInvInertiaTensorWorld() * rb.getTotalTorque() * dt);
        for (int i = 0; i < 3; ++i) body.inverseInertia[i] = FromBt(rb.getInvInertiaTensorWorld().getRow(i));
        WheelSolver::Step(b.wheels, body, dt, [this, &b](const Ray& ray, float maxDistance, RaycastHit& hit) {
            hits.clear();
            Query(ray, maxDistance, Physics::AllLayers, false, &b, true, hits);
            if (hits.empty()) return false;
            hit = hits.front();
            return true;
        });
        if (body.dynamic) {
            rb.applyCentralImpulse(Bt(body.linearImpulse));
            rb.applyTorqueImpulse(Bt(body.angularImpulse));
            rb.activate(true);
        }
    }
}

void PhysicsWorld::Impl::WriteBack()
{
    for (auto& bp : bodies) {
        BodyProxy& b = *bp;
        Rigidbody& r = *b.body;
        if (b.added) {
            Transform* t = r.transform();
            if (!b.kinematic) {
                const btTransform& frame = b.rb->getWorldTransform();
                Quaternion q = FromBt(frame.getRotation());
                t->set_rotation(q);
                t->set_position(FromBt(frame.getOrigin()) - q * b.com);
                world.updateSingleAabb(b.rb.get());
            } else if (r.movePosition_ || r.moveRotation_) {
                if (r.moveRotation_) t->set_rotation(*r.moveRotation_);
                if (r.movePosition_) t->set_position(*r.movePosition_);
            }
            b.poseP = t->position();
            b.poseQ = t->rotation();
            r.velocity_ = FromBt(b.rb->getLinearVelocity());
            r.angularVelocity_ = FromBt(b.rb->getAngularVelocity());
        }
        r.movePosition_.reset();
        r.moveRotation_.reset();
    }
}

void PhysicsWorld::Impl::ReportContacts()
{
    auto resolve = [](const btCollisionObject* object, int index) -> ColliderProxy* {
        const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
        if (tag->collider) return tag->collider;
        const auto& solids = tag->body->solids;
        if (index >= 0 && static_cast<size_t>(index) < solids.size()) return solids[static_cast<size_t>(index)];
        return solids.size() == 1 ? solids.front() : nullptr;
    };
    auto velocityOf = [](const ColliderProxy& c) { return c.owner && c.owner->added ? c.owner->approach : Vector3::zero(); };
    auto bodyObjectOf = [](const ColliderProxy& c) { return c.owner ? c.owner->body->gameObject() : nullptr; };
    touching.clear();
    for (auto [a, b] : dispatcher.overlaps)
        touching.push_back({a->collider, b->collider, bodyObjectOf(*a), bodyObjectOf(*b), true, Vector3::zero(), {}});
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderProxy* a = resolve(m->getBody0(), pt.m_index0);
            ColliderProxy* b = resolve(m->getBody1(), pt.m_index1);
            if (!a || !b) continue;
            if (touching.empty() || touching.back().a != a->collider || touching.back().b != b->collider)
                touching.push_back({a->collider, b->collider, bodyObjectOf(*a), bodyObjectOf(*b), false,
                                    velocityOf(*b) - velocityOf(*a), {}});
            Vector3 point = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
            touching.back().contacts.push_back({point, FromBt(pt.m_normalWorldOnB), static_cast<float>(pt.getDistance())});
        }
    }
    contacts.Update(touching);
}

// ---- queries ------------------------------------------------------------------

void PhysicsWorld::Impl::Query(const Ray& ray, float maxDistance, LayerMask mask, bool triggers,
                               const BodyProxy* exclude, bool closestOnly, std::vector<RaycastHit>& out)
{
    Vector3 dir = ray.direction.normalized();
    if (dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return;
    float reach = std::min(maxDistance, kFarAway);

    btVector3 from = Bt(ray.origin), to = Bt(ray.origin + dir * reach), d = Bt(dir);
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = d[i] == 0 ? BT_LARGE_FLOAT : 1 / d[i];
        signs[i] = inverse[i] < 0;
    }
    const btScalar length = d.dot(to - from);

    Ray unit(ray.origin, dir);
    auto consider = [&](const ColliderProxy& c) {
        if ((exclude && c.owner == exclude) || (c.trigger && !triggers)) return;
        if (!mask.Contains(c.collider->gameObject()->layer)) return;
        auto hit = RaycastShape(c.placed, unit, maxDistance);
        if (!hit) return;
        RaycastHit h{c.collider, hit->point, hit->normal, hit->distance};
        if (!closestOnly)
            out.push_back(h);
        else if (out.empty())
            out.push_back(h);
        else if (h.distance < out.front().distance)
            out.front() = h;
    };
    // The broadphase's trees, walked in the order Bullet's own ray test walks
    // them (so of two hits at the same distance the same one is kept). Looking
    // for the closest hit, a box that the ray enters only beyond the best hit
    // so far holds nothing closer and is skipped; the shapes sit inside their
    // boxes, and the margin covers rounding.
    btScalar limit = length;
    for (const btDbvt& tree : broadphase.m_sets) {
        if (!tree.m_root) continue;
        nodes.clear();
        nodes.push_back(tree.m_root);
        while (!nodes.empty()) {
            const btDbvtNode* node = nodes.back();
            nodes.pop_back();
            const btVector3 bounds[2] = {node->volume.Mins(), node->volume.Maxs()};
            btScalar entry = 1;
            if (!btRayAabb2(from, inverse, signs, bounds, entry, 0, limit)) continue;
            if (node->isinternal()) {
                nodes.push_back(node->childs[0]);
                nodes.push_back(node->childs[1]);
                continue;
            }
            const auto* object = static_cast<const btCollisionObject*>(static_cast<btBroadphaseProxy*>(node->data)->m_clientObject);
            const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
            if (tag->collider) {
                consider(*tag->collider);
            } else {
                for (const ColliderProxy* c : tag->body->solids) consider(*c);
            }
            if (closestOnly && !out.empty()) {
                const float best = out.front().distance;
                limit = std::min<btScalar>(length, best + kQueryMargin + best * kQueryMargin);
            }
        }
    }
    if (!closestOnly)
        std::stable_sort(out.begin(), out.end(),
                         [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
}

// ---- the system -----------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::set_gravity(Vector3 value)
{
    impl_->gravity = value;
    impl_->world.setGravity(Bt(value));
}

void PhysicsWorld::FrameBegin() { impl_->unloading = false; }

void PhysicsWorld::SceneUnloading() { impl_->unloading = true; }

void PhysicsWorld::FixedStep(float dt)
{
    Impl& w = *impl_;
    w.Sync();
    w.ApplyInputs(dt);
    w.RunWheels(dt);
    for (auto& b : w.bodies)
        if (b->added) b->approach = FromBt(b->rb->getLinearVelocity());
    w.dispatcher.overlaps.clear();
    w.world.stepSimulation(dt, 0, dt);
    w.WriteBack();
    w.ReportContacts();
}

std::uint64_t PhysicsWorld::version()
{
    impl_->Sync();
    return impl_->changes.version();
}

bool PhysicsWorld::ChangedAlong(std::uint64_t since, std::uint64_t until, const Ray& ray, float maxDistance)
{
    Vector3 dir = ray.direction.normalized();
    return impl_->changes.ChangedAlong(since, until, ray.origin, dir, std::min(maxDistance, kFarAway));
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask, bool queryTriggers, RaycastHit* hit)
{
    impl_->Sync();
    std::vector<RaycastHit>& found = impl_->hits;
    found.clear();
    impl_->Query(ray, maxDistance, layerMask, queryTriggers, nullptr, true, found);
    if (found.empty()) return false;
    if (hit) *hit = found.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask,
                                                 bool queryTriggers)
{
    impl_->Sync();
    std::vector<RaycastHit> found;
    impl_->Query(ray, maxDistance, layerMask, queryTriggers, nullptr, false, found);
    return found;
}

void PhysicsWorld::AddBody(Rigidbody& body)
{
    auto b = std::make_unique<BodyProxy>();
    b->body = &body;
    b->life = body.lifeToken();
    b->compound = std::make_unique<btCompoundShape>();
    b->rb = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(body.mass_, nullptr, b->compound.get(), btVector3(1, 1, 1)));
    b->tag = ObjectTag{nullptr, b.get()};
    b->rb->setUserPointer(&b->tag);
    b->rb->setDamping(0, 0);  // drag is applied by the world, the way the components define it
    b->rb->setFriction(kFriction);
    b->rb->setSleepingThresholds(0.05f, 0.05f);
    impl_->bodies.push_back(std::move(b));
    impl_->bodiesChanged = true;
}

void PhysicsWorld::SetColliderActive(Collider& collider, bool active)
{
    if (!collider.proxy_) {
        if (!active) return;
        auto c = std::make_unique<ColliderProxy>();
        c->collider = &collider;
        c->transform = collider.transform();
        collider.proxy_ = c.get();
        impl_->colliders.push_back(std::move(c));
    }
    collider.proxy_->active = active;
    impl_->collidersDue = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider)
{
    impl_->contacts.ColliderDestroyed(collider, impl_->unloading);
    ColliderProxy* proxy = collider.proxy_;
    if (!proxy) return;
    impl_->Detach(*proxy);
    auto& list = impl_->colliders;
    list.erase(std::remove_if(list.begin(), list.end(), [proxy](const auto& c) { return c.get() == proxy; }),
               list.end());
    collider.proxy_ = nullptr;
}

void PhysicsWorld::SetWheelActive(WheelCollider& wheel, bool active)
{
    auto& list = impl_->wheels;
    if (active && !wheel.registered_) list.emplace_back(&wheel);
    if (!active) list.erase(std::remove(list.begin(), list.end(), Ref<WheelCollider>(&wheel)), list.end());
    wheel.registered_ = active;
}

}  // namespace engine
