/*
 * Drives a four-wheeled car with scripted keys and fixed physics steps, then reads the motor's
 * fields, the wheel colliders and the body to see what each key did. LoadCar builds the car from
 * options, and tests switch off gravity, ground, tyre grip or skid marks so that just the push in
 * question acts and its size follows from force, mass and step length. A car on the ground first
 * gets some steps to settle. Keys stay down until released and the brakes depend on earlier
 * throttle, so the order of presses matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "VehicleTest.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/KeyCode.h"

using namespace engine;
using vehicles_test::CarOptions;
using vehicles_test::TestCar;

namespace {

class CarMotorTest : public vehicles_test::VehicleTest {
protected:
    // Speed along the car's nose, negative when it goes backwards; sideways sliding drops out of
    // the dot product.
    float ForwardSpeed(const TestCar& car) const
    {
        return Vector3::Dot(car.body->velocity(), car.object->transform()->forward());
    }
};

TEST_F(CarMotorTest, AParkedCarBrakesFullyStillSteersAndLeavesItsWheelModelsAlone)
{
    TestCar car = LoadCar({});
    Steps(30);
    std::vector<Vector3> modelsBefore;
    // Local positions leave out any movement of the car itself, so a later difference means that a
    // model was moved relative to its parent.
    for (Transform* m : car.models) modelsBefore.push_back(m->localPosition());

    Press(KeyCode::RightArrow);
    Steps(5);
    EXPECT_TRUE(car.motor->parked);
    EXPECT_FLOAT_EQ(car.motor->steerAngle, 20.0f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(car.colliders[i]->brakeTorque(), 350000.0f) << "wheel " << i;
        // Colliders 0 and 1 are the front pair, which steers; 2 and 3 are the rear pair, which
        // drives and takes the handbrake. Other tests rely on the same order.
        EXPECT_FLOAT_EQ(car.colliders[i]->steerAngle(), i < 2 ? 20.0f : 0.0f) << "wheel " << i;
        EXPECT_EQ(car.models[i]->localPosition(), modelsBefore[i]) << "wheel model " << i << " moved while parked";
    }

    // The first throttle releases the brakes, and from then on the models show the wheels.
    Release(KeyCode::RightArrow);
    // One step of throttle is enough to leave the parked state: the brakes still read 0 two steps
    // after the key is let go.
    Press(KeyCode::UpArrow);
    Step();
    Release(KeyCode::UpArrow);
    Steps(2);
    EXPECT_FALSE(car.motor->parked);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(car.colliders[i]->brakeTorque(), 0.0f);
        Vector3 pose;
        Quaternion turn;
        car.colliders[i]->GetWorldPose(pose, turn);
        EXPECT_LT(Vector3::Distance(car.models[i]->position(), pose), 0.05f) << "wheel model " << i;
    }
}

struct SteerKeysCase {
    const char* name;
    std::vector<KeyCode> keys;
    float angle;
};

class SteerKeys : public CarMotorTest, public ::testing::WithParamInterface<SteerKeysCase> {};

TEST_P(SteerKeys, TurnTheFrontWheelsTwentyDegrees)
{
    TestCar car = LoadCar({});
    Steps(5);
    for (KeyCode key : GetParam().keys) Press(key);
    Steps(2);
    EXPECT_FLOAT_EQ(car.motor->steerAngle, GetParam().angle);
    EXPECT_FLOAT_EQ(car.colliders[0]->steerAngle(), GetParam().angle);
    EXPECT_FLOAT_EQ(car.colliders[1]->steerAngle(), GetParam().angle);
    for (KeyCode key : GetParam().keys) Release(key);
    Steps(2);
    EXPECT_FLOAT_EQ(car.colliders[0]->steerAngle(), 0.0f) << "straight again once released";
}

// With both keys down the angle is 20 and not 0, so right replaces left instead of adding to it.
INSTANTIATE_TEST_SUITE_P(CarMotor, SteerKeys,
                         ::testing::Values(SteerKeysCase{"Left", {KeyCode::LeftArrow}, -20.0f},
                                           SteerKeysCase{"Right", {KeyCode::RightArrow}, 20.0f},
                                           SteerKeysCase{"BothRightWins", {KeyCode::LeftArrow, KeyCode::RightArrow}, 20.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarMotorTest, WithoutADriverOnlyTheParkingBrakesAct)
{
    TestCar car = LoadCar({.hasDriver = false});
    Steps(30);
    // With a driver these keys would release the brakes and turn the front wheels to 20 degrees.
    // Here the readings have to stay at their parked values.
    Press(KeyCode::UpArrow);
    Press(KeyCode::RightArrow);
    Steps(20);
    EXPECT_TRUE(car.motor->parked);
    EXPECT_FLOAT_EQ(car.motor->steerAngle, 0.0f);
    EXPECT_FLOAT_EQ(car.motor->currentTorque, 0.0f);
    for (WheelCollider* w : car.colliders) {
        EXPECT_FLOAT_EQ(w->brakeTorque(), 350000.0f);
        EXPECT_FLOAT_EQ(w->steerAngle(), 0.0f);
        EXPECT_FLOAT_EQ(w->motorTorque(), 0.0f);
    }
    EXPECT_LT(std::fabs(car.object->transform()->position().z), 0.01f);
}

// With tyres that cannot grip along their rolling direction, only the
// motor's own push on the body moves the car: 200000 N on 20 t is 10 m/s².
struct DriveCase {
    const char* name;
    std::vector<KeyCode> keys;
    float acceleration;
    float torque;
};

class DriveKeys : public CarMotorTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(DriveKeys, PushTheBodyAndSetTheDriveTorque)
{
    const DriveCase& c = GetParam();
    // Zero forward stiffness keeps the torque on the rear wheels from adding to the speed, so
    // torque and push can be checked apart.
    TestCar car = LoadCar({.mass = 20000.0f, .forwardStiffness = 0.0f});
    Steps(30);
    for (KeyCode key : c.keys) Press(key);
    Steps(10);
    // Ten steps of 0.02 s at 10 m/s² give 2 m/s.
    EXPECT_NEAR(ForwardSpeed(car), c.acceleration * 10 * 0.02f, 0.05f);
    EXPECT_FLOAT_EQ(car.motor->currentTorque, c.torque);
    EXPECT_FALSE(car.motor->parked);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(car.colliders[i]->brakeTorque(), 0.0f);
        EXPECT_FLOAT_EQ(car.colliders[i]->motorTorque(), i >= 2 ? c.torque : 0.0f) << "only rear wheels drive";
    }
}

// With both keys the two pushes cancel, but the torque is a single value in which Down wins, so it
// reads -20000 while the speed stays at 0.
INSTANTIATE_TEST_SUITE_P(CarMotor, DriveKeys,
                         ::testing::Values(DriveCase{"Up", {KeyCode::UpArrow}, 10.0f, 20000.0f},
                                           DriveCase{"Down", {KeyCode::DownArrow}, -10.0f, -20000.0f},
                                           DriveCase{"UpAndDownCancel", {KeyCode::UpArrow, KeyCode::DownArrow}, 0.0f,
                                                     -20000.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarMotorTest, AGroundedWheelThatHasNotMovedSkidsAndLaysAMark)
{
    TestCar car = LoadCar({});
    Skidmarks* marks = GameObject::Find("Skidmarks")->GetComponent<Skidmarks>();
    Steps(30);
    EXPECT_FALSE(car.motor->wheelsUp);
    std::vector<int> segments;
    for (int i = 0; i < 4; ++i) {
        const Wheel& wheel = car.motor->wheels[i];
        EXPECT_TRUE(wheel.skidding) << "wheel " << i;
        // ASSERT rather than EXPECT, because lastSkid indexes the segment list just below, and a
        // wheel that is not skidding has -1 there.
        ASSERT_GE(wheel.lastSkid, 0) << "wheel " << i;
        ASSERT_LT(wheel.lastSkid, static_cast<int>(marks->segments().size()));
        const GroundMarkSection& mark = marks->segments()[wheel.lastSkid];
        const Vector3 at = car.colliders[i]->transform()->position();
        EXPECT_NEAR(mark.position.x, at.x, 0.01f);
        EXPECT_NEAR(mark.position.z, at.z, 0.01f);
        EXPECT_NEAR(mark.position.y, 0.0f, 0.05f) << "on the ground";
        EXPECT_EQ(mark.normal, Vector3::up());
        EXPECT_FLOAT_EQ(mark.intensity, 0.8f);
        segments.push_back(wheel.lastSkid);
    }
    // A wheel standing still keeps adding to its own strip instead of starting new ones.
    EXPECT_EQ(marks->segments().size(), 4u);
    // unique only finds equal neighbours, so the indices are sorted first. Four segments in all
    // and four different indices mean one strip per wheel.
    std::sort(segments.begin(), segments.end());
    EXPECT_EQ(std::unique(segments.begin(), segments.end()), segments.end()) << "each wheel has its own strip";
}

struct SpeedCase {
    float fixedStep;
    float rbVelocity;
};

class SpeedReadings : public CarMotorTest, public ::testing::WithParamInterface<SpeedCase> {};

// `velocity` is the true speed in mph; `RBVelocity` is scaled for a step of
// 1/50 s and reads high at shorter steps.
TEST_P(SpeedReadings, ComeFromTheDisplacementAndTheBodyVelocity)
{
    // Set before the car is built, so all the steps it goes through have the same length.
    Time::set_fixedDeltaTime(GetParam().fixedStep);
    TestCar car = LoadCar({.useGravity = false, .skidmarks = false, .ground = false});
    // The car faces z but moves along x, so both readings must use the full speed and not just the
    // part along the nose. 10 m/s × 2.237 is 22.37 mph.
    car.body->set_velocity({10.0f, 0.0f, 0.0f});
    // A displacement needs an earlier position to compare with, so the readings are taken after
    // several steps.
    Steps(4);
    EXPECT_NEAR(car.motor->RBVelocity, GetParam().rbVelocity, 0.01f);
    EXPECT_NEAR(car.motor->velocity, 22.37f, 0.02f);
}

// Halving the step doubles RBVelocity to 2 × 22.37 = 44.74. The other reading stays the same,
// since half the distance is covered in half the time.
INSTANTIATE_TEST_SUITE_P(CarMotor, SpeedReadings, ::testing::Values(SpeedCase{0.02f, 22.37f}, SpeedCase{0.01f, 44.74f}));

struct RampCase {
    const char* name;
    std::vector<std::pair<const char*, float>> objects;  // name, distance from the car
    int removed;                                          // index of an object destroyed before stepping, or -1
    size_t ramps;
    bool wheelShown;
};

class RampWheel : public CarMotorTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(RampWheel, IsDecidedByTheLastRampInOrder)
{
    const RampCase& c = GetParam();
    std::vector<GameObject*> objects;
    GameObject* spare = nullptr;
    TestCar car = LoadCar({.useGravity = false, .skidmarks = false, .ground = false}, [&](TestCar& built) {
        // The spare wheel and the ramps are made while the car is being built, so they are in
        // place before the first step, after which the motor's list is already filled.
        spare = GameObject::Create("Spare", built.object->transform());
        built.motor->rampWheel = spare;
        for (const auto& [name, distance] : c.objects) {
            GameObject* o = GameObject::Create(name);
            o->transform()->set_position(Vector3{distance, 0.3f, 0.0f});
            objects.push_back(o);
        }
    });
    // This step comes before the removal, so the list already holds the ramp that is then
    // destroyed, and its entry has to be passed over in the later steps.
    Step();
    EXPECT_EQ(car.motor->ramps.size(), c.ramps);
    if (c.removed >= 0) Object::Destroy(objects[c.removed]);
    Steps(2);
    EXPECT_EQ(spare->activeSelf(), c.wheelShown);
}

// Each ramp in turn decides the wheel and the last one wins: near then far hides it although the
// first ramp is only 10 m away. Once the far ramp is destroyed, the one at 10 m is the last left
// and the wheel shows. The rock at 5 m is closer still but does not count, as its name has no
// "ramp" in it.
INSTANTIATE_TEST_SUITE_P(
    CarMotor, RampWheel,
    ::testing::Values(RampCase{"NearThenFar", {{"Ramp A", 10.0f}, {"Ramp B", 30.0f}}, -1, 2, false},
                      RampCase{"FarThenNear", {{"Ramp A", 30.0f}, {"Ramp B", 10.0f}}, -1, 2, true},
                      RampCase{"NameInAnyCase", {{"BIG RAMP", 10.0f}}, -1, 1, true},
                      RampCase{"RemovedRampIsSkipped", {{"Ramp A", 10.0f}, {"Ramp B", 30.0f}}, 1, 2, true},
                      RampCase{"OtherObjectsAreNoRamps", {{"Tree", 10.0f}, {"Rock", 5.0f}}, -1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a driver the ramps are never looked at, so what shows is what start left.
TEST_F(CarMotorTest, TheRampWheelStartsHidden)
{
    GameObject* spare = nullptr;
    LoadCar({.hasDriver = false, .skidmarks = false}, [&](TestCar& built) {
        spare = GameObject::Create("Spare", built.object->transform());
        built.motor->rampWheel = spare;
        // Close enough to show the wheel if a driver were aboard, so a wheel that ends up hidden
        // proves that this ramp had no say.
        GameObject::Create("Ramp")->transform()->set_position({5.0f, 0.3f, 0.0f});
    });
    // LoadCar returns with the wheel still shown; it is hidden only during the steps that follow.
    EXPECT_TRUE(spare->activeSelf()) << "built shown";
    Steps(3);
    EXPECT_FALSE(spare->activeSelf());
}

// The kick and the hop act at points fixed to the car, so they push and turn
// the car the same wherever it is on the map.
class PushesOnTheCar : public CarMotorTest, public ::testing::WithParamInterface<Vector3> {};

TEST_P(PushesOnTheCar, ARampCloserThanTwoKicksTheNoseUp)
{
    const Vector3 at = GetParam();
    TestCar car = LoadCar({.position = at, .mass = 10.0f, .useGravity = false, .skidmarks = false, .ground = false},
                          [&](TestCar&) { GameObject::Create("Ramp")->transform()->set_position(at + Vector3{0, 0, 1.0f}); });
    Step();
    // 100 N on 10 kg for one step of 0.02 s gives 0.2 m/s.
    EXPECT_NEAR(car.body->velocity().y, 100.0f / 10.0f * 0.02f, 1e-3f);
    // In the car's own frame a negative turn about x lifts the nose. A push on the centre line
    // leaves y and z at 0.
    const Vector3 spin = car.object->transform()->InverseTransformDirection(car.body->angularVelocity());
    EXPECT_LT(spin.x, -0.1f) << "nose up";
    EXPECT_NEAR(spin.y, 0.0f, 1e-4f);
    EXPECT_NEAR(spin.z, 0.0f, 1e-4f);
    // The case at the origin would only be compared with itself. For the others a second car, with
    // no position given, must turn just as much; spin was copied by value, so loading a new scene
    // does not change it.
    if (at == Vector3::zero()) return;
    TestCar reference = LoadCar({.mass = 10.0f, .useGravity = false, .skidmarks = false, .ground = false},
                                [](TestCar&) { GameObject::Create("Ramp")->transform()->set_position({0, 0, 1.0f}); });
    Step();
    EXPECT_NEAR(reference.body->angularVelocity().x, spin.x, 1e-4f);
}

TEST_P(PushesOnTheCar, SpaceInTheAirHopsTheRightSide)
{
    const Vector3 at = GetParam();
    TestCar car = LoadCar({.position = at, .mass = 1000.0f, .useGravity = false, .skidmarks = false, .ground = false});
    Press(KeyCode::Space);
    Step();
    // 20000 N on 1000 kg for 0.02 s gives 0.4 m/s.
    EXPECT_NEAR(car.body->velocity().y, 20000.0f / 1000.0f * 0.02f, 1e-3f);
    const Vector3 spin = car.body->angularVelocity();
    EXPECT_GT(spin.z, 0.1f) << "the right side rises";
    EXPECT_NEAR(spin.x, 0.0f, 1e-4f);
    EXPECT_NEAR(spin.y, 0.0f, 1e-4f);
    if (at == Vector3::zero()) return;
    // Space has not been released since the first car, so the reference hops in its single step
    // without another Press.
    TestCar reference = LoadCar({.mass = 1000.0f, .useGravity = false, .skidmarks = false, .ground = false});
    Step();
    EXPECT_NEAR(reference.body->angularVelocity().z, spin.z, 1e-4f);
}

// Were the point of the push taken relative to the map and not the car, a lever of 300 m would
// change the turn far beyond the 1e-4 tolerance.
INSTANTIATE_TEST_SUITE_P(CarMotor, PushesOnTheCar,
                         ::testing::Values(Vector3{0, 0, 0}, Vector3{300, 0, 0}, Vector3{-150, 20, 400}));

struct AirRollCase {
    const char* name;
    KeyCode key;
    float yaw;
    float sign;  // of the roll about the car's own forward axis
};

class AirRoll : public CarMotorTest, public ::testing::WithParamInterface<AirRollCase> {};

TEST_P(AirRoll, SteeringInTheAirRollsTheCarAboutItsOwnAxis)
{
    const AirRollCase& c = GetParam();
    TestCar car = LoadCar({.rotation = Quaternion::Euler(0, c.yaw, 0), .mass = 1000.0f, .useGravity = false,
                           .skidmarks = false, .ground = false});
    Press(c.key);
    Step();
    EXPECT_TRUE(car.motor->wheelsUp);
    // Turned into the car's frame, so the row facing east can expect the same sign about z as the
    // row with no yaw.
    const Vector3 spin = car.object->transform()->InverseTransformDirection(car.body->angularVelocity());
    // 20000 N·m about the long axis of a 1000 kg box 1.8 m wide and 0.6 m tall, for one step.
    const float expected = 20000.0f * 0.02f / (1000.0f / 12.0f * (1.8f * 1.8f + 0.6f * 0.6f));
    // The box's moment about this axis is 1000 / 12 × (3.24 + 0.36) = 300 kg·m², so 20000 × 0.02 /
    // 300 gives about 1.333 rad/s. Steering right rolls it the negative way.
    EXPECT_NEAR(spin.z, c.sign * expected, expected * 0.02f);
    EXPECT_NEAR(spin.x, 0.0f, 1e-4f);
    EXPECT_NEAR(spin.y, 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(CarMotor, AirRoll,
                         ::testing::Values(AirRollCase{"Right", KeyCode::RightArrow, 0.0f, -1.0f},
                                           AirRollCase{"Left", KeyCode::LeftArrow, 0.0f, 1.0f},
                                           AirRollCase{"RightFacingEast", KeyCode::RightArrow, 90.0f, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarMotorTest, WithoutSkidmarksTheCarIsAlwaysAirborne)
{
    TestCar car = LoadCar({.skidmarks = false});
    Steps(30);
    // The colliders do touch the ground, so wheelsUp below comes from the lack of skid marks and
    // not from a car in the air.
    for (WheelCollider* w : car.colliders) ASSERT_TRUE(w->isGrounded());
    Press(KeyCode::UpArrow);
    for (int i = 0; i < 50; ++i) {
        Step();
        ASSERT_TRUE(car.motor->wheelsUp) << "step " << i;
    }
    EXPECT_TRUE(car.motor->parked) << "the throttle is a ground control";
    EXPECT_FLOAT_EQ(car.motor->currentTorque, 0.0f);
    for (WheelCollider* w : car.colliders) EXPECT_FLOAT_EQ(w->brakeTorque(), 350000.0f);
    EXPECT_LT(std::fabs(car.object->transform()->position().z), 0.01f);
    for (const Wheel& w : car.motor->wheels) EXPECT_FALSE(w.skidmark);
}

TEST_F(CarMotorTest, TheHandbrakeLowersTheRearGripWhileHeldAndLocksTheRearWheelsUntilTheNextThrottle)
{
    TestCar car = LoadCar({});
    // The rear wheels get 0.8, which differs from both the front wheels' 1.0 and the handbrake's
    // 0.5, so putting back a fixed grip instead of the wheel's own would show.
    for (int i : {2, 3}) {
        WheelFrictionCurve own = car.colliders[i]->sidewaysFriction();
        own.stiffness = 0.8f;
        car.colliders[i]->set_sidewaysFriction(own);
    }
    Steps(30);
    // A tap of throttle comes first because a parked car brakes with 350000 on each wheel, which
    // would hide the handbrake's 35000.
    Press(KeyCode::UpArrow);
    Step();
    Release(KeyCode::UpArrow);
    Press(KeyCode::B);
    Steps(2);
    // Looks at all four wheels each time, as the front pair must keep a grip of 1 and no brake
    // through the whole sequence.
    auto expectRear = [&](float stiffness, float brake) {
        for (int i = 0; i < 4; ++i) {
            const bool rear = i >= 2;
            EXPECT_FLOAT_EQ(car.colliders[i]->sidewaysFriction().stiffness, rear ? stiffness : 1.0f) << "wheel " << i;
            EXPECT_FLOAT_EQ(car.colliders[i]->brakeTorque(), rear ? brake : 0.0f) << "wheel " << i;
        }
    };
    expectRear(0.5f, 35000.0f);
    // Grip and brake end at different moments: letting go restores the grip within these steps,
    // while the brake stays at 35000 until the next throttle.
    Release(KeyCode::B);
    Steps(3);
    expectRear(0.8f, 35000.0f);  // let go, the wheels have their own grip back
    Press(KeyCode::UpArrow);
    Step();
    expectRear(0.8f, 0.0f);
    Release(KeyCode::UpArrow);
    // A second round matters because the wheel's own grip has to be remembered again. If the
    // lowered 0.5 had been kept as the wheel's own, the final check for 0.8 would fail.
    Press(KeyCode::B);
    Step();
    expectRear(0.5f, 35000.0f);  // and the handbrake works again
    Release(KeyCode::B);
    Step();
    expectRear(0.8f, 35000.0f);
}

// Steering on the ground leans the car into the turn and pushes it sideways,
// more the faster it goes; tyres without grip leave only those pushes.
struct SteerCase {
    const char* name;
    KeyCode key;
    float speed;  // m/s forward
    float side;   // expected sideways push, newtons
};

class GroundSteering : public CarMotorTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(GroundSteering, LeansAndPushesWithSpeed)
{
    const SteerCase& c = GetParam();
    TestCar car = LoadCar({.mass = 1000.0f, .forwardStiffness = 0.0f});
    for (WheelCollider* w : car.colliders) {
        WheelFrictionCurve side = w->sidewaysFriction();
        side.stiffness = 0.0f;
        w->set_sidewaysFriction(side);
    }
    Steps(30);
    // The speed is given only after the car has settled, and three steps let the motor's speed
    // reading catch up before the key goes down.
    car.body->set_velocity({0, 0, c.speed});
    Steps(3);
    const float sideBefore = car.body->velocity().x;
    Press(c.key);
    Step();
    // Works the force back from the gain in sideways speed: 2000 N on 1000 kg gives 0.04 m/s in
    // one step, and 0.04 × 1000 / 0.02 is 2000 again.
    const float pushed = (car.body->velocity().x - sideBefore) * 1000.0f / 0.02f;
    EXPECT_NEAR(pushed, c.side, std::fabs(c.side) * 0.05f);
    const Vector3 spin = car.object->transform()->InverseTransformDirection(car.body->angularVelocity());
    // A right turn pushes along +x and rolls with negative z, a left turn does the reverse, so the
    // product is negative for both.
    EXPECT_LT(spin.z * c.side, 0.0f) << "leans into the turn";
}

INSTANTIATE_TEST_SUITE_P(CarMotor, GroundSteering,
                         ::testing::Values(SteerCase{"RightAtRest", KeyCode::RightArrow, 0.0f, 2000.0f},
                                           SteerCase{"LeftAtRest", KeyCode::LeftArrow, 0.0f, -2000.0f},
                                           SteerCase{"RightAt10", KeyCode::RightArrow, 10.0f, 2000.0f * (22.369363f + 1)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarMotorTest, HoldingUpFromRestDrivesTheCarForward)
{
    TestCar car = LoadCar({});
    Steps(30);
    Press(KeyCode::UpArrow);
    std::vector<float> speeds, distances;
    for (int second = 0; second < 3; ++second) {
        // Readings from the end of each second are mostly compared with one another, so the test
        // asks for steady gains and not for an exact speed curve.
        Seconds(1.0);
        speeds.push_back(car.motor->velocity);
        distances.push_back(car.object->transform()->position().z);
    }
    EXPECT_FALSE(car.motor->parked);
    EXPECT_GT(speeds[0], 10.0f);
    EXPECT_GT(speeds[1], speeds[0]);
    EXPECT_GT(speeds[2], speeds[1]);
    EXPECT_GT(distances[2], distances[1]);
    EXPECT_GT(distances[1], distances[0]);
    EXPECT_GT(distances[0], 1.0f);
    EXPECT_LT(std::fabs(car.object->transform()->position().x), 0.5f) << "straight ahead";
    // Both readings are mph at the default step.
    EXPECT_NEAR(car.motor->velocity, car.body->velocity().magnitude() * 2.2369363f, speeds[2] * 0.03f);
    // The slack is 3% of the last speed, so it scales with how fast the car has become.
    EXPECT_NEAR(car.motor->RBVelocity, car.motor->velocity, speeds[2] * 0.03f);
    for (int i = 0; i < 4; ++i) {
        // Standing still counts as skidding, so the wheels have to leave that state once they
        // roll, with lastSkid at -1 and no strip left to continue.
        EXPECT_FALSE(car.motor->wheels[i].skidding) << "a wheel rolling straight does not skid";
        EXPECT_EQ(car.motor->wheels[i].lastSkid, -1);
    }
}

}  // namespace
