#include "platform/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Component(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

Vector3 AxisVector(int axis) { return axis == 0 ? Vector3::right() : axis == 1 ? Vector3::up() : Vector3::forward(); }

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Entry distance of a ray (unit direction) into a sphere; none from inside.
std::optional<float> RaySphere(Vector3 origin, Vector3 dir, Vector3 center, float radius)
{
    Vector3 m = origin - center;
    float c = m.sqrMagnitude() - radius * radius;
    if (c <= 0.0f) return std::nullopt;
    float b = Vector3::Dot(m, dir);
    if (b > 0.0f) return std::nullopt;
    float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    return -b - std::sqrt(disc);
}

std::optional<ShapeRayHit> RayBoxLocal(Vector3 o, Vector3 d, Vector3 h)
{
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        float oa = Component(o, axis), da = Component(d, axis), ha = Component(h, axis);
        if (std::fabs(da) < 1e-12f) {
            if (oa < -ha || oa > ha) return std::nullopt;
            continue;
        }
        float t1 = (-ha - oa) / da, t2 = (ha - oa) / da;
        float sign = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = axis;
            enterSign = sign;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return std::nullopt;
    }
    if (enterAxis < 0 || tEnter < 0.0f) return std::nullopt;  // starts inside or behind
    return ShapeRayHit{tEnter, o + d * tEnter, AxisVector(enterAxis) * enterSign};
}

std::optional<ShapeRayHit> RayCapsuleLocal(Vector3 o, Vector3 d, float radius, float halfSegment, int axis)
{
    Vector3 a = AxisVector(axis);
    // Inside: the origin is within radius of the segment.
    float along = std::clamp(Vector3::Dot(o, a), -halfSegment, halfSegment);
    if ((o - a * along).sqrMagnitude() <= radius * radius) return std::nullopt;

    std::optional<float> best;
    Vector3 bestNormal;
    // The side: a ray against the infinite cylinder, kept where it meets the segment's span.
    Vector3 op = o - a * Vector3::Dot(o, a);
    Vector3 dp = d - a * Vector3::Dot(d, a);
    float qa = dp.sqrMagnitude();
    if (qa > 1e-12f) {
        float qb = Vector3::Dot(op, dp);
        float qc = op.sqrMagnitude() - radius * radius;
        float disc = qb * qb - qa * qc;
        if (disc >= 0.0f) {
            float t = (-qb - std::sqrt(disc)) / qa;
            float h = Vector3::Dot(o + d * t, a);
            if (t >= 0.0f && h >= -halfSegment && h <= halfSegment) {
                best = t;
                Vector3 p = o + d * t;
                bestNormal = (p - a * h).normalized();
            }
        }
    }
    for (float end : {-halfSegment, halfSegment}) {
        Vector3 c = a * end;
        if (auto t = RaySphere(o, d, c, radius); t && (!best || *t < *best)) {
            best = *t;
            bestNormal = (o + d * *t - c).normalized();
        }
    }
    if (!best) return std::nullopt;
    return ShapeRayHit{*best, o + d * *best, bestNormal};
}

}  // namespace

WorldShape PlaceShape(const ColliderShape& shape, Vector3 position, Quaternion rotation, Vector3 lossyScale)
{
    Vector3 scale = Abs(lossyScale);
    WorldShape w;
    w.kind = shape.kind;
    w.rotation = rotation;
    w.position = position + rotation * Vector3::Scale(lossyScale, shape.center);
    switch (shape.kind) {
    case ShapeKind::Box:
        w.halfExtents = Vector3::Scale(Abs(shape.size), scale) * 0.5f;
        break;
    case ShapeKind::Sphere:
        w.radius = std::fabs(shape.radius) * std::max({scale.x, scale.y, scale.z});
        break;
    case ShapeKind::Capsule: {
        int axis = std::clamp(shape.direction, 0, 2);
        float cross = 0.0f;
        for (int i = 0; i < 3; ++i)
            if (i != axis) cross = std::max(cross, Component(scale, i));
        w.axis = axis;
        w.radius = std::fabs(shape.radius) * cross;
        float height = std::fabs(shape.height) * Component(scale, axis);
        w.halfSegment = std::max(0.0f, height * 0.5f - w.radius);
        break;
    }
    }
    return w;
}

Bounds ShapeBounds(const WorldShape& shape)
{
    Vector3 extents;
    switch (shape.kind) {
    case ShapeKind::Box: {
        Vector3 x = Abs(shape.rotation * Vector3::right()), y = Abs(shape.rotation * Vector3::up()),
                z = Abs(shape.rotation * Vector3::forward());
        extents = x * shape.halfExtents.x + y * shape.halfExtents.y + z * shape.halfExtents.z;
        break;
    }
    case ShapeKind::Sphere:
        extents = Vector3::one() * shape.radius;
        break;
    case ShapeKind::Capsule:
        extents = Abs(shape.rotation * AxisVector(shape.axis)) * shape.halfSegment + Vector3::one() * shape.radius;
        break;
    }
    return Bounds(shape.position, extents * 2.0f);
}

std::optional<ShapeRayHit> RaycastShape(const WorldShape& shape, const Ray& ray, float maxDistance)
{
    Vector3 dir = ray.direction.normalized();
    if (dir.sqrMagnitude() == 0.0f) return std::nullopt;
    std::optional<ShapeRayHit> hit;
    if (shape.kind == ShapeKind::Sphere) {
        if (auto t = RaySphere(ray.origin, dir, shape.position, shape.radius)) {
            Vector3 p = ray.origin + dir * *t;
            hit = ShapeRayHit{*t, p, (p - shape.position).normalized()};
        }
    } else {
        // Box and capsule are tested in their own frame.
        Quaternion inv = Quaternion::Inverse(shape.rotation);
        Vector3 o = inv * (ray.origin - shape.position);
        Vector3 d = inv * dir;
        hit = shape.kind == ShapeKind::Box ? RayBoxLocal(o, d, shape.halfExtents)
                                           : RayCapsuleLocal(o, d, shape.radius, shape.halfSegment, shape.axis);
        if (hit) {
            hit->point = ray.origin + dir * hit->distance;
            hit->normal = (shape.rotation * hit->normal).normalized();
        }
    }
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    return hit;
}

}  // namespace engine
