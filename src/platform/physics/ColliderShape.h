#pragma once
// The solid a collider stands for, in its object's local space before scale.
#include "platform/core/Vector3.h"

namespace engine {

enum class ShapeKind { Box, Sphere, Capsule };

struct ColliderShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center;                 // offset from the object's origin
    Vector3 size = Vector3::one();  // box: full edge lengths
    float radius = 0.5f;            // sphere and capsule
    float height = 2.0f;            // capsule: end to end, caps included
    int direction = 1;              // capsule axis: 0 = x, 1 = y, 2 = z

    bool operator==(const ColliderShape& o) const
    {
        return kind == o.kind && center.x == o.center.x && center.y == o.center.y && center.z == o.center.z &&
               size.x == o.size.x && size.y == o.size.y && size.z == o.size.z && radius == o.radius &&
               height == o.height && direction == o.direction;
    }
};

}  // namespace engine
