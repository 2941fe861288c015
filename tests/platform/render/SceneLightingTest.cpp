// Which lamps a draw lets its fragments loop over: a lamp left out of a
// group its light reaches would leave a lit patch dark.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/SceneLighting.h"

namespace {

using engine::LocalLight;
using engine::SceneLighting;
using engine::Vector3;

LocalLight Point(Vector3 at, float range)
{
    LocalLight l;
    l.position = at;
    l.range = range;
    return l;
}

// A spot at the origin along +z, 30 degrees either side of its axis.
LocalLight Spot(float range)
{
    LocalLight l = Point({}, range);
    l.direction = {0, 0, 1};
    l.cosOuter = std::cos(30.0f * 3.14159265f / 180.0f);
    l.cosInner = std::cos(20.0f * 3.14159265f / 180.0f);
    return l;
}

// One lamp against one ball, given by centre and radius; the lamp reaches it when any part of the
// ball can be lit.
struct ReachCase {
    const char* what;
    LocalLight lamp;
    Vector3 centre;
    float radius;
    bool reaches;
};

TEST(SceneLightingTest, ALampReachesWhatItsLightCanTouch)
{
    // The spot cases turn on the cone's width, depth times tan 30°. At depth 10 it is about 5.8
    // wide, so a ball centred 7 across lies about 1.1 from the cone and a radius of 2.5 gets in.
    // At depth 5 it is about 2.9 wide, and a ball 8 across with radius 0.5 stays out.
    const ReachCase cases[] = {
        {"inside a point lamp's range", Point({0, 5, 0}, 10), {3, 0, 0}, 0.5f, true},
        {"centre beyond the range, the ball's edge within", Point({0, 0, 0}, 10), {11, 0, 0}, 1.5f, true},
        {"the whole ball beyond the range", Point({0, 0, 0}, 10), {12, 0, 0}, 1.5f, false},
        {"on a spot's axis", Spot(20), {0, 0, 10}, 0.5f, true},
        {"behind a spot", Spot(20), {0, 0, -5}, 0.5f, false},
        {"beside a spot's cone", Spot(20), {8, 0, 5}, 0.5f, false},
        {"centre outside the cone, the ball's edge inside", Spot(20), {7, 0, 10}, 2.5f, true},
        {"in the cone but past the range", Spot(20), {0, 0, 23}, 1.0f, false},
        {"a big ball round the spot itself", Spot(20), {0, 0, -2}, 3.0f, true},
    };
    for (const ReachCase& c : cases) EXPECT_EQ(c.lamp.Reaches(c.centre, c.radius), c.reaches) << c.what;
}

TEST(SceneLightingTest, TheMaskHoldsTheLampsThatReach)
{
    SceneLighting lighting;
    // Bit i of the mask stands for lights[i], so the spot at index 2 is 0b0100.
    lighting.lights = {Point({0, 0, 0}, 5), Point({20, 0, 0}, 5), Spot(30), Point({2, 0, 0}, 1)};
    EXPECT_EQ(lighting.LightsReaching({1, 0, 8}, 0.5f), 0b0100u) << "only the spot";
    // The ball's centre is 1.41 from the last lamp, within its range of 1 plus the ball's radius
    // of 1, which sets bit 3.
    EXPECT_EQ(lighting.LightsReaching({1, 0, 1}, 1.0f), 0b1101u) << "all but the far lamp";
    EXPECT_EQ(lighting.LightsReaching({0, 40, 0}, 1.0f), 0u) << "none";
}

}  // namespace
