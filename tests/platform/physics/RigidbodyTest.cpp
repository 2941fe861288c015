/*
 * Checks how bodies move under gravity, forces, torques, drag and direct changes to their
 * transform, and how they meet other bodies. Most tests create a body high above the origin,
 * switch off what would blur the result, run whole steps of 0.02 s and compare with a value worked
 * out by hand. Changes made between steps show up in velocity or position after the next one,
 * which is why nearly every check is preceded by a step. Contact tests instead run for seconds of
 * frames and read what behaviours on both objects recorded.
 */
#include <gtest/gtest.h>

#include "PhysicsTest.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

using namespace engine;
using physics_test::Box;
using physics_test::ContactLog;

namespace {

// The helper adds the collider before the body, so a body of 2 kg has the inertia of a solid unit
// cube, mass / 6 = 1/3, which the torque tests count on.
class RigidbodyTest : public physics_test::PhysicsTest {
protected:
    // A unit box body far from everything.
    Rigidbody* MakeBody(Vector3 position = {0, 100, 0}, float mass = 1.0f)
    {
        GameObject* go = Box("Body", position);
        auto* body = go->AddComponent<Rigidbody>();
        body->set_mass(mass);
        return body;
    }
};

// Time is taken from the fixed clock, not from the 2 seconds asked for, because the body moves in
// whole steps. Over 2 s the formula gives 0.5 × 20.81 × 4 = 41.62 m; the 2 percent allows for
// stepping being no exact integral.
TEST_F(RigidbodyTest, FallsTheDistanceGravityPredicts)
{
    Physics::set_gravity({0, -20.81f, 0});
    Rigidbody* body = MakeBody();
    double start = engine().time().fixedTime;
    Seconds(2.0);
    double t = engine().time().fixedTime - start;
    float fallen = 100.0f - body->position().y;
    float predicted = 0.5f * 20.81f * static_cast<float>(t * t);
    EXPECT_NEAR(fallen / predicted, 1.0f, 0.02f);
    EXPECT_NEAR(body->velocity().y, -20.81f * static_cast<float>(t), 0.02f * 20.81f * static_cast<float>(t));
    EXPECT_NEAR(body->position().x, 0.0f, 1e-5f);
}

// The speed is read after one step under the new gravity, then must hold over ten more. A body
// that kept the gravity it started with would go on gaining speed.
TEST_F(RigidbodyTest, GravityChangeReachesBodiesAlreadyFalling)
{
    Rigidbody* body = MakeBody();
    Steps(5);
    Physics::set_gravity({0, 0, 0});
    Step();
    Vector3 v = body->velocity();
    Steps(10);
    EXPECT_NEAR(body->velocity().y, v.y, 1e-4f);
    EXPECT_EQ(Physics::gravity(), Vector3(0, 0, 0));
}

// Two separate reasons to stay put: one body is dynamic but ignores gravity, the other still has
// gravity on but is kinematic.
TEST_F(RigidbodyTest, WithoutGravityOrWhenKinematicItStays)
{
    Rigidbody* floating = MakeBody({0, 100, 0});
    floating->set_useGravity(false);
    Rigidbody* held = MakeBody({5, 100, 0});
    held->set_isKinematic(true);
    Steps(20);
    EXPECT_EQ(floating->position(), Vector3(0, 100, 0));
    EXPECT_EQ(held->position(), Vector3(5, 100, 0));
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedDeltaV;  // for 10 N along x on 2 kg over one 0.02 s step
};

class ForceModes : public RigidbodyTest, public testing::WithParamInterface<ForceCase> {};

// The first step settles the body before the force is given. The velocity must still be zero right
// after the call, take the full change in the next step, and stay there in the one after, which
// shows the force was used up and not applied again.
TEST_P(ForceModes, ChangeVelocityByTheModesRule)
{
    Rigidbody* body = MakeBody({0, 100, 0}, 2.0f);
    body->set_useGravity(false);
    Step();
    body->AddForce({10, 0, 0}, GetParam().mode);
    EXPECT_EQ(body->velocity(), Vector3(0, 0, 0)) << "forces wait for the step";
    Step();
    EXPECT_NEAR(body->velocity().x, GetParam().expectedDeltaV, 1e-4f);
    Step();
    EXPECT_NEAR(body->velocity().x, GetParam().expectedDeltaV, 1e-4f) << "a force lasts one step";
}

// Force and Impulse divide by the mass of 2, Acceleration and VelocityChange ignore it; Force and
// Acceleration multiply by the step, the other two do not. That gives 0.1, 0.2, 5 and 10 m/s.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         testing::Values(ForceCase{"Force", ForceMode::Force, 10.0f / 2.0f * 0.02f},
                                         ForceCase{"Acceleration", ForceMode::Acceleration, 10.0f * 0.02f},
                                         ForceCase{"Impulse", ForceMode::Impulse, 10.0f / 2.0f},
                                         ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f}),
                         [](const testing::TestParamInfo<ForceCase>& info) { return std::string(info.param.name); });

struct TorqueCase {
    const char* name;
    ForceMode mode;
    float expectedDeltaW;  // for 1 N·m about z on a 2 kg unit box (inertia 1/3) over one step
};

class TorqueModes : public RigidbodyTest, public testing::WithParamInterface<TorqueCase> {};

// Angular drag is zeroed since it would eat into the small expected spins. The body is turned
// first to show that the torque is taken about the world's z axis; any leak into x would mean the
// rotation was applied wrongly.
TEST_P(TorqueModes, ChangeSpinByTheModesRule)
{
    Rigidbody* body = MakeBody({0, 100, 0}, 2.0f);
    body->set_useGravity(false);
    body->set_angularDrag(0.0f);
    body->transform()->set_rotation(Quaternion::Euler(0, 30, 0));  // inertia of a cube is the same about any axis
    Step();
    body->AddTorque({0, 0, 1}, GetParam().mode);
    Step();
    EXPECT_NEAR(body->angularVelocity().z, GetParam().expectedDeltaW, 1e-3f);
    EXPECT_NEAR(body->angularVelocity().x, 0.0f, 1e-4f);
}

// Dividing by an inertia of 1/3 is multiplying by 3, so Force gives 3 × 0.02 = 0.06 and Impulse 3,
// while the two modes that ignore inertia give 0.02 and 1.
INSTANTIATE_TEST_SUITE_P(Modes, TorqueModes,
                         testing::Values(TorqueCase{"Force", ForceMode::Force, 3.0f * 0.02f},
                                         TorqueCase{"Acceleration", ForceMode::Acceleration, 0.02f},
                                         TorqueCase{"Impulse", ForceMode::Impulse, 3.0f},
                                         TorqueCase{"VelocityChange", ForceMode::VelocityChange, 1.0f}),
                         [](const testing::TestParamInfo<TorqueCase>& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, AForceOffTheCentreAlsoTurns)
{
    Rigidbody* body = MakeBody({0, 100, 0}, 2.0f);
    body->set_useGravity(false);
    body->set_angularDrag(0.0f);
    Step();
    // The point is in world space, 1 m to the right of the centre. The push itself acts as if at
    // the centre: 10 / 2 = 5 m/s.
    body->AddForceAtPosition({0, 0, 10}, {1, 100, 0}, ForceMode::Impulse);
    Step();
    EXPECT_NEAR(body->velocity().z, 5.0f, 1e-4f);
    // r × F = (1, 0, 0) × (0, 0, 10) = (0, -10, 0), over inertia 1/3.
    EXPECT_NEAR(body->angularVelocity().y, -30.0f, 1e-2f);
}

// The centre of mass is given in local space and lands at (1, 100, 0) in the world. A push there
// must not turn the body. The same push at the body's origin is 1 m to the left of the centre, so
// its torque is (-1, 0, 0) × (0, 0, 10) = (0, 10, 0), a spin towards +y. Its size is checked
// loosely, by a lower bound.
TEST_F(RigidbodyTest, ForcesAtTheCentreOfMassDoNotTurn)
{
    Rigidbody* body = MakeBody({0, 100, 0}, 2.0f);
    body->set_useGravity(false);
    body->set_centerOfMass({1, 0, 0});
    Step();
    EXPECT_EQ(body->worldCenterOfMass(), Vector3(1, 100, 0));
    body->AddForceAtPosition({0, 0, 10}, {1, 100, 0}, ForceMode::Impulse);
    Step();
    EXPECT_NEAR(body->angularVelocity().magnitude(), 0.0f, 1e-4f);
    body->AddForceAtPosition({0, 0, 10}, {0, 100, 0}, ForceMode::Impulse);
    Step();
    EXPECT_GT(body->angularVelocity().y, 1.0f);
}

// Both calls take local directions, so each expected value lies on a different world axis from the
// one given: local z comes out as +x, local x as -z. VelocityChange keeps mass and inertia out of
// the numbers.
TEST_F(RigidbodyTest, RelativeForcesAndTorquesTurnWithTheBody)
{
    Rigidbody* body = MakeBody({0, 100, 0}, 2.0f);
    body->set_useGravity(false);
    body->set_angularDrag(0.0f);
    body->transform()->set_rotation(Quaternion::Euler(0, 90, 0));  // forward is world +x
    Step();
    body->AddRelativeForce({0, 0, 10}, ForceMode::VelocityChange);
    body->AddRelativeTorque({1, 0, 0}, ForceMode::VelocityChange);  // its right is world -z
    Step();
    EXPECT_NEAR(body->velocity().x, 10.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().z, 0.0f, 1e-4f);
    EXPECT_NEAR(body->angularVelocity().z, -1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, DragSlowsTheBodyEachStep)
{
    Rigidbody* body = MakeBody();
    body->set_useGravity(false);
    body->set_drag(2.0f);
    body->set_velocity({10, 0, 0});
    Steps(10);
    // Each step divides the speed by 1 + drag × step = 1.04, so ten steps leave about 6.756. The
    // tolerance is tight enough to tell this from multiplying by 0.96 each step, which would leave
    // about 6.648.
    EXPECT_NEAR(body->velocity().x, 10.0f * std::pow(1.0f / (1.0f + 2.0f * 0.02f), 10.0f), 1e-3f);
}

TEST_F(RigidbodyTest, SettingTheTransformTeleportsADynamicBody)
{
    Rigidbody* body = MakeBody();
    body->set_useGravity(false);
    body->set_velocity({1, 0, 0});
    Steps(5);
    body->transform()->set_position({50, 0, 0});
    Step();
    // One step at 1 m/s follows the jump: 50 + 0.02. The new place is taken over by the simulation
    // instead of being overwritten by it.
    EXPECT_NEAR(body->position().x, 50.02f, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f) << "a teleport keeps the velocity";
    // Set through the body this time, not its transform; the turn must survive the step as well.
    body->set_rotation(Quaternion::Euler(0, 90, 0));
    Step();
    EXPECT_EQ(body->rotation(), Quaternion::Euler(0, 90, 0));
}

// The parent is both shifted and turned, so writing the body's world pose into the local one
// unchanged would put the child elsewhere. The velocity is in world space: 50 steps of 0.02 s at 1
// m/s move it 1 m along world z, with x staying at 10.
TEST_F(RigidbodyTest, ABodyUnderAParentWritesItsWorldPoseBack)
{
    auto* parent = GameObject::Create("Parent");
    parent->transform()->set_position({10, 0, 0});
    parent->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    GameObject* go = Box("Child", {10, 100, 0}, Vector3::one(), false, parent->transform());
    auto* body = go->AddComponent<Rigidbody>();
    body->set_useGravity(false);
    body->set_velocity({0, 0, 1});
    Steps(50);
    EXPECT_NEAR(go->transform()->position().z, 1.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->position().x, 10.0f, 1e-3f);
}

TEST_F(RigidbodyTest, AKinematicBodyPushesADynamicOne)
{
    Physics::set_gravity({0, 0, 0});
    GameObject* pusher = Box("Pusher", {0, 0, 0});
    pusher->AddComponent<Rigidbody>()->set_isKinematic(true);
    // The crate's near face is at 0.7 and the pusher's front at 0.5, so they start apart and meet
    // after a few steps.
    Rigidbody* crate = MakeBody({0, 0, 1.2f});
    Step();
    for (int i = 0; i < 50; ++i) {
        // Moved through the transform by 0.04 per 0.02 s step. Physics has to derive the 2 m/s
        // from this, as no velocity is ever set; the last check reads it back.
        pusher->transform()->Translate({0, 0, 0.04f}, false);  // 2 m/s
        Step();
    }
    EXPECT_NEAR(pusher->transform()->position().z, 2.0f, 1e-4f) << "nothing pushes back";
    EXPECT_GT(crate->position().z, 2.5f);
    EXPECT_NEAR(pusher->GetComponent<Rigidbody>()->velocity().z, 2.0f, 0.05f) << "its motion is its velocity";
}

// The move is a request: the position is unchanged until the step, then reached in full. The
// second step shows the request is spent and the body does not travel on.
TEST_F(RigidbodyTest, MovePositionOfAKinematicBodyLandsAfterTheStep)
{
    Rigidbody* body = MakeBody();
    body->set_isKinematic(true);
    Step();
    body->MovePosition({3, 100, 0});
    body->MoveRotation(Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(body->position(), Vector3(0, 100, 0));
    Step();
    EXPECT_EQ(body->position(), Vector3(3, 100, 0));
    EXPECT_EQ(body->rotation(), Quaternion::Euler(0, 45, 0));
    Step();
    EXPECT_EQ(body->position(), Vector3(3, 100, 0));
}

// The ground's top is at -1 + 1 = 0, so a resting unit box has its centre at 0.5. The logs must
// hold that one entry each: a bounce that broke contact would add a parted and a second hit.
TEST_F(RigidbodyTest, ADroppedBoxLandsOnTheGroundAndHitsOnce)
{
    GameObject* ground = Box("Ground", {0, -1, 0}, {20, 2, 20});
    auto* groundLog = ground->AddComponent<ContactLog>();
    Rigidbody* body = MakeBody({0, 3, 0});
    auto* bodyLog = body->gameObject()->AddComponent<ContactLog>();
    Seconds(3.0);
    EXPECT_NEAR(body->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 0.05f);
    EXPECT_EQ(groundLog->events, (std::vector<std::string>{"hit:Body"}));
    EXPECT_EQ(bodyLog->events, (std::vector<std::string>{"hit:Ground"}));
}

// One contact is told to both objects, each from its own side. The relative velocity is the
// other's as seen from the receiver, downwards for the ground and upwards for the body, and the
// normals point towards the receiver. The ground has no body, so the falling box is given a null
// rigidbody.
TEST_F(RigidbodyTest, CollisionReportsTheOtherSideAndItsBody)
{
    GameObject* ground = Box("Ground", {0, -1, 0}, {20, 2, 20});
    struct Probe final : Behaviour {
        Collision last;
        int calls = 0;
        void OnCollisionEnter(const Collision& c) override
        {
            // Kept as a copy, because the checks run long after the callback has returned.
            last = c;
            ++calls;
        }
    };
    auto* groundProbe = ground->AddComponent<Probe>();
    Rigidbody* body = MakeBody({0, 2, 0});
    auto* bodyProbe = body->gameObject()->AddComponent<Probe>();
    Seconds(1.0);
    ASSERT_EQ(groundProbe->calls, 1);
    EXPECT_EQ(groundProbe->last.gameObject(), body->gameObject());
    EXPECT_EQ(groundProbe->last.rigidbody, body);
    EXPECT_LT(groundProbe->last.relativeVelocity.y, -1.0f) << "the body comes down onto the ground";
    // Must hold before front() is used below, which is undefined on an empty list.
    ASSERT_FALSE(groundProbe->last.contacts.empty());
    EXPECT_LT(groundProbe->last.contacts.front().normal.y, -0.9f) << "from the body towards the ground";
    ASSERT_EQ(bodyProbe->calls, 1);
    EXPECT_EQ(bodyProbe->last.collider, ground->GetComponent<BoxCollider>());
    EXPECT_EQ(bodyProbe->last.rigidbody, nullptr);
    EXPECT_GT(bodyProbe->last.relativeVelocity.y, 1.0f);
    ASSERT_FALSE(bodyProbe->last.contacts.empty());
    EXPECT_GT(bodyProbe->last.contacts.front().normal.y, 0.9f);
}

// The cart has no collider of its own and its boxes are added after the body, so they must still
// join it. Their centres are level with the cart's, hence the same resting height of 0.5 for the
// cart. Standing evenly on both sides, it should not tilt by more than a degree.
TEST_F(RigidbodyTest, CollidersOnChildrenMoveWithTheBody)
{
    Box("Ground", {0, -1, 0}, {20, 2, 20});
    auto* cart = GameObject::Create("Cart");
    cart->transform()->set_position({0, 1, 0});
    cart->AddComponent<Rigidbody>();
    Box("Left", {-1, 1, 0}, Vector3::one(), false, cart->transform());
    Box("Right", {1, 1, 0}, Vector3::one(), false, cart->transform());
    Seconds(2.0);
    EXPECT_NEAR(cart->transform()->position().y, 0.5f, 0.03f) << "both boxes rest on the ground";
    EXPECT_NEAR(Quaternion::Angle(cart->transform()->rotation(), Quaternion::identity()), 0.0f, 1.0f);
}

// Moving 0.1 m per step amounts to 5 m/s while kinematic. With gravity off, any speed left after
// the switch could come just from that motion, and none may carry over.
TEST_F(RigidbodyTest, ABodyThatTurnsDynamicStartsAtRest)
{
    Physics::set_gravity({0, 0, 0});
    Rigidbody* body = MakeBody();
    body->set_isKinematic(true);
    Step();
    for (int i = 0; i < 5; ++i) {
        body->transform()->Translate({0.1f, 0, 0}, false);
        Step();
    }
    body->set_isKinematic(false);
    Steps(5);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 1e-5f);
}

struct ScaleCase {
    const char* name;
    float timeScale;
    int expectedSteps;  // in one second of frames
};

class ScaledTime : public RigidbodyTest, public testing::WithParamInterface<ScaleCase> {};

// At 1 m/s the body covers 0.02 m per step, so the distance counts the steps taken: 50 at normal
// speed is 1 m, 25 at half speed 0.5 m. The tolerance allows one step more or less, depending on
// how the frames fall.
TEST_P(ScaledTime, StepsFollowScaledTime)
{
    Rigidbody* body = MakeBody();
    body->set_useGravity(false);
    body->set_velocity({1, 0, 0});
    // Has to come before the scale is set: this waits for the fixed clock to move, which at a
    // scale of zero would never happen.
    Step();
    Time::set_timeScale(GetParam().timeScale);
    float start = body->position().x;
    Seconds(1.0);
    EXPECT_NEAR(body->position().x - start, GetParam().expectedSteps * 0.02f, 0.021f);
}

// At 0.0001 a second of frames adds up to 0.0001 s of game time, far less than one step, so the
// nearly paused case expects none, like the stopped one.
INSTANTIATE_TEST_SUITE_P(Scales, ScaledTime,
                         testing::Values(ScaleCase{"Normal", 1.0f, 50}, ScaleCase{"Half", 0.5f, 25},
                                         ScaleCase{"Paused", 0.0001f, 0}, ScaleCase{"Stopped", 0.0f, 0}),
                         [](const testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

// While inactive the body neither falls nor stops a ray; the downward ray from y = 200 would
// otherwise hit it, as nothing else is in the scene. Once active again it resumes falling from the
// place where it was left.
TEST_F(RigidbodyTest, AnInactiveBodyLeavesTheSimulationAndComesBackWhereItWas)
{
    Rigidbody* body = MakeBody();
    Steps(5);
    body->gameObject()->SetActive(false);
    Vector3 where = body->position();
    Steps(10);
    EXPECT_EQ(body->position(), where);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 200, 0}, {0, -1, 0}, hit));
    body->gameObject()->SetActive(true);
    Step();
    EXPECT_LT(body->position().y, where.y);
}

}  // namespace
