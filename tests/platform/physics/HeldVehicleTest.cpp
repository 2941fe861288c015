// A vehicle driven along a path by a follower, with a sensor in front: it is
// held (follower paused, body kinematic) while the sensor touches a barrier
// or another vehicle, and released when that contact ends.
#include <gtest/gtest.h>

#include "PhysicsTest.h"
#include "platform/motion/PathFollower.h"
#include "platform/motion/WaypointPath.h"

using namespace engine;
using physics_test::Box;

namespace {

// Sits on the sensor but acts on the vehicle. The follower and body must be set before the first
// contact, because both trigger methods use them directly.
class HoldOnContact final : public Behaviour {
public:
    PathFollower* follower = nullptr;
    Rigidbody* body = nullptr;
    int releases = 0;

    void OnTriggerEnter(Collider& other) override
    {
        // Contacts with other tags are ignored. The road is given neither tag here, so touching it
        // neither holds nor releases the vehicle.
        if (!other.CompareTag("Car") && !other.CompareTag("Pool")) return;
        follower->Pause(0.0f);
        // Pausing the follower stops the driving, and a kinematic body is no longer moved by
        // forces or collisions, so the vehicle keeps its exact place until the exit undoes both.
        body->set_isKinematic(true);
    }
    void OnTriggerExit(Collider& other) override
    {
        if (!other.CompareTag("Car") && !other.CompareTag("Pool")) return;
        ++releases;
        follower->Resume();
        body->set_isKinematic(false);
    }
};

class HeldVehicleTest : public physics_test::PhysicsTest {
protected:
    void SetUp() override
    {
        // The road's top is at y = 0, so a vehicle 1.5 high centred at 0.75 rests on it. The
        // barrier's near face is at z = 10 - 0.25 = 9.75.
        Box("Road", {0, -0.5f, 0}, {10, 1, 200});
        barrier = Box("Barrier", {0, 0.75f, 10}, {4, 1.5f, 0.5f});
        barrier->tag = "Pool";
    }
    // A vehicle 4 long at z, driving towards +z at 5 m/s on the road.
    HoldOnContact* Vehicle(const std::string& name, float z)
    {
        GameObject* car = Box(name, {0, 0.75f, z}, {1.8f, 1.5f, 4});
        car->tag = "Car";
        auto* body = car->AddComponent<Rigidbody>();
        GameObject* sensor = Box(name + "Sensor", {0, 0, 0}, {1.6f, 1, 1}, true, car->transform());
        // The sensor is 1 long, so it reaches from 2.1 to 3.1 ahead of the centre, just clear of
        // the nose at 2. Contact with the barrier comes at about z = 9.75 - 3.1 = 6.65.
        sensor->transform()->set_localPosition({0, 0, 2.6f});
        auto* path = car->AddComponent<WaypointPath>();
        path->SetPoints({{0, 0.75f, z}, {0, 0.75f, z + 100}});
        auto* follower = car->AddComponent<PathFollower>();
        follower->set_path(path);
        follower->set_speed(5.0f);
        follower->set_moveOnStart(true);
        auto* hold = sensor->AddComponent<HoldOnContact>();
        hold->follower = follower;
        hold->body = body;
        return hold;
    }
    float Z(const HoldOnContact* v) const { return v->body->position().z; }

    GameObject* barrier = nullptr;
};

TEST_F(HeldVehicleTest, WaitsAtTheBarrierUntilItsColliderGoesThenDrivesOnInTheSameFrame)
{
    HoldOnContact* car = Vehicle("Car", 0.0f);
    Seconds(3.0);
    float heldAt = Z(car);
    EXPECT_GT(heldAt, 6.0f);
    EXPECT_LT(heldAt, 7.0f) << "the sensor stops it at the barrier";
    EXPECT_TRUE(car->body->isKinematic());
    Seconds(2.0);
    EXPECT_EQ(Z(car), heldAt);

    barrier->GetComponent<BoxCollider>()->set_enabled(false);
    // A single step must deliver the exit and also move the vehicle, so the follower has to resume
    // before that step's driving is over.
    Step();
    EXPECT_EQ(car->releases, 1);
    EXPECT_FALSE(car->body->isKinematic());
    EXPECT_GT(Z(car), heldAt) << "the follower resumed in the frame of the exit";
    Seconds(2.0);
    // Two seconds at 5 m/s make 10 m; asking for 8 leaves some slack.
    EXPECT_GT(Z(car), heldAt + 8.0f);
    EXPECT_NEAR(car->body->position().y, 0.75f, 0.05f) << "it stays on the road";
}

TEST_F(HeldVehicleTest, TheVehicleBehindQueuesAndFollowsWhenTheFirstLeaves)
{
    HoldOnContact* first = Vehicle("First", 0.0f);
    HoldOnContact* second = Vehicle("Second", -8.0f);
    Seconds(4.0);
    ASSERT_TRUE(first->body->isKinematic());
    ASSERT_TRUE(second->body->isKinematic());
    // The first stops near 6.65, with its tail near 4.65. The second's sensor reaches 3.1 ahead,
    // so it stops near 1.55, a gap of about 5.1 between centres.
    float gap = Z(first) - Z(second);
    EXPECT_GT(gap, 4.0f);
    EXPECT_LT(gap, 5.5f) << "held close behind the first";

    // Deactivates the whole barrier object rather than its collider alone; this too must end the
    // contact. The second vehicle is released later, once the first has pulled away from its
    // sensor.
    barrier->SetActive(false);
    Seconds(3.0);
    EXPECT_EQ(first->releases, 1);
    EXPECT_EQ(second->releases, 1);
    EXPECT_GT(Z(second), 10.0f) << "both are through";
    EXPECT_GT(Z(first), Z(second) + 4.0f);
}

}  // namespace
