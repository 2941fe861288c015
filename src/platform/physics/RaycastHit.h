#pragma once
// Where a ray met a collider.
#include "platform/core/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;    // surface normal at the point, facing the ray
    float distance = 0.0f;

    // The collider's own object and transform (not its body's).
    GameObject* gameObject() const;
    Transform* transform() const;
    // The body the collider moves with, or null for a static collider.
    Rigidbody* rigidbody() const;
};

}  // namespace engine
