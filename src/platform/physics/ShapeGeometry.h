#pragma once
// A collider's shape placed in the world (scale applied) and the exact
// geometry the queries run on: bounds and ray tests.
#include <optional>

#include "platform/core/Quaternion.h"
#include "platform/core/Ray.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"

namespace engine {

struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 position;       // the shape's centre
    Quaternion rotation;
    Vector3 halfExtents;    // box
    float radius = 0.0f;    // sphere, capsule
    float halfSegment = 0.0f;  // capsule: half the distance between the cap centres
    int axis = 1;           // capsule
};

struct ShapeRayHit {
    float distance;
    Vector3 point;
    Vector3 normal;
};

// Scale as the colliders take it: boxes stretch per axis, spheres by the
// largest axis, capsules by the largest cross axis in radius and their own axis in height.
WorldShape PlaceShape(const ColliderShape& shape, Vector3 position, Quaternion rotation, Vector3 lossyScale);
Bounds ShapeBounds(const WorldShape& shape);
// The first entry of the ray into the shape within maxDistance; none when it starts inside.
std::optional<ShapeRayHit> RaycastShape(const WorldShape& shape, const Ray& ray, float maxDistance);
// Whether two shapes overlap or touch.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace engine
