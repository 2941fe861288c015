/*
 * Builds paths from lists of waypoints and checks what comes back when they are sampled by
 * distance. A table of shapes runs through one parameterised test that looks up each waypoint's
 * distance and samples the path there. The plain tests after it cover smoothing, distances outside
 * the path, repeated waypoints and paths with fewer than two points.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/motion/PathShape.h"

using namespace engine;

namespace {

struct ShapeCase {
    const char* name;
    std::vector<Vector3> waypoints;
    PathSmoothing smoothing;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class PathShapeThroughWaypoints : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PathShapeThroughWaypoints, EveryWaypointLiesOnThePathAtItsDistance)
{
    const ShapeCase& c = GetParam();
    PathShape shape(c.waypoints, c.smoothing, 24);
    ASSERT_EQ(shape.waypointCount(), static_cast<int>(c.waypoints.size()));
    float polyline = 0.0f;
    for (size_t i = 0; i < c.waypoints.size(); ++i) {
        if (i > 0) polyline += Vector3::Distance(c.waypoints[i - 1], c.waypoints[i]);
        Vector3 p = shape.PointAt(shape.waypointDistance(static_cast<int>(i)));
        EXPECT_NEAR(Vector3::Distance(p, c.waypoints[i]), 0.0f, 1e-4f) << "waypoint " << i;
    }
    // Without smoothing the length is the plain sum of the legs: "corner" gives 10 + 10 = 20, and
    // "repeatedPoint" gives 4 + 0 + 4 = 8.
    if (c.smoothing == PathSmoothing::None)
        EXPECT_NEAR(shape.length(), polyline, 1e-4f);
    else
        EXPECT_GE(shape.length(), polyline - 1e-4f);  // a curve through the points is never shorter
}

INSTANTIATE_TEST_SUITE_P(
    Table, PathShapeThroughWaypoints,
    ::testing::Values(ShapeCase{"straight", {{0, 0, 0}, {0, 0, 10}}, PathSmoothing::None},
                      ShapeCase{"corner", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, PathSmoothing::None},
                      ShapeCase{"smoothCorner", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, PathSmoothing::CatmullRom},
                      ShapeCase{"smoothZigzag", {{0, 0, 0}, {5, 1, 5}, {0, 2, 10}, {5, 0, 15}}, PathSmoothing::CatmullRom},
                      ShapeCase{"repeatedPoint", {{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 0, 4}}, PathSmoothing::None}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(PathShape, SmoothedCornerBulgesAndSamplingClampsToTheEnds)
{
    PathShape sharp({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, PathSmoothing::None, 24);
    PathShape smooth({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, PathSmoothing::CatmullRom, 24);
    EXPECT_GT(smooth.length(), sharp.length() + 0.1f);
    // Halfway along the first leg the curve leaves the straight line.
    Vector3 mid = smooth.PointAt(smooth.waypointDistance(1) * 0.5f);
    // The first leg lies on z = 0, so any z at all is bulge; fabs leaves open to which side the
    // curve swings.
    EXPECT_GT(std::fabs(mid.z), 0.05f);
    EXPECT_EQ(smooth.PointAt(-5.0f), (Vector3{0, 0, 0}));
    EXPECT_EQ(smooth.PointAt(1e6f), (Vector3{10, 0, 10}));
}

TEST(PathShape, DirectionSkipsRepeatedWaypoints)
{
    // The waypoints sit at distances 0, 4, 4 and 8. The zero-length leg at 4 has no direction of
    // its own, so sampling there must give the next leg's +z, and the far end keeps the last leg's
    // direction.
    PathShape shape({{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 0, 4}}, PathSmoothing::None, 1);
    EXPECT_EQ(shape.DirectionAt(1.0f), (Vector3{1, 0, 0}));
    EXPECT_EQ(shape.DirectionAt(4.0f), (Vector3{0, 0, 1}));
    EXPECT_EQ(shape.DirectionAt(8.0f), (Vector3{0, 0, 1}));
}

TEST(PathShape, EmptyAndSinglePointShapes)
{
    PathShape none({}, PathSmoothing::CatmullRom, 8);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.length(), 0.0f);
    PathShape one({{1, 2, 3}}, PathSmoothing::CatmullRom, 8);
    EXPECT_EQ(one.waypointCount(), 1);
    EXPECT_EQ(one.length(), 0.0f);
    EXPECT_EQ(one.PointAt(3.0f), (Vector3{1, 2, 3}));
    // With a single point there is no leg to take a direction from, so the result is the zero
    // vector.
    EXPECT_EQ(one.DirectionAt(0.0f), (Vector3{}));
}

}  // namespace
