#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {

// The objects that hear about a collider's contacts: its own and its body's.
std::vector<Ref<Behaviour>> Receivers(const Collider& collider)
{
    std::vector<Ref<Behaviour>> out;
    auto collect = [&out](GameObject* go) {
        if (!go || !go->activeInHierarchy()) return;
        for (Behaviour* b : go->GetComponents<Behaviour>())
            if (!dynamic_cast<Collider*>(b)) out.emplace_back(b);
    };
    collect(collider.gameObject());
    if (Rigidbody* body = collider.attachedRigidbody(); body && body->gameObject() != collider.gameObject())
        collect(body->gameObject());
    return out;
}

}  // namespace

std::uint64_t ContactTracker::KeyOf(const Collider* a, const Collider* b)
{
    auto lo = static_cast<std::uint32_t>(std::min(a->GetInstanceID(), b->GetInstanceID()));
    auto hi = static_cast<std::uint32_t>(std::max(a->GetInstanceID(), b->GetInstanceID()));
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

void ContactTracker::Update(std::vector<Touch>& touching)
{
    for (Touch& t : touching) {
        if (t.a->GetInstanceID() < t.b->GetInstanceID()) continue;
        std::swap(t.a, t.b);
        t.relativeVelocity = -t.relativeVelocity;
        for (ContactPoint& c : t.contacts) c.normal = -c.normal;
    }
    std::stable_sort(touching.begin(), touching.end(),
                     [](const Touch& x, const Touch& y) { return KeyOf(x.a, x.b) < KeyOf(y.a, y.b); });
    // Repeats of a pair (several contact manifolds) merge into one touch.
    std::vector<Touch*> touches;
    for (Touch& t : touching) {
        if (!touches.empty() && KeyOf(touches.back()->a, touches.back()->b) == KeyOf(t.a, t.b)) {
            Touch& first = *touches.back();
            first.trigger = first.trigger || t.trigger;
            first.contacts.insert(first.contacts.end(), t.contacts.begin(), t.contacts.end());
            continue;
        }
        touches.push_back(&t);
    }

    std::vector<Pair> ended;
    std::vector<std::pair<std::uint64_t, const Touch*>> began, lasted;
    std::vector<Pair> next;
    next.reserve(touches.size());
    size_t i = 0;
    for (const Touch* t : touches) {
        std::uint64_t key = KeyOf(t->a, t->b);
        while (i < pairs_.size() && pairs_[i].key < key) ended.push_back(pairs_[i++]);
        bool known = i < pairs_.size() && pairs_[i].key == key;
        if (known && pairs_[i].trigger == t->trigger) {
            next.push_back(pairs_[i++]);
            lasted.emplace_back(key, t);
            continue;
        }
        if (known) ended.push_back(pairs_[i++]);  // trigger became solid or back: a new contact
        next.push_back(Pair{key, t->a, t->b, t->trigger, false});
        began.emplace_back(key, t);
    }
    while (i < pairs_.size()) ended.push_back(pairs_[i++]);
    pairs_ = std::move(next);

    auto find = [this](std::uint64_t key) -> Pair* {
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                                   [](const Pair& p, std::uint64_t k) { return p.key < k; });
        return it != pairs_.end() && it->key == key ? &*it : nullptr;
    };
    for (const Pair& p : ended)
        if (p.announced) Deliver(Moment::Exit, p, nullptr);
    for (auto& [key, touch] : began) {
        Pair* p = find(key);
        if (!p) continue;
        p->announced = true;
        Pair copy = *p;
        Deliver(Moment::Enter, copy, touch);
    }
    for (auto& [key, touch] : lasted) {
        Pair* p = find(key);
        if (!p || !p->announced) continue;
        Pair copy = *p;
        Deliver(Moment::Stay, copy, touch);
    }
}

void ContactTracker::ColliderDestroyed(const Collider& collider, bool quietly)
{
    std::vector<Pair> ended;
    auto involved = [&collider](const Pair& p) { return p.a.get() == &collider || p.b.get() == &collider; };
    for (const Pair& p : pairs_)
        if (involved(p)) ended.push_back(p);
    if (ended.empty()) return;
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), involved), pairs_.end());
    if (quietly) return;
    for (const Pair& p : ended)
        if (p.announced) Deliver(Moment::Exit, p, nullptr);
}

void ContactTracker::Deliver(Moment moment, const Pair& pair, const Touch* touch)
{
    // Each side hears about the other; the second side's view is mirrored.
    for (int side = 0; side < 2; ++side) {
        Collider* self = side == 0 ? pair.a.get() : pair.b.get();
        Collider* other = side == 0 ? pair.b.get() : pair.a.get();
        if (!self || !other) return;
        std::vector<Ref<Behaviour>> receivers = Receivers(*self);
        Collision collision;
        if (!pair.trigger) {
            collision.collider = other;
            collision.rigidbody = other->attachedRigidbody();
            if (touch) {
                float flip = side == 0 ? 1.0f : -1.0f;
                collision.relativeVelocity = touch->relativeVelocity * flip;
                collision.contacts = touch->contacts;
                for (ContactPoint& c : collision.contacts) c.normal = c.normal * flip;
            }
        }
        for (const Ref<Behaviour>& ref : receivers) {
            Behaviour* b = ref.get();
            if (!b || !pair.a || !pair.b) continue;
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
