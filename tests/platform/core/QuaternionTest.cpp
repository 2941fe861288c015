/*
 * Checks the quaternion conventions the rest of the code relies on: angles in degrees, the order
 * in which the three turns apply and the range of angles read back. Conversions are judged by the
 * rotation they describe as well as by their numbers, because different angle triples can mean the
 * same rotation. The last test covers the construction and interpolation helpers with their
 * degenerate inputs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/MathTestSupport.h"
#include "platform/core/Quaternion.h"

using namespace engine;
using core_test::Near;
using core_test::SameRotation;

namespace {

struct EulerCase {
    Vector3 in;
    Vector3 expected;  // eulerAngles() of Euler(in), each in [0, 360)
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, AnglesComeBackWrappedIntoOneTurn)
{
    Quaternion q = Quaternion::Euler(GetParam().in);
    Vector3 e = q.eulerAngles();
    // Near knows nothing of wrapping, so 359.999 where 0 is expected fails. The expected angles
    // must therefore be in the exact form eulerAngles returns.
    EXPECT_TRUE(Near(e, GetParam().expected, 2e-3f));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
    for (float a : {e.x, e.y, e.z}) {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
}

// Negative angles come back a turn higher, -30 as 330, and two full turns of 720 come back as 0.
// The pitches stay within 90 degrees of level, because beyond that the same rotation has a second
// form: (100, 0, 0) is also (80, 180, 180).
INSTANTIATE_TEST_SUITE_P(
    Angles, EulerRoundTrip,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{30, 0, 0}, {30, 0, 0}},
                      EulerCase{{0, 45, 0}, {0, 45, 0}}, EulerCase{{0, 0, 60}, {0, 0, 60}},
                      EulerCase{{10, 20, 30}, {10, 20, 30}}, EulerCase{{-30, 200, 10}, {330, 200, 10}},
                      EulerCase{{0, -90, 0}, {0, 270, 0}}, EulerCase{{0, 720, 0}, {0, 0, 0}},
                      EulerCase{{80, 190, 350}, {80, 190, 350}}, EulerCase{{-80, 5, 5}, {280, 5, 5}},
                      EulerCase{{0, 180, 0}, {0, 180, 0}}, EulerCase{{45, 45, 45}, {45, 45, 45}}));

TEST(EulerAtTheGimbalPole, KeepsTheRotationEvenWhereTheAnglesAreAmbiguous)
{
    // With the pitch at 90 or -90, yaw and roll turn about the same line, and only their
    // combination is fixed. The angles read back may differ from the input, so only the rotations
    // are compared. A pitch of 270 is the -90 case again.
    for (Vector3 in : {Vector3{90, 30, 0}, Vector3{90, 0, 30}, Vector3{-90, 10, 20}, Vector3{270, 45, 0}}) {
        Quaternion q = Quaternion::Euler(in);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q)) << in.x << " " << in.y << " " << in.z;
    }
}

struct AxisCase {
    const char* name;
    Vector3 euler;
    Vector3 v;
    Vector3 rotated;
};

void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

class EulerConvention : public ::testing::TestWithParam<AxisCase> {};

TEST_P(EulerConvention, TurnsVectorsAsTheGameExpects)
{
    EXPECT_TRUE(Near(Quaternion::Euler(GetParam().euler) * GetParam().v, GetParam().rotated));
}

// The two-angle rows tell the orders apart. In roll_before_yaw the roll leaves forward alone and
// the yaw takes it to right; yaw first would give right and then up. In roll_before_pitch right
// becomes up and then forward; pitch first would end at up.
INSTANTIATE_TEST_SUITE_P(
    Axes, EulerConvention,
    ::testing::Values(AxisCase{"yaw_turns_forward_to_right", {0, 90, 0}, Vector3::forward(), Vector3::right()},
                      AxisCase{"pitch_turns_forward_down", {90, 0, 0}, Vector3::forward(), Vector3::down()},
                      AxisCase{"roll_turns_right_up", {0, 0, 90}, Vector3::right(), Vector3::up()},
                      // z first, then x, then y: the roll is applied in the object's own frame.
                      AxisCase{"roll_before_yaw", {0, 90, 90}, Vector3::forward(), Vector3::right()},
                      AxisCase{"pitch_before_yaw", {90, 90, 0}, Vector3::right(), Vector3::back()},
                      AxisCase{"roll_before_pitch", {90, 0, 90}, Vector3::right(), Vector3::forward()},
                      AxisCase{"yaw_of_up_is_up", {0, 123, 0}, Vector3::up(), Vector3::up()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuaternionOps, LookRotationInverseAndAngles)
{
    // The direction is not of unit length, so the result must depend on where it points and not on
    // how long it is. Equal x and z give a yaw of 45.
    Quaternion look = Quaternion::LookRotation({1, 0, 1});
    EXPECT_TRUE(Near(look * Vector3::forward(), Vector3{1, 0, 1}.normalized()));
    EXPECT_TRUE(Near(look.eulerAngles(), {0, 45, 0}, 1e-3f));
    EXPECT_TRUE(SameRotation(look * Quaternion::Inverse(look), Quaternion::identity()));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f),
                             Quaternion::Euler(0, 45, 0)));
    // The last argument is a step in degrees, not a fraction as in Slerp, so 30 of the 90 degrees
    // are covered.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 30.0f),
                             Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::up(), Vector3::right()) * Vector3::up(), Vector3::right()));
    // Opposite vectors have a zero cross product and so fix no axis; a half turn about any
    // perpendicular one will do. That is why only the turned vector is checked.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down()));
    // A zero vector has no direction to look in, and the answer is the identity rotation.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
}

}  // namespace
