#pragma once
// Turns the touching pairs of each physics step into enter, stay and exit
// callbacks. A pair's callbacks go to the behaviours of both colliders'
// objects and of the objects carrying their bodies, each object once; objects
// that are inactive or being destroyed hear nothing. Callbacks may change the
// scene freely: a collider destroyed meanwhile drops its pending callbacks.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collision.h"

namespace engine {

class Behaviour;
class Collider;

class ContactTracker {
public:
    struct Touch {
        Collider* a;
        Collider* b;
        GameObject* bodyA;                   // objects carrying their bodies; null when static
        GameObject* bodyB;
        bool trigger;
        Vector3 relativeVelocity;            // b's body velocity minus a's
        std::vector<ContactPoint> contacts;  // normals from b towards a
    };

    // This step's touching pairs, in any order and with repeats; raises exits
    // first, then enters, then stays, each in a stable pair order.
    void Update(std::vector<Touch>& touching);
    // A collider about to be destroyed: the other sides of its pairs hear the
    // exit now, unless `quietly` (its scene is going away: nobody hears).
    void ColliderDestroyed(const Collider& collider, bool quietly);

private:
    // Who hears one side of a pair, kept while the objects' component lists
    // stay as they were (a lasting pair is reported every step).
    struct Audience {
        struct Source {
            GameObject* object = nullptr;
            size_t components = 0;
            int lastComponent = 0;
        };
        Source sources[2];
        std::vector<Ref<Behaviour>> behaviours;
    };
    struct Pair {
        std::uint64_t key;
        Ref<Collider> a, b;
        Ref<GameObject> bodyA, bodyB;
        bool trigger;
        bool announced = false;  // its enter has been delivered
        Audience hear[2];
    };
    enum class Moment { Enter, Stay, Exit };

    static std::uint64_t KeyOf(const Collider* a, const Collider* b);
    static void Refresh(Audience& audience, const Collider& self, GameObject* bodyObject, bool force);
    void Deliver(Moment moment, Pair& pair, const Touch* touch, bool fresh = false);

    std::vector<std::shared_ptr<Pair>> pairs_;  // sorted by key
    // Room kept from step to step: the touches merged per pair, and the
    // list that becomes the next step's pairs.
    std::vector<Touch*> merged_;
    std::vector<std::shared_ptr<Pair>> spare_;
};

}  // namespace engine
