#pragma once
// What a behaviour hears about a solid contact: the other collider, its body,
// and the touching points.
#include <vector>

#include "platform/core/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // from the other collider towards this one
    float separation = 0.0f;  // negative while the shapes overlap
};

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // its body, null when static
    Vector3 relativeVelocity;        // the other body's velocity minus this one's
    std::vector<ContactPoint> contacts;  // empty on exit

    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
