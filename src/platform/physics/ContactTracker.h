#pragma once
// Turns the touching pairs of each physics step into enter, stay and exit
// callbacks. A pair's callbacks go to the behaviours of both colliders'
// objects and of the objects carrying their bodies, each object once; objects
// that are inactive or being destroyed hear nothing. Callbacks may change the
// scene freely: a collider destroyed meanwhile drops its pending callbacks.
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collision.h"

namespace engine {

class Collider;

class ContactTracker {
public:
    struct Touch {
        Collider* a;
        Collider* b;
        bool trigger;
        Vector3 relativeVelocity;           // b's body velocity minus a's
        std::vector<ContactPoint> contacts;  // normals from b towards a
    };

    // This step's touching pairs, in any order and with repeats; raises exits
    // first, then enters, then stays, each in a stable pair order.
    void Update(std::vector<Touch>& touching);
    // A collider about to be destroyed: the other sides of its pairs hear the
    // exit now, unless `quietly` (its scene is going away: nobody hears).
    void ColliderDestroyed(const Collider& collider, bool quietly);

private:
    struct Pair {
        std::uint64_t key;
        Ref<Collider> a, b;
        bool trigger;
        bool announced;  // its enter has been delivered
    };
    enum class Moment { Enter, Stay, Exit };

    static std::uint64_t KeyOf(const Collider* a, const Collider* b);
    void Deliver(Moment moment, const Pair& pair, const Touch* touch);

    std::vector<Pair> pairs_;  // sorted by key
};

}  // namespace engine
