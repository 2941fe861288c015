/*
 * Checks ray casts, bounds and overlap queries on boxes, spheres and capsules against values
 * worked out by hand. Small builders make a local shape, PlaceShape combines it with a position,
 * rotation and scale, and the query under test runs on the placed result. Ray and overlap checks
 * are table driven: each row becomes a test named after its first field, so names must be unique
 * and made of letters, digits or underscores. Several rows sit just inside or just outside a
 * limit, so a small drift in the geometry flips a result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/ShapeGeometry.h"

using namespace engine;

namespace {

// The size holds full edge lengths, not half extents: size 2 centred at z = 10 is first met at z =
// 9. The centre offsets the box from its position, so 3 along z moves that hit to 12.
ColliderShape BoxShape(Vector3 size, Vector3 center = {})
{
    ColliderShape s;
    s.kind = ShapeKind::Box;
    s.size = size;
    s.center = center;
    return s;
}
ColliderShape SphereShape(float radius)
{
    ColliderShape s;
    s.kind = ShapeKind::Sphere;
    s.radius = radius;
    return s;
}
// The height runs from tip to tip, caps included: radius 0.5 and height 3 reach 1.5 from the
// middle, so a ray from 10 away along the axis travels 8.5. Direction picks the long axis, 0 for x
// and 1 for y.
ColliderShape CapsuleShape(float radius, float height, int direction)
{
    ColliderShape s;
    s.kind = ShapeKind::Capsule;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
}

// For a row that expects a miss, distance and normal are never read, so 0 and {} are mere fillers.
struct RayShapeCase {
    const char* name;
    ColliderShape shape;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    Ray ray;
    float maxDistance;
    bool hits;
    float distance;
    Vector3 normal;
};

class RayShapeCases : public testing::TestWithParam<RayShapeCase> {};

TEST_P(RayShapeCases, EntryPointDistanceAndNormal)
{
    const RayShapeCase& c = GetParam();
    auto hit = RaycastShape(PlaceShape(c.shape, c.position, c.rotation, c.scale), c.ray, c.maxDistance);
    // This must be an ASSERT: the checks below dereference the optional, which is empty when a hit
    // was expected but not found.
    ASSERT_EQ(hit.has_value(), c.hits);
    if (!c.hits) return;
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    EXPECT_NEAR((hit->normal - c.normal).magnitude(), 0.0f, 1e-4f);
    // The expected point is built from the expected distance, so a point that disagrees with the
    // reported distance fails here.
    EXPECT_NEAR((hit->point - c.ray.GetPoint(c.distance)).magnitude(), 0.0f, 1e-4f);
}

const Quaternion kNone = Quaternion::identity();
const Vector3 kOne = Vector3::one();
constexpr float kFar = 1000.0f;

// Boxes take each axis of the scale by its size: depth 1 scaled by -2 gives a half depth of 1 and
// a hit at 9. Spheres use the largest axis, so {1, 3, 1} gives radius 3 and a hit at 7. At height
// 0.6 a unit sphere is met 0.8 before its centre, since 0.6² + 0.8² = 1, hence 9.2. The turned box
// has its near edge at 10 - √2, and its 45° face recedes by the ray's 0.1 offset. Rays that start
// inside a shape report no hit.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RayShapeCases,
    testing::Values(
        RayShapeCase{"BoxFront", BoxShape({2, 2, 2}), {0, 0, 10}, kNone, kOne, Ray({0, 0, 0}, {0, 0, 1}), kFar, true, 9, {0, 0, -1}},
        RayShapeCase{"BoxCenterOffset", BoxShape({2, 2, 2}, {0, 0, 3}), {0, 0, 10}, kNone, kOne, Ray({0, 0, 0}, {0, 0, 1}), kFar, true, 12, {0, 0, -1}},
        RayShapeCase{"BoxScaled", BoxShape({1, 1, 1}), {0, 0, 10}, kNone, {1, 1, 4}, Ray({0, 0, 0}, {0, 0, 1}), kFar, true, 8, {0, 0, -1}},
        RayShapeCase{"BoxRotated45", BoxShape({2, 2, 2}), {0, 0, 10}, Quaternion::Euler(0, 45, 0), kOne, Ray({0.1f, 0, 0}, {0, 0, 1}), kFar, true, 10.1f - std::sqrt(2.0f), Vector3(1, 0, -1).normalized()},
        RayShapeCase{"BoxGrazedMiss", BoxShape({2, 2, 2}), {0, 0, 10}, kNone, kOne, Ray({1.01f, 0, 0}, {0, 0, 1}), kFar, false, 0, {}},
        RayShapeCase{"BoxFromInside", BoxShape({2, 2, 2}), {0, 0, 0}, kNone, kOne, Ray({0, 0, 0}, {0, 0, 1}), kFar, false, 0, {}},
        RayShapeCase{"BoxBehind", BoxShape({2, 2, 2}), {0, 0, -10}, kNone, kOne, Ray({0, 0, 0}, {0, 0, 1}), kFar, false, 0, {}},
        RayShapeCase{"BoxBeyondReach", BoxShape({2, 2, 2}), {0, 0, 10}, kNone, kOne, Ray({0, 0, 0}, {0, 0, 1}), 8.9f, false, 0, {}},
        RayShapeCase{"BoxNegativeScale", BoxShape({1, 1, 1}), {0, 0, 10}, kNone, {1, 1, -2}, Ray({0, 0, 0}, {0, 0, 1}), kFar, true, 9, {0, 0, -1}},
        RayShapeCase{"SphereFront", SphereShape(1), {0, 0, 10}, kNone, kOne, Ray({0, 0, 0}, {0, 0, 1}), kFar, true, 9, {0, 0, -1}},
        RayShapeCase{"SphereScaledByLargestAxis", SphereShape(1), {0, 0, 10}, kNone, {1, 3, 1}, Ray({0, 0, 0}, {0, 0, 1}), kFar, true, 7, {0, 0, -1}},
        RayShapeCase{"SphereOffCentre", SphereShape(1), {0, 0, 10}, kNone, kOne, Ray({0, 0.6f, 0}, {0, 0, 1}), kFar, true, 9.2f, {0, 0.6f, -0.8f}},
        RayShapeCase{"SphereFromInside", SphereShape(1), {0, 0, 0.5f}, kNone, kOne, Ray({0, 0, 0}, {0, 0, 1}), kFar, false, 0, {}},
        RayShapeCase{"CapsuleSide", CapsuleShape(0.5f, 3, 1), {0, 0, 10}, kNone, kOne, Ray({0, 1, 0}, {0, 0, 1}), kFar, true, 9.5f, {0, 0, -1}},
        RayShapeCase{"CapsuleCapFromAbove", CapsuleShape(0.5f, 3, 1), {0, 0, 0}, kNone, kOne, Ray({0, 10, 0}, {0, -1, 0}), kFar, true, 8.5f, {0, 1, 0}},
        RayShapeCase{"CapsuleAlongX", CapsuleShape(0.5f, 3, 0), {0, 0, 0}, kNone, kOne, Ray({10, 0, 0}, {-1, 0, 0}), kFar, true, 8.5f, {1, 0, 0}},
        RayShapeCase{"CapsuleMissesPastTheCap", CapsuleShape(0.5f, 3, 1), {0, 0, 10}, kNone, kOne, Ray({0, 1.9f, 0}, {0, 0, 1}), kFar, false, 0, {}},
        RayShapeCase{"CapsuleFromInside", CapsuleShape(0.5f, 3, 1), {0, 0, 0}, kNone, kOne, Ray({0, 1.2f, 0}, {0, 1, 0}), kFar, false, 0, {}},
        RayShapeCase{"CapsuleShorterThanItsWidthIsASphere", CapsuleShape(1, 1, 1), {0, 0, 0}, kNone, kOne, Ray({0, 10, 0}, {0, -1, 0}), kFar, true, 9, {0, 1, 0}}),
    [](const testing::TestParamInfo<RayShapeCase>& info) { return std::string(info.param.name); });

TEST(ShapeBounds, EncloseRotatedAndScaledShapes)
{
    // Turned 45° about y, the half extents of 1 combine to cos 45° + sin 45° = √2 along x and z,
    // while y keeps 1.
    Bounds box = ShapeBounds(PlaceShape(BoxShape({2, 2, 2}), {1, 2, 3}, Quaternion::Euler(0, 45, 0), kOne));
    EXPECT_EQ(box.center, Vector3(1, 2, 3));
    EXPECT_NEAR(box.extents.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(box.extents.y, 1.0f, 1e-5f);
    EXPECT_NEAR(box.extents.z, std::sqrt(2.0f), 1e-5f);

    // Scale along the capsule's axis stretches the height alone: 3 × 2 = 6, while the radius stays
    // 0.5 because x and z are unscaled.
    Bounds capsule = ShapeBounds(PlaceShape(CapsuleShape(0.5f, 3, 1), {0, 0, 0}, Quaternion::Euler(0, 0, 90), {1, 2, 1}));
    EXPECT_NEAR(capsule.extents.x, 3.0f, 1e-5f);  // height 6, lying along x
    EXPECT_NEAR(capsule.extents.y, 0.5f, 1e-5f);
    EXPECT_NEAR(capsule.extents.z, 0.5f, 1e-5f);

    // Radius 0.5 times the largest scale, 2, gives radius 1, so the bounds run from y = 0 to y =
    // 2.
    Bounds sphere = ShapeBounds(PlaceShape(SphereShape(0.5f), {0, 1, 0}, kNone, {2, 1, 1}));
    EXPECT_EQ(sphere.size(), Vector3(2, 2, 2));
    // This point lies about 1.27 from the centre, outside the ball but inside its bounds: the
    // bounds are a box, not the shape.
    EXPECT_TRUE(sphere.Contains({0.9f, 1.9f, 0}));
    EXPECT_FALSE(sphere.Contains({0, 2.1f, 0}));
}

struct OverlapCase {
    const char* name;
    ColliderShape a;
    Vector3 aPosition;
    Quaternion aRotation;
    ColliderShape b;
    Vector3 bPosition;
    Quaternion bRotation;
    bool overlap;
};

class OverlapCases : public testing::TestWithParam<OverlapCase> {};

// Each pair is tested in both orders, because the answer must not depend on which shape comes
// first, even when the two are of different kinds.
TEST_P(OverlapCases, AgreeBothWaysRound)
{
    const OverlapCase& c = GetParam();
    WorldShape a = PlaceShape(c.a, c.aPosition, c.aRotation, kOne);
    WorldShape b = PlaceShape(c.b, c.bPosition, c.bRotation, kOne);
    EXPECT_EQ(ShapesOverlap(a, b), c.overlap);
    EXPECT_EQ(ShapesOverlap(b, a), c.overlap);
}

const ColliderShape kUnitBox = BoxShape(kOne);
const ColliderShape kBall = SphereShape(0.5f);
const ColliderShape kPill = CapsuleShape(0.5f, 3.0f, 1);  // cap centres at y = ±1

// Contact at exactly zero distance counts as overlap, as with unit boxes 1.0 apart. The turned box
// reaches 0.5 + 0.707 = 1.207, so 1.2 touches and 1.25 does not. A ball at (0.8, 0.8) is 0.42 from
// the box corner, within its radius of 0.5; at (0.9, 0.9) it is 0.57 away. In the edge pair both
// boxes reach 0.707, 1.414 together, which 1.38 and 1.44 bracket.
INSTANTIATE_TEST_SUITE_P(
    Pairs, OverlapCases,
    testing::Values(
        OverlapCase{"BoxesApart", kUnitBox, {0, 0, 0}, kNone, kUnitBox, {1.01f, 0, 0}, kNone, false},
        OverlapCase{"BoxesTouching", kUnitBox, {0, 0, 0}, kNone, kUnitBox, {1.0f, 0, 0}, kNone, true},
        OverlapCase{"BoxesOverlapping", kUnitBox, {0, 0, 0}, kNone, kUnitBox, {0.5f, 0.5f, 0}, kNone, true},
        // A box turned 45° reaches √2 / 2 ≈ 0.707 along x.
        OverlapCase{"TurnedBoxCornerReaches", kUnitBox, {0, 0, 0}, kNone, kUnitBox, {1.2f, 0, 0}, Quaternion::Euler(0, 45, 0), true},
        OverlapCase{"TurnedBoxCornerShort", kUnitBox, {0, 0, 0}, kNone, kUnitBox, {1.25f, 0, 0}, Quaternion::Euler(0, 45, 0), false},
        OverlapCase{"BoxesTurnedApart", kUnitBox, {0, 0, 0}, Quaternion::Euler(45, 0, 0), kUnitBox, {0, 1.45f, 1.45f}, Quaternion::Euler(0, 45, 0), false},
        OverlapCase{"BallInBoxCorner", kBall, {0.8f, 0.8f, 0}, kNone, kUnitBox, {0, 0, 0}, kNone, true},
        OverlapCase{"BallOffBoxCorner", kBall, {0.9f, 0.9f, 0}, kNone, kUnitBox, {0, 0, 0}, kNone, false},
        OverlapCase{"BallsTouching", kBall, {0, 0, 0}, kNone, kBall, {0, 0, 1.0f}, kNone, true},
        OverlapCase{"BallsApart", kBall, {0, 0, 0}, kNone, kBall, {0, 0, 1.01f}, kNone, false},
        OverlapCase{"PillTipOnBall", kPill, {0, 0, 0}, kNone, kBall, {0, 1.99f, 0}, kNone, true},
        OverlapCase{"PillTipUnderBall", kPill, {0, 0, 0}, kNone, kBall, {0, 2.01f, 0}, kNone, false},
        OverlapCase{"PillsCrossed", kPill, {0, 0, 0}, kNone, kPill, {0.9f, 0, 0}, Quaternion::Euler(0, 0, 90), true},
        OverlapCase{"PillsParallelApart", kPill, {0, 0, 0}, kNone, kPill, {1.01f, 0, 0}, kNone, false},
        OverlapCase{"PillSideAgainstBox", kPill, {0, 0, 0}, kNone, kUnitBox, {0.99f, 0, 0}, kNone, true},
        // The cap centre (0, 1) is 0.41 from the box corner (0.4, 1.1), then 0.51 from (0.5, 1.1).
        OverlapCase{"PillCapReachesBoxCorner", kPill, {0, 0, 0}, kNone, kUnitBox, {0.9f, 1.6f, 0}, kNone, true},
        OverlapCase{"PillCapShortOfBoxCorner", kPill, {0, 0, 0}, kNone, kUnitBox, {1.0f, 1.6f, 0}, kNone, false},
        // Edge to edge: boxes turned about different axes meet only along the cross of two edges.
        OverlapCase{"EdgeOnEdge", kUnitBox, {0, 0, 0}, Quaternion::Euler(45, 0, 0), kUnitBox, {0, 1.38f, 0}, Quaternion::Euler(0, 0, 45), true},
        OverlapCase{"EdgeOverEdge", kUnitBox, {0, 0, 0}, Quaternion::Euler(45, 0, 0), kUnitBox, {0, 1.44f, 0}, Quaternion::Euler(0, 0, 45), false},
        OverlapCase{"PillThroughBoxMiddle", kPill, {0, 0, 0}, Quaternion::Euler(90, 0, 0), kUnitBox, {0, 0, 1.2f}, kNone, true}),
    [](const testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

}  // namespace
