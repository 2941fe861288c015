/*
 * Compares each step's touches with the pairs kept from the step before and reports the
 * differences to the behaviours on both sides. Update orders and merges the touches, walks them
 * alongside the old pairs and installs the new list before it calls anyone. Callbacks may then
 * destroy colliders, which edits that list through ColliderDestroyed while Update is still
 * delivering. Shared ownership keeps a removed pair alive until its delivery ends.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/physics/Collider.h"

namespace engine {

// Smaller id in the high half, larger in the low, so the order of the arguments does not matter:
// ids 7 and 3 give (3 << 32) | 7 either way. Narrowing to 32 bits first keeps a negative id from
// spilling into the other half.
std::uint64_t ContactTracker::KeyOf(const Collider* a, const Collider* b)
{
    auto lo = static_cast<std::uint32_t>(std::min(a->GetInstanceID(), b->GetInstanceID()));
    auto hi = static_cast<std::uint32_t>(std::max(a->GetInstanceID(), b->GetInstanceID()));
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

void ContactTracker::Refresh(Audience& audience, const Collider& self, GameObject* bodyObject, bool force)
{
    // When the body sits on the collider's own object the second slot stays null, or its
    // behaviours would hear everything twice.
    GameObject* objects[2] = {self.gameObject(), bodyObject != self.gameObject() ? bodyObject : nullptr};
    Audience::Source now[2];
    bool same = !force;
    for (int i = 0; i < 2; ++i) {
        now[i].object = objects[i];
        if (objects[i] && !objects[i]->components().empty()) {
            now[i].components = objects[i]->components().size();
            now[i].lastComponent = objects[i]->components().back()->GetInstanceID();
        }
        const Audience::Source& was = audience.sources[i];
        same = same && was.object == now[i].object && was.components == now[i].components &&
               was.lastComponent == now[i].lastComponent;
    }
    if (same) return;
    audience.sources[0] = now[0];
    audience.sources[1] = now[1];
    audience.behaviours.clear();
    for (GameObject* go : objects) {
        if (!go) continue;
        // Colliders are behaviours too, but are not listeners.
        for (Behaviour* b : go->GetComponents<Behaviour>())
            if (!ComponentAs<Collider>(b)) audience.behaviours.emplace_back(b);
    }
}

void ContactTracker::Update(std::vector<Touch>& touching)
{
    // Puts the smaller id first, as the pair order must hold from step to step. Velocity and
    // normals are relative to that order, so they turn round with it.
    for (Touch& t : touching) {
        if (t.a->GetInstanceID() < t.b->GetInstanceID()) continue;
        std::swap(t.a, t.b);
        std::swap(t.bodyA, t.bodyB);
        t.relativeVelocity = -t.relativeVelocity;
        for (ContactPoint& c : t.contacts) c.normal = -c.normal;
    }
    // Brings repeats of a pair next to each other, which the merge below relies on, and gives the
    // key order that pairs_ is kept in.
    std::stable_sort(touching.begin(), touching.end(),
                     [](const Touch& x, const Touch& y) { return KeyOf(x.a, x.b) < KeyOf(y.a, y.b); });
    // Repeats of a pair (several contact manifolds) merge into one touch.
    std::vector<Touch*>& touches = merged_;
    touches.clear();
    for (Touch& t : touching) {
        if (!touches.empty() && KeyOf(touches.back()->a, touches.back()->b) == KeyOf(t.a, t.b)) {
            Touch& first = *touches.back();
            // One trigger report makes the whole touch a trigger; bodies and velocity stay those
            // of the first report.
            first.trigger = first.trigger || t.trigger;
            first.contacts.insert(first.contacts.end(), t.contacts.begin(), t.contacts.end());
            continue;
        }
        touches.push_back(&t);
    }

    using Event = std::pair<std::shared_ptr<Pair>, const Touch*>;
    std::vector<std::shared_ptr<Pair>> ended;
    std::vector<Event> began, lasted;
    std::vector<std::shared_ptr<Pair>> next = std::move(spare_);
    next.clear();
    next.reserve(touches.size());
    size_t i = 0;
    // Both lists are sorted by key, so one pass sorts out the pairs. With old keys 2, 5, 8 and new
    // keys 5, 9: 2 ends, 5 lasts, 8 ends and 9 begins.
    for (const Touch* t : touches) {
        std::uint64_t key = KeyOf(t->a, t->b);
        while (i < pairs_.size() && pairs_[i]->key < key) ended.push_back(pairs_[i++]);
        bool known = i < pairs_.size() && pairs_[i]->key == key;
        if (known && pairs_[i]->trigger == t->trigger) {
            Pair& p = *pairs_[i];
            p.bodyA = t->bodyA;
            p.bodyB = t->bodyB;
            next.push_back(pairs_[i++]);
            lasted.emplace_back(next.back(), t);
            continue;
        }
        if (known) ended.push_back(pairs_[i++]);  // trigger became solid or back: a new contact
        auto p = std::make_shared<Pair>();
        p->key = key;
        p->a = t->a;
        p->b = t->b;
        p->bodyA = t->bodyA;
        p->bodyB = t->bodyB;
        p->trigger = t->trigger;
        next.push_back(p);
        began.emplace_back(p, t);
    }
    while (i < pairs_.size()) ended.push_back(pairs_[i++]);
    // The old list's storage is kept for the next step. The new list must be in place before the
    // first callback, since destroying a collider there removes its pairs from pairs_.
    spare_ = std::move(pairs_);
    spare_.clear();
    pairs_ = std::move(next);

    // A pair that a callback already ended (its collider destroyed) is skipped.
    auto current = [this](const Pair& p) {
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), p.key,
                                   [](const std::shared_ptr<Pair>& q, std::uint64_t k) { return q->key < k; });
        // An equal key is not enough: it must be this very pair object.
        return it != pairs_.end() && it->get() == &p;
    };
    for (const auto& p : ended)
        if (p->announced) Deliver(Moment::Exit, *p, nullptr);
    for (auto& [p, touch] : began) {
        if (!current(*p)) continue;
        // Set before delivery, so that if a callback destroys one of the colliders, the exit is
        // still raised for a pair whose enter is under way.
        p->announced = true;
        Deliver(Moment::Enter, *p, touch);
    }
    for (auto& [p, touch] : lasted)
        if (current(*p) && p->announced) Deliver(Moment::Stay, *p, touch);
}

void ContactTracker::ColliderDestroyed(const Collider& collider, bool quietly)
{
    std::vector<std::shared_ptr<Pair>> ended;
    auto involved = [&collider](const std::shared_ptr<Pair>& p) {
        return p->a.get() == &collider || p->b.get() == &collider;
    };
    for (const auto& p : pairs_)
        if (involved(p)) ended.push_back(p);
    if (ended.empty()) return;
    // Pairs leave the list before any callback runs, so a callback that destroys another collider
    // finds it consistent. A pair whose enter is still pending is dropped without enter or exit.
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), involved), pairs_.end());
    if (quietly) return;
    // Part of the scene is being torn down: find the listeners afresh, so that
    // behaviours being destroyed with it are left out.
    for (const auto& p : ended)
        if (p->announced) Deliver(Moment::Exit, *p, nullptr, true);
}

void ContactTracker::Deliver(Moment moment, Pair& pair, const Touch* touch, bool fresh)
{
    // Each side hears about the other; the second side's view is mirrored.
    for (int side = 0; side < 2; ++side) {
        Collider* self = side == 0 ? pair.a.get() : pair.b.get();
        Collider* other = side == 0 ? pair.b.get() : pair.a.get();
        // Once either collider is gone, neither side hears any more.
        if (!self || !other) return;
        Audience& audience = pair.hear[side];
        Refresh(audience, *self, side == 0 ? pair.bodyA.get() : pair.bodyB.get(), fresh);
        // Solid bodies hear only when a touch begins or ends: a lasting one
        // (reported every step) needs no collision made for nobody.
        if (!pair.trigger && moment == Moment::Stay) continue;
        Collision collision;
        if (!pair.trigger) {
            collision.collider = other;
            collision.rigidbody = other->attachedRigidbody();
            if (touch) {
                // Velocity is b's minus a's and normals point towards a, which suits side 0. With
                // a at rest and b moving at (2, 0, 0), a hears (2, 0, 0) and b hears (-2, 0, 0).
                float flip = side == 0 ? 1.0f : -1.0f;
                collision.relativeVelocity = touch->relativeVelocity * flip;
                collision.contacts = touch->contacts;
                for (ContactPoint& c : collision.contacts) c.normal = c.normal * flip;
            }
        }
        // A callback may refresh this list (by destroying a collider of the
        // pair): walk it by index, reading each entry afresh.
        for (size_t i = 0; i < audience.behaviours.size(); ++i) {
            Behaviour* b = audience.behaviours[i].get();
            // Checked before each call, because the previous callback may have destroyed a
            // collider, and `other` is a plain pointer that must not be used after that.
            if (!b || !pair.a || !pair.b || !b->gameObject()->activeInHierarchy()) continue;
            if (pair.trigger) {
                if (moment == Moment::Enter) b->OnTriggerEnter(*other);
                else if (moment == Moment::Stay) b->OnTriggerStay(*other);
                else b->OnTriggerExit(*other);
            } else if (moment == Moment::Enter) {
                b->OnCollisionEnter(collision);
            } else if (moment == Moment::Exit) {
                b->OnCollisionExit(collision);
            }
        }
    }
}

}  // namespace engine
