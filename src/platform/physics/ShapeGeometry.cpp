/*
 * Colliders are first placed in the world by PlaceShape, and the resulting WorldShape is what the
 * bounds, ray and overlap functions take. Rays against boxes and capsules are turned into the
 * shape's own frame, solved there and turned back; spheres are solved in world space. Overlap is
 * chosen by pair: separating axes for two boxes, a distance search for a round shape against a
 * box, and segment distance for two round shapes. Touching counts as overlap, and a ray that
 * starts inside a shape reports no hit.
 */
#include "platform/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Coordinate(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

Vector3 AxisVector(int axis) { return axis == 0 ? Vector3::right() : axis == 1 ? Vector3::up() : Vector3::forward(); }

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Entry distance of a ray (unit direction) into a sphere; none from inside.
std::optional<float> RaySphere(Vector3 origin, Vector3 dir, Vector3 center, float radius)
{
    Vector3 m = origin - center;
    float c = m.sqrMagnitude() - radius * radius;
    if (c <= 0.0f) return std::nullopt;
    float b = Vector3::Dot(m, dir);
    // The origin is outside by now, so a positive b means the ray points away from the centre.
    // From 5 units before a sphere of radius 1, b is -5, c is 24, disc is 1 and the entry lies at
    // 4.
    if (b > 0.0f) return std::nullopt;
    float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    return -b - std::sqrt(disc);
}

// Intersects the ray with three slabs, one per axis: it is inside the box from the latest entry to
// the earliest exit. From (-3,0,0) along +x with half extents of 1, the x slab gives 2 and 4, so
// the hit is at 2 with normal -x.
std::optional<ShapeRayHit> RayBoxLocal(Vector3 o, Vector3 d, Vector3 h)
{
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        float oa = Coordinate(o, axis), da = Coordinate(d, axis), ha = Coordinate(h, axis);
        // A ray parallel to the slab would divide by zero; it either misses the box altogether or
        // is not limited by this axis.
        if (std::fabs(da) < 1e-12f) {
            if (oa < -ha || oa > ha) return std::nullopt;
            continue;
        }
        float t1 = (-ha - oa) / da, t2 = (ha - oa) / da;
        float sign = -1.0f;
        // A ray running towards negative meets the positive face first, so the distances swap and
        // the normal's sign flips with them.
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
    // A ray parallel to the axis never crosses the side, so only the caps can be hit.
    if (qa > 1e-12f) {
        float qb = Vector3::Dot(op, dp);
        float qc = op.sqrMagnitude() - radius * radius;
        float disc = qb * qb - qa * qc;
        if (disc >= 0.0f) {
            float t = (-qb - std::sqrt(disc)) / qa;
            float h = Vector3::Dot(o + d * t, a);
            // A negative t also occurs for an origin beyond a cap but within the cylinder's
            // radius; such rays, and those meeting the cylinder past the segment's ends, are left
            // to the cap spheres.
            if (t >= 0.0f && h >= -halfSegment && h <= halfSegment) {
                best = t;
                Vector3 p = o + d * t;
                bestNormal = (p - a * h).normalized();
            }
        }
    }
    // Whole spheres can stand in for the caps: their inner halves lie inside the capsule, so the
    // nearest entry is still on its surface.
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

// The core line of a capsule between its cap centres; a sphere uses it with both ends equal.
struct Segment {
    Vector3 p, q;
};

Segment CapsuleSegment(const WorldShape& s)
{
    Vector3 half = s.rotation * AxisVector(s.axis) * s.halfSegment;
    return {s.position - half, s.position + half};
}

// Squared distance between two segments (the closest-points method of Ericson).
float SegmentDistanceSq(const Segment& s1, const Segment& s2)
{
    Vector3 d1 = s1.q - s1.p, d2 = s2.q - s2.p, r = s1.p - s2.p;
    float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= 1e-12f && e <= 1e-12f) return r.sqrMagnitude();
    if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Vector3::Dot(d1, d2), denom = a * e - b * b;
            // Parallel segments have no single closest pair, so s starts at 0 and the clamping of
            // t corrects it. For (0,0,0)-(2,0,0) against (3,1,0)-(5,1,0), t comes out as -1.5 and
            // becomes 0, s is recomputed as 1.5 and clamped to 1, and the squared distance is 2.
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped, the earlier s no longer fits, so s is solved again for that end
            // of the second segment.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return ((s1.p + d1 * s) - (s2.p + d2 * t)).sqrMagnitude();
}

// Squared distance from a point to a box, the point given in the box's frame.
float BoxDistanceSqLocal(Vector3 p, Vector3 h)
{
    float d2 = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        float v = Coordinate(p, axis), e = Coordinate(h, axis);
        // Each axis adds only the part beyond its face, so a point inside the box has distance 0.
        float out = v < -e ? -e - v : v > e ? v - e : 0.0f;
        d2 += out * out;
    }
    return d2;
}

bool BoxBox(const WorldShape& a, const WorldShape& b)
{
    Vector3 t = b.position - a.position;
    float reach = a.halfExtents.magnitude() + b.halfExtents.magnitude();
    if (t.sqrMagnitude() > reach * reach) return false;  // not even their bounding spheres meet
    // Separating axes: the faces of each box and the cross products of their edges.
    Vector3 ax[3] = {a.rotation * Vector3::right(), a.rotation * Vector3::up(), a.rotation * Vector3::forward()};
    Vector3 bx[3] = {b.rotation * Vector3::right(), b.rotation * Vector3::up(), b.rotation * Vector3::forward()};
    auto separated = [&](Vector3 axis) {
        if (axis.sqrMagnitude() < 1e-10f) return false;  // parallel edges: covered by the face axes
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += Coordinate(a.halfExtents, i) * std::fabs(Vector3::Dot(ax[i], axis));
            rb += Coordinate(b.halfExtents, i) * std::fabs(Vector3::Dot(bx[i], axis));
        }
        // The axis need not have unit length, since both sides scale with it. Boxes with half
        // extents of 1 whose centres are 2 apart along x give 2 > 2, which is false, so touching
        // boxes are not separated.
        return std::fabs(Vector3::Dot(t, axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(ax[i]) || separated(bx[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vector3::Cross(ax[i], bx[j]))) return false;
    return true;
}

bool SphereOrCapsuleBox(const WorldShape& round, const WorldShape& box)
{
    Quaternion inv = Quaternion::Inverse(box.rotation);
    float r2 = round.radius * round.radius;
    if (round.kind == ShapeKind::Sphere)
        return BoxDistanceSqLocal(inv * (round.position - box.position), box.halfExtents) <= r2;
    // The distance from a point moving along the segment to the box is convex:
    // narrow down its minimum.
    Segment s = CapsuleSegment(round);
    Vector3 p = inv * (s.p - box.position), q = inv * (s.q - box.position);
    auto at = [&](float u) { return BoxDistanceSqLocal(p + (q - p) * u, box.halfExtents); };
    float lo = 0.0f, hi = 1.0f;
    // Each round drops a third of the range, the one that cannot hold the only minimum; after 40
    // rounds about a ten-millionth of it is left.
    for (int i = 0; i < 40; ++i) {
        float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
        if (at(m1) <= at(m2))
            hi = m2;
        else
            lo = m1;
    }
    // The ends are tested too, because the search approaches them without reaching them.
    return std::min({at(0.0f), at(1.0f), at(0.5f * (lo + hi))}) <= r2;
}

}  // namespace

WorldShape PlaceShape(const ColliderShape& shape, Vector3 position, Quaternion rotation, Vector3 lossyScale)
{
    Vector3 scale = Abs(lossyScale);
    WorldShape w;
    w.kind = shape.kind;
    w.rotation = rotation;
    // The centre takes the signed scale, so mirroring an object moves an offset shape to the other
    // side, while the sizes below use absolute values and stay non-negative.
    w.position = position + rotation * Vector3::Scale(lossyScale, shape.center);
    switch (shape.kind) {
    case ShapeKind::Box:
        w.halfExtents = Vector3::Scale(Abs(shape.size), scale) * 0.5f;
        break;
    case ShapeKind::Sphere:
        w.radius = std::fabs(shape.radius) * std::max({scale.x, scale.y, scale.z});
        break;
    case ShapeKind::Capsule: {
        // A direction outside 0 to 2 is clamped, which keeps the axis usable as a coordinate
        // index.
        int axis = std::clamp(shape.direction, 0, 2);
        float cross = 0.0f;
        for (int i = 0; i < 3; ++i)
            if (i != axis) cross = std::max(cross, Coordinate(scale, i));
        w.axis = axis;
        w.radius = std::fabs(shape.radius) * cross;
        float height = std::fabs(shape.height) * Coordinate(scale, axis);
        // Height includes the caps, so the radius comes off each half. Radius 0.5 and height 2
        // along y under scale (1,3,2) give radius 1, scaled height 6 and half segment 2; a height
        // too short for its caps leaves a sphere.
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
        // Sums how far each box axis reaches along the world axes: a box with half extents of 1
        // turned 45 degrees about y extends about 1.414 in x and z.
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
    // With a unit direction, hit distances are in world units and comparable with maxDistance,
    // whatever length the caller's direction had.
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
            // Rotation keeps lengths, so the local distance holds in the world and the point is
            // rebuilt from the original ray; the normal has to be turned back.
            hit->point = ray.origin + dir * hit->distance;
            hit->normal = (shape.rotation * hit->normal).normalized();
        }
    }
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    return hit;
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b)
{
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) return BoxBox(a, b);
    // The round shape goes first, so the arguments swap when the box is a.
    if (a.kind == ShapeKind::Box) return SphereOrCapsuleBox(b, a);
    if (b.kind == ShapeKind::Box) return SphereOrCapsuleBox(a, b);
    // Spheres are capsules without a segment.
    Segment sa = a.kind == ShapeKind::Capsule ? CapsuleSegment(a) : Segment{a.position, a.position};
    Segment sb = b.kind == ShapeKind::Capsule ? CapsuleSegment(b) : Segment{b.position, b.position};
    float reach = a.radius + b.radius;
    return SegmentDistanceSq(sa, sb) <= reach * reach;
}

}  // namespace engine
