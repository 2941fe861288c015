/*
 * Drives a four-wheeled car through the physics loop and compares its motion with simple
 * mechanics. Build must come first in each test, since it sets gravity and creates the ground, the
 * car and the wheels that the other helpers use. A test then sets torque, brakes, steering or
 * velocity, lets simulated time pass, and reads the result from the body, the car's transform and
 * the wheels. Tolerances are wide where suspension or tyres blur the ideal figure, and tight where
 * the geometry is exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PhysicsTest.h"
#include "platform/core/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/physics/WheelCollider.h"

using namespace engine;
using physics_test::Box;

namespace {

constexpr float kRadius = 0.4f;
constexpr float kTravel = 0.3f;

// A 1000 kg car: a body box above four wheels, on a large ground slab whose
// top face passes through the origin, tilted by `slope` degrees (downhill towards +z).
class WheelTest : public physics_test::PhysicsTest {
protected:
    void Build(float slope)
    {
        // Expected values below are derived from this gravity, such as the wheel load and the grip
        // limit, so changing it means reworking them.
        Physics::set_gravity({0, -20.81f, 0});
        Quaternion tilt = Quaternion::Euler(slope, 0, 0);
        Vector3 up = tilt * Vector3::up();
        // Box takes the centre, so half the slab's thickness of 1 is taken off along the tilted
        // up, not the world's, to keep the surface on the origin.
        ground = Box("Ground", -up * 0.5f, {40, 1, 200});
        ground->transform()->set_rotation(tilt);

        car = GameObject::Create("Car");
        // At this height the hanging wheels just meet the ground: 0.7 less 0.3 of travel and 0.4
        // of radius leaves 0. The car therefore starts without a drop.
        car->transform()->set_position(up * (kRadius + kTravel));
        car->transform()->set_rotation(tilt);
        body = car->AddComponent<Rigidbody>();
        body->set_mass(1000.0f);
        // The shell belongs to the car's body as a child collider. Its underside is 0.25 above the
        // wheel mounts, so the wheels carry the car, not the box.
        auto* shell = Box("Shell", {}, {1.8f, 0.5f, 4.0f}, false, car->transform());
        shell->transform()->set_localPosition({0, 0.5f, 0});
        // Order matters: the first two entries are the front wheels, which the steering test picks
        // by index.
        const Vector3 corners[] = {{-0.9f, 0, 1.4f}, {0.9f, 0, 1.4f}, {-0.9f, 0, -1.4f}, {0.9f, 0, -1.4f}};
        for (Vector3 corner : corners) {
            auto* w = GameObject::Create("Wheel", car->transform());
            w->transform()->set_localPosition(corner);
            auto* wheel = w->AddComponent<WheelCollider>();
            wheel->set_radius(kRadius);
            wheel->set_suspensionDistance(kTravel);
            wheels.push_back(wheel);
        }
    }
    void ForEachWheel(const std::function<void(WheelCollider&)>& fn)
    {
        for (WheelCollider* w : wheels) fn(*w);
    }
    // This is signed and ignores sideways motion; rolling backwards gives a negative speed.
    float ForwardSpeed() const { return Vector3::Dot(body->velocity(), car->transform()->forward()); }

    GameObject* ground = nullptr;
    GameObject* car = nullptr;
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;
};

TEST_F(WheelTest, TheCarSettlesOnItsSuspension)
{
    Build(0.0f);
    Seconds(2.0);
    float y = car->transform()->position().y;
    // The two limits are the suspension's ends: at kRadius it is fully compressed, at kRadius +
    // kTravel it hangs fully extended. A resting car must lie between them.
    EXPECT_GT(y, kRadius);
    EXPECT_LT(y, kRadius + kTravel);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 0.02f);
    for (WheelCollider* w : wheels) {
        ASSERT_TRUE(w->isGrounded());
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider, ground->GetComponent<BoxCollider>());
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
        EXPECT_EQ(hit.normal, Vector3(0, 1, 0));
        // Together the wheels carry the car's weight.
        EXPECT_NEAR(hit.force, 1000.0f * 20.81f / 4.0f, 150.0f);
        Vector3 position;
        Quaternion rotation;
        w->GetWorldPose(position, rotation);
        EXPECT_NEAR(position.y, kRadius, 0.01f) << "the wheel sits on the ground";
    }
}

TEST_F(WheelTest, MotorTorqueDrivesTheCarForward)
{
    Build(0.0f);
    Seconds(1.0);
    ForEachWheel([](WheelCollider& w) { w.set_motorTorque(200.0f); });  // 4 × 500 N on 1000 kg
    Seconds(2.0);
    // 2000 N on 1000 kg gives 2 m/s², hence 4 m/s after 2 s. The ideal distance is also 4 m, so
    // the next check for 3 leaves room for losses.
    EXPECT_NEAR(ForwardSpeed(), 2.0f * 2.0f, 0.4f);
    EXPECT_GT(car->transform()->position().z, 3.0f);
    EXPECT_NEAR(car->transform()->position().x, 0.0f, 0.05f);
    for (WheelCollider* w : wheels) {
        // A wheel that rolls without slipping turns once per circumference: 4 m/s over 2.51 m is
        // about 95 rpm.
        EXPECT_NEAR(w->rpm(), ForwardSpeed() / (2.0f * 3.14159265f * kRadius) * 60.0f, 5.0f) << "wheels roll";
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_NEAR(hit.forwardSlip, 0.0f, 1e-3f) << "within grip";
        EXPECT_NEAR(hit.forwardDir.z, 1.0f, 1e-3f);
    }
}

TEST_F(WheelTest, TooMuchTorqueSpinsTheWheelsAndGripLimitsTheThrust)
{
    Build(0.0f);
    Seconds(1.0);
    // This asks for 20000 / 0.4 = 50000 N per wheel, roughly ten times the load each one carries,
    // so the tyres must slip.
    ForEachWheel([](WheelCollider& w) { w.set_motorTorque(20000.0f); });
    Seconds(1.0);
    // Grip is friction 1 × load: at most the car's weight pushes it, 20.81 m/s².
    EXPECT_LT(ForwardSpeed(), 20.81f * 1.05f);
    EXPECT_GT(ForwardSpeed(), 5.0f);
    WheelHit hit;
    ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
    EXPECT_GT(hit.forwardSlip, 0.0f);
    EXPECT_GT(wheels[0]->rpm(), ForwardSpeed() / (2.0f * 3.14159265f * kRadius) * 60.0f);
}

struct SlopeCase {
    const char* name;
    float brakeTorque;
    bool holds;
};

class BrakesOnASlope : public WheelTest, public testing::WithParamInterface<SlopeCase> {};

// The released row expects the opposite of the test's name: without brakes the car must roll away,
// which proves that the slope really pulls.
TEST_P(BrakesOnASlope, FullBrakesHoldTheCarStill)
{
    Build(10.0f);
    ForEachWheel([](WheelCollider& w) { w.set_brakeTorque(GetParam().brakeTorque); });
    // The first second is left out of the measurement, so that settling on the suspension does not
    // count as movement.
    Seconds(1.0);
    Vector3 start = car->transform()->position();
    Seconds(3.0);
    float moved = (car->transform()->position() - start).magnitude();
    if (GetParam().holds) {
        EXPECT_LT(moved, 0.01f);
        EXPECT_LT(body->velocity().magnitude(), 0.01f);
        for (WheelCollider* w : wheels) EXPECT_NEAR(w->rpm(), 0.0f, 0.5f);
    } else {
        EXPECT_GT(moved, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Brakes, BrakesOnASlope,
                         testing::Values(SlopeCase{"ParkedBrakes", 350000.0f, true},
                                         SlopeCase{"Handbrake", 35000.0f, true},
                                         SlopeCase{"Released", 0.0f, false}),
                         [](const testing::TestParamInfo<SlopeCase>& info) { return std::string(info.param.name); });

TEST_F(WheelTest, BrakingStopsARollingCar)
{
    Build(0.0f);
    Seconds(0.5);
    body->set_velocity(car->transform()->forward() * 10.0f);
    Step();
    // 2000 N·m per wheel comes to 20000 N in all, about 20 m/s² and just under the grip limit.
    // Stopping from 10 m/s takes about half a second, well within the 3 s allowed.
    ForEachWheel([](WheelCollider& w) { w.set_brakeTorque(2000.0f); });
    Seconds(3.0);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 0.05f);
}

TEST_F(WheelTest, SteeringRightTurnsTheCarRight)
{
    Build(0.0f);
    Seconds(1.0);
    ForEachWheel([](WheelCollider& w) { w.set_motorTorque(200.0f); });
    wheels[0]->set_steerAngle(20.0f);
    wheels[1]->set_steerAngle(20.0f);
    Seconds(3.0);
    EXPECT_GT(car->transform()->position().x, 0.5f);
    EXPECT_GT(car->transform()->eulerAngles().y, 10.0f);
    // A left turn reported as, say, 350° would pass the lower limit alone; this one rejects it.
    EXPECT_LT(car->transform()->eulerAngles().y, 180.0f);
    Vector3 position;
    Quaternion rotation;
    wheels[0]->GetWorldPose(position, rotation);
    // The axle turns with the steering (the spin turns about the axle itself).
    Vector3 axle = rotation * Vector3::right();
    EXPECT_NEAR(Vector3::Dot(axle, car->transform()->forward()), -std::sin(20.0f * Mathf::Deg2Rad), 1e-3f);
}

TEST_F(WheelTest, LowSidewaysStiffnessLetsTheCarSlideSideways)
{
    Build(0.0f);
    Seconds(1.0);
    body->set_velocity({3, 0, 0});
    Step();
    Seconds(0.5);
    // The second slide starts where this one ended, so its length is measured from here.
    float gripping = car->transform()->position().x;
    // Full grip stops 3 m/s within 3² / (2 × 20.81) = 0.22 m.
    EXPECT_LT(gripping, 0.25f) << "the tyres stop a sideways slide at once";

    ForEachWheel([](WheelCollider& w) {
        // The curve is a local copy, so the changed stiffness has no effect until it is set back
        // on the wheel.
        WheelFrictionCurve curve = w.sidewaysFriction();
        curve.stiffness = 0.05f;
        w.set_sidewaysFriction(curve);
    });
    body->set_velocity({3, 0, 0});
    Step();
    Seconds(0.5);
    EXPECT_GT(car->transform()->position().x - gripping, 0.6f);
}

TEST_F(WheelTest, InTheAirWheelsHangAndSpinFromTheMotor)
{
    Build(0.0f);
    // High above the slab no wheel can reach the ground, even after the short fall during these
    // steps.
    car->transform()->set_position({0, 50, 0});
    ForEachWheel([](WheelCollider& w) { w.set_motorTorque(10.0f); });
    Steps(10);
    for (WheelCollider* w : wheels) {
        EXPECT_FALSE(w->isGrounded());
        WheelHit hit;
        EXPECT_FALSE(w->GetGroundHit(hit));
        Vector3 position;
        Quaternion rotation;
        w->GetWorldPose(position, rotation);
        EXPECT_NEAR(position.y, w->transform()->position().y - kTravel, 1e-4f) << "fully extended";
        // 10 N·m on a 20 kg wheel of radius 0.4 (inertia 1.6) for 0.2 s.
        EXPECT_NEAR(w->rpm(), 10.0f / 1.6f * 0.2f * 60.0f / (2.0f * 3.14159265f), 0.5f);
    }
}

TEST_F(WheelTest, WheelsOfAKinematicCarReadTheGroundWithoutPushing)
{
    Build(0.0f);
    body->set_isKinematic(true);
    // The mounts are 0.5 above the ground, within the wheels' reach of 0.7, so a dynamic car would
    // be pushed up. The exact comparison below shows that neither springs nor gravity moved this
    // one.
    car->transform()->set_position({0, kRadius + 0.1f, 0});
    Steps(5);
    EXPECT_EQ(car->transform()->position(), Vector3(0, kRadius + 0.1f, 0));
    for (WheelCollider* w : wheels) EXPECT_TRUE(w->isGrounded());
}

TEST_F(WheelTest, ADisabledWheelNoLongerTouchesTheGround)
{
    Build(0.0f);
    Seconds(1.0);
    ASSERT_TRUE(wheels[0]->isGrounded());
    wheels[0]->set_enabled(false);
    // The contact must vanish as soon as the wheel is disabled, before another step runs.
    EXPECT_FALSE(wheels[0]->isGrounded());
    Seconds(1.0);
    EXPECT_FALSE(wheels[0]->isGrounded());
    EXPECT_TRUE(wheels[1]->isGrounded());
}

}  // namespace
