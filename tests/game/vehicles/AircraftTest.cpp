/*
 * Checks the flight mode of a car, from single pushes on a floating body to a whole jump off a
 * ramp. The floating tests first take a step so that the motor reports the car airborne, or set a
 * velocity and let that step fly it. After that they often set velocity or rotation by hand and
 * call Move directly, which keeps physics from changing those values before they are used. Forces
 * are worked out from the velocity a body gains in one 0.02 s step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "VehicleTest.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/input/KeyCode.h"

using namespace engine;
using vehicles_test::CarOptions;
using vehicles_test::TestCar;

namespace {

// A car floating free of the ground: without a "Skidmarks" object the motor
// reports it airborne every step, so the flight mode flies it.
CarOptions Floating(float mass = 1.0f)
{
    // Gravity is off as well, so a vertical speed can only come from the forces under test. The
    // default mass of 1 makes newtons and acceleration the same number.
    return {.mass = mass, .useGravity = false, .skidmarks = false, .ground = false, .aircraft = true};
}

class AircraftTest : public vehicles_test::VehicleTest {};

// Speeds along the nose and the lift expected from them.
struct LiftCase {
    const char* name;
    float forwardSpeed;
    float zeroLiftSpeed;
    float lift;  // newtons
};

class Lift : public AircraftTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(Lift, GrowsWithTheSquareOfSpeedAndFadesToTheZeroLiftSpeed)
{
    const LiftCase& c = GetParam();
    TestCar car = LoadCar(Floating());
    car.aircraft->m_ZeroLiftSpeed = c.zeroLiftSpeed;
    car.body->set_velocity({0.0f, 0.0f, c.forwardSpeed});
    // One step turns force into speed: 22.5 N on a mass of 1 for 0.02 s leaves 0.45 m/s upward,
    // which the check below divides by 0.02 again.
    Step();
    EXPECT_FLOAT_EQ(car.aircraft->ForwardSpeed, c.forwardSpeed);
    EXPECT_FLOAT_EQ(car.aircraft->m_AeroFactor, 1.0f) << "flying along the nose";
    // The lift is the only push across the flight path: with the nose level it points straight up.
    EXPECT_NEAR(car.body->velocity().y * 1.0f / 0.02f, c.lift, 0.01f + c.lift * 1e-3f);
    EXPECT_NEAR(car.body->velocity().x, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(car.body->drag(), c.forwardSpeed * 0.001f) << "drag grows with speed";
    EXPECT_FLOAT_EQ(car.body->angularDrag(), c.forwardSpeed * 0.05f);
}

// The values fit speed² × (1 - speed / zero-lift speed) × 0.002. For 150 of 300 that is 22500 ×
// 0.5 × 0.002 = 22.5, and for 75 it is 5625 × 0.75 × 0.002 = 8.4375. Past the zero-lift speed the
// lift stays at 0 and does not turn negative, and a zero-lift speed of 0 gives no lift.
INSTANTIATE_TEST_SUITE_P(Aircraft, Lift,
                         ::testing::Values(LiftCase{"HalfwayToZeroLift", 150.0f, 300.0f, 22.5f},
                                           LiftCase{"QuarterSpeed", 75.0f, 300.0f, 8.4375f},
                                           LiftCase{"AtZeroLiftSpeed", 300.0f, 300.0f, 0.0f},
                                           LiftCase{"BeyondZeroLiftSpeed", 450.0f, 300.0f, 0.0f},
                                           LiftCase{"NoZeroLiftSpeedNoLift", 150.0f, 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AeroCase {
    const char* name;
    float degrees;  // between nose and velocity, in the horizontal plane
    // The squared cosine of the angle: cos 60° = 0.5 gives 0.25.
    float aeroFactor;
};

class AeroFactor : public AircraftTest, public ::testing::WithParamInterface<AeroCase> {};

TEST_P(AeroFactor, IsTheSquaredCosineAndPullsTheFlightTowardTheNose)
{
    const AeroCase& c = GetParam();
    TestCar car = LoadCar(Floating());
    car.aircraft->m_AerodynamicEffect = 1.0f;
    // Lets the motor find the car airborne before the velocity is set. The Move below then works
    // on exactly that velocity, with no physics step in between.
    Step();
    const float a = c.degrees * Mathf::Deg2Rad;
    const Vector3 v{10.0f * std::sin(a), 0.0f, 10.0f * std::cos(a)};
    car.body->set_velocity(v);
    car.aircraft->Move(0, 0, 0, 0, false);
    EXPECT_NEAR(car.aircraft->m_AeroFactor, c.aeroFactor, 1e-5f);
    const float forward = std::fmax(0.0f, v.z);
    // The share of the sideways speed removed by one Move. At 60° the forward speed is 5 and the
    // factor 0.25, so k is 1.25 × deltaTime. The z part keeps its value because the velocity is
    // pulled toward the nose at the same forward speed.
    const float k = forward * c.aeroFactor * Time::deltaTime();
    EXPECT_NEAR(car.body->velocity().x, v.x * (1.0f - k), 1e-4f);
    EXPECT_NEAR(car.body->velocity().z, v.z, 1e-4f);
    // Only the 60° case gets here: flying along the nose there is no sideways speed, and straight
    // across it k is 0.
    if (v.x != 0.0f && k > 0.0f) {
        EXPECT_GT(car.object->transform()->eulerAngles().y, 0.1f) << "the nose turns toward the flight path";
    }
}

INSTANTIATE_TEST_SUITE_P(Aircraft, AeroFactor,
                         ::testing::Values(AeroCase{"Along", 0.0f, 1.0f}, AeroCase{"Sixty", 60.0f, 0.25f},
                                           AeroCase{"Across", 90.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// An attitude in degrees with the inputs given to Move, then the angles in radians and the inputs
// expected afterwards.
struct LevelCase {
    const char* name;
    Vector3 euler;
    float roll, pitch, yaw, throttle;  // given to Move
    float rollAngle, pitchAngle;
    float rollInput, pitchInput, yawInput, throttleInput;
};

class AutoLevel : public AircraftTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(AutoLevel, ReleasedInputsLevelTheCarAndHeldOnesAreClamped)
{
    const LevelCase& c = GetParam();
    TestCar car = LoadCar(Floating());
    Step();
    // Set right before Move, so the angles are measured from this exact rotation.
    car.object->transform()->set_rotation(Quaternion::Euler(c.euler));
    car.aircraft->Move(c.roll, c.pitch, c.yaw, c.throttle, false);
    EXPECT_NEAR(car.aircraft->RollAngle, c.rollAngle, 1e-4f);
    EXPECT_NEAR(car.aircraft->PitchAngle, c.pitchAngle, 1e-4f);
    EXPECT_NEAR(car.aircraft->RollInput, c.rollInput, 1e-4f);
    EXPECT_NEAR(car.aircraft->PitchInput, c.pitchInput, 1e-4f);
    EXPECT_FLOAT_EQ(car.aircraft->YawInput, c.yawInput);
    EXPECT_FLOAT_EQ(car.aircraft->ThrottleInput, c.throttleInput);
}

INSTANTIATE_TEST_SUITE_P(
    Aircraft, AutoLevel,
    ::testing::Values(
        // A 30° bank: roll input -0.2 × 0.524, pitch input -0.2 × 0 - sin²(30°) × 0.5.
        LevelCase{"BankedRightReleased", {0, 0, -30}, 0, 0, 0, 0, 0.5236f, 0.0f, -0.10472f, -0.125f, 0, 0},
        LevelCase{"BankedLeftReleased", {0, 0, 30}, 0, 0, 0, 0, -0.5236f, 0.0f, 0.10472f, -0.125f, 0, 0},
        LevelCase{"NoseUpReleased", {-10, 0, 0}, 0, 0, 0, 0, 0.0f, -0.17453f, 0.0f, 0.034907f, 0, 0},
        LevelCase{"HeldInputsStay", {0, 0, -30}, 0.3f, -0.4f, 0.5f, 0.2f, 0.5236f, 0.0f, 0.3f, -0.4f, 0.5f, 0.2f},
        LevelCase{"RollIsNotClamped", {0, 0, 0}, 3.0f, 2.0f, -5.0f, 4.0f, 0.0f, 0.0f, 3.0f, 1.0f, -1.0f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AircraftTest, AVerticalNoseKeepsTheLastAttitude)
{
    TestCar car = LoadCar(Floating());
    Step();
    car.object->transform()->set_rotation(Quaternion::Euler(0, 0, -30));
    car.aircraft->Move(0, 0, 0, 0, false);
    // With the nose straight up, its direction has no horizontal part to measure angles against.
    // The angles of the 30° bank from the Move before must therefore remain, 0.5236 rad of roll
    // and no pitch.
    car.object->transform()->set_rotation(Quaternion::Euler(-90, 0, 0));
    car.aircraft->Move(0, 0, 0, 0, false);
    EXPECT_NEAR(car.aircraft->RollAngle, 0.5236f, 1e-4f);
    EXPECT_NEAR(car.aircraft->PitchAngle, 0.0f, 1e-4f);
}

TEST_F(AircraftTest, ImmobilizedTheThrottleWindsDownAtFifteenHundredthsPerSecond)
{
    TestCar car = LoadCar(Floating());
    Step();
    car.aircraft->Throttle = 1.0f;
    car.aircraft->Immobilize();
    // The input is held at -0.5 and the throttle loses 0.15 a second, so 2 s take it from 1 to
    // 0.7. Engine power follows as throttle × 40.
    Steps(100);  // 2 s
    EXPECT_NEAR(car.aircraft->Throttle, 0.7f, 1e-3f);
    EXPECT_FLOAT_EQ(car.aircraft->ThrottleInput, -0.5f);
    EXPECT_NEAR(car.aircraft->EnginePower, 0.7f * 40.0f, 0.05f);
    // Five more seconds would take off 0.75, more than the 0.7 left, so this also checks that the
    // throttle stops at 0.
    Steps(250);  // 5 s more
    EXPECT_FLOAT_EQ(car.aircraft->Throttle, 0.0f);
    EXPECT_FLOAT_EQ(car.aircraft->EnginePower, 0.0f);

    // Released, the throttle follows the keys again.
    car.aircraft->Reset();
    Press(KeyCode::UpArrow);
    Steps(100);
    // From the rate above, a full input moves the throttle by 0.3 a second. Two seconds can bring
    // it close to 0.6, and the window lies just below that.
    EXPECT_GT(car.aircraft->Throttle, 0.45f);
    EXPECT_LT(car.aircraft->Throttle, 0.6f);
}

// What the motor reports before the step, and the push, turn and parking expected from it.
struct LaunchCase {
    const char* name;
    float velocity;  // mph, as the motor measured it
    bool wheelsUp;
    float lift;          // newtons upward
    float pitchTorque;   // about the car's right axis
    bool parkedAfter;
};

class GroundLaunch : public AircraftTest, public ::testing::WithParamInterface<LaunchCase> {};

// The motor has no driver, so what it last measured stays as the test sets it.
TEST_P(GroundLaunch, ThrowsTheCarUpAboveTheLaunchSpeed)
{
    const LaunchCase& c = GetParam();
    CarOptions options = Floating(1000.0f);
    options.hasDriver = false;
    // Turned by 90° so that the car's right axis is not the world's x axis. A torque applied about
    // the wrong axis would then fail the spin checks.
    options.rotation = Quaternion::Euler(0, 90, 0);
    TestCar car = LoadCar(options);
    Step();
    car.motor->velocity = c.velocity;
    car.motor->wheelsUp = c.wheelsUp;
    // Cleared here so that a true value afterwards must have been set during the one step that
    // follows.
    car.motor->parked = false;
    Step();
    // Speed gained × mass / step time gives the force: 48001 N on 1000 kg for 0.02 s is about 0.96
    // m/s.
    EXPECT_NEAR(car.body->velocity().y * 1000.0f / 0.02f, c.lift, 0.1f);
    const Vector3 spin = car.object->transform()->InverseTransformDirection(car.body->angularVelocity());
    // 1000 kg box 0.6 m tall and 4 m long: its pitch inertia, for one step.
    const float inertia = 1000.0f / 12.0f * (0.6f * 0.6f + 4.0f * 4.0f);
    // The inertia comes to about 1363, so -10000 for 0.02 s gives a spin of about -0.147 rad/s. It
    // is compared in the car's own axes, which is why the world spin is converted above.
    EXPECT_NEAR(spin.x, c.pitchTorque * 0.02f / inertia, 2e-3f);
    EXPECT_NEAR(spin.y, 0.0f, 1e-5f);
    EXPECT_NEAR(spin.z, 0.0f, 1e-5f);
    EXPECT_EQ(car.motor->parked, c.parkedAfter);
}

// The body itself stands still in these cases; only the motor's reading differs. 12 mph launches
// and 8 does not. With the wheels up the same 12 gives no launch push, and almost no speed on the
// ground makes the motor park.
INSTANTIATE_TEST_SUITE_P(Aircraft, GroundLaunch,
                         ::testing::Values(LaunchCase{"At12Mph", 12.0f, false, 48001.0f, -10000.0f, false},
                                           LaunchCase{"BelowLaunchSpeed", 8.0f, false, 0.0f, 0.0f, false},
                                           LaunchCase{"InTheAirItFliesInstead", 12.0f, true, 0.0f, 0.0f, false},
                                           LaunchCase{"AtRestTheMotorParks", 0.005f, false, 0.0f, 0.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AircraftTest, JumpingOffARampTheCarFliesUntilItLands)
{
    // The launch speed is out of reach: only the ramp gets the car off the ground.
    TestCar car = LoadCar({.aircraft = true}, [](TestCar& built) {
        vehicles_test::Ramp("Ramp", {0.0f, 0.0f, 30.0f}, 15.0f, 10.0f);
        built.aircraft->launchVelocity = 1000.0f;
    });
    // Gives the car some steps on the ground before the key goes down.
    Steps(30);
    Press(KeyCode::UpArrow);
    int airborneSteps = 0, longestFlight = 0;
    float highest = 0.0f, throttleAtTakeOff = 0.0f, jump = 0.0f;
    bool landed = false;
    // Runs for at most 400 steps, which is 8 s, and stops at the first landing that counts.
    for (int step = 0; step < 400 && !landed; ++step) {
        Step();
        const Vector3 at = car.object->transform()->position();
        // On the flat stretch before the ramp, flight must not touch the car: wheels down,
        // throttle and measured forward speed both 0.
        if (at.z < 28.0f) {
            ASSERT_FALSE(car.motor->wheelsUp) << "before the ramp, step " << step;
            ASSERT_FLOAT_EQ(car.aircraft->Throttle, 0.0f) << "no flight on the ground";
            ASSERT_FLOAT_EQ(car.aircraft->ForwardSpeed, 0.0f);
            continue;
        }
        if (car.motor->wheelsUp) {
            // Read in the first airborne step of each flight, so a short hop on the ramp is
            // replaced by the real take-off.
            if (airborneSteps == 0) throttleAtTakeOff = car.aircraft->Throttle;
            ++airborneSteps;
            highest = std::fmax(highest, at.y);
            // Overwritten in each airborne step, so after the loop it holds the distance last
            // reported in the air.
            jump = car.motor->jumpDistance;
            EXPECT_GT(car.aircraft->ForwardSpeed, 5.0f) << "flying, step " << step;
        } else if (airborneSteps > longestFlight) {
            longestFlight = airborneSteps;
            // Only a flight of more than 10 steps, 0.2 s, ends the loop. Shorter hops reset the
            // count and the search goes on.
            landed = longestFlight > 10;
            airborneSteps = 0;
        } else {
            airborneSteps = 0;
        }
    }
    ASSERT_TRUE(landed) << "the car flew off the ramp and came down";
    EXPECT_GT(highest, 2.0f);
    // The key was already held on the ground, where the throttle stayed at 0, so this gain must
    // come from the time in the air.
    EXPECT_GT(car.aircraft->Throttle, throttleAtTakeOff) << "the throttle moves only in flight";
    EXPECT_GT(jump, 10.0f) << "distance flown from the last grounded point";
}

}  // namespace
