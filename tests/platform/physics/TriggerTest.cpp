#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTest.h"
#include "platform/physics/SphereCollider.h"

using namespace engine;
using physics_test::Box;
using physics_test::ContactLog;
using Strings = std::vector<std::string>;

namespace {

// A static trigger zone and a kinematic "Car" whose transform is moved by hand.
class TriggerTest : public physics_test::PhysicsTest {
protected:
    void SetUp() override
    {
        zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
        zoneLog = zone->AddComponent<ContactLog>();
        car = Box("Car", {0, 0, -10});
        car->AddComponent<Rigidbody>()->set_isKinematic(true);
        carLog = car->AddComponent<ContactLog>();
    }
    void MoveCar(Vector3 p) { car->transform()->set_position(p); }

    GameObject* zone = nullptr;
    GameObject* car = nullptr;
    ContactLog* zoneLog = nullptr;
    ContactLog* carLog = nullptr;
};

TEST_F(TriggerTest, EnterAndExitReachBothSidesOncePerPair)
{
    Steps(2);
    EXPECT_TRUE(zoneLog->events.empty());
    MoveCar({0, 0, 0});
    Steps(5);
    MoveCar({0, 0, 1});  // still inside: no new enter
    Steps(5);
    MoveCar({0, 0, 10});
    Steps(5);
    EXPECT_EQ(zoneLog->events, (Strings{"enter:Car", "exit:Car"}));
    EXPECT_EQ(carLog->events, (Strings{"enter:Zone", "exit:Zone"}));
}

TEST_F(TriggerTest, StayIsReportedEveryStepAfterTheEnter)
{
    MoveCar({0, 0, 0});
    Step();
    EXPECT_EQ(zoneLog->stays, 0);
    Steps(3);
    EXPECT_EQ(zoneLog->stays, 3);
    EXPECT_EQ(carLog->stays, 3);
}

TEST_F(TriggerTest, EnterComesInTheFirstStepAfterTheMove)
{
    Step();
    MoveCar({0, 0, 0});
    Step();
    EXPECT_EQ(zoneLog->events, (Strings{"enter:Car"}));
}

TEST_F(TriggerTest, TwoStaticCollidersNeverReport)
{
    auto* wall = Box("Wall", {0, 0, 0});
    auto* wallLog = wall->AddComponent<ContactLog>();
    Steps(3);
    EXPECT_TRUE(zoneLog->events.empty());
    EXPECT_TRUE(wallLog->events.empty());
}

TEST_F(TriggerTest, TriggerOnAChildIsHeardByTheBodysObjectToo)
{
    // The sensor is a child of the car; the barrier is a static solid collider.
    auto* sensor = Box("Sensor", {0, 0, 0}, Vector3::one(), true, car->transform());
    sensor->transform()->set_localPosition({0, 0, 2});
    auto* sensorLog = sensor->AddComponent<ContactLog>();
    auto* barrier = Box("Pool", {0, 0, -7.5f});
    auto* barrierLog = barrier->AddComponent<ContactLog>();
    Step();
    EXPECT_EQ(sensorLog->events, (Strings{"enter:Pool"}));
    EXPECT_EQ(carLog->events, (Strings{"enter:Pool"}));
    EXPECT_EQ(barrierLog->events, (Strings{"enter:Sensor"}));
}

TEST_F(TriggerTest, DisabledBehavioursStillHear)
{
    zoneLog->set_enabled(false);
    MoveCar({0, 0, 0});
    Step();
    EXPECT_EQ(zoneLog->events, (Strings{"enter:Car"}));
}

// Ending a contact from the scene side: exactly one exit, in the next step.
struct EndCase {
    const char* name;
    std::function<void(GameObject* car)> end;
    bool carHearsExit;  // a deactivated car no longer hears anything
};

class EndContactTest : public TriggerTest, public testing::WithParamInterface<EndCase> {};

TEST_P(EndContactTest, ExitsOnceInTheNextPhysicsStep)
{
    MoveCar({0, 0, 0});
    Steps(2);
    ASSERT_EQ(zoneLog->events, (Strings{"enter:Car"}));
    GetParam().end(car);
    EXPECT_EQ(zoneLog->Count("exit:Car"), 0) << "no exit before the step";
    Step();
    EXPECT_EQ(zoneLog->Count("exit:Car"), 1);
    Steps(5);
    EXPECT_EQ(zoneLog->events, (Strings{"enter:Car", "exit:Car"}));
    EXPECT_EQ(carLog->Count("exit:Zone"), GetParam().carHearsExit ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ending, EndContactTest,
    testing::Values(EndCase{"DisableCollider", [](GameObject* c) { c->GetComponent<BoxCollider>()->set_enabled(false); }, true},
                    EndCase{"DeactivateObject", [](GameObject* c) { c->SetActive(false); }, false},
                    EndCase{"RemoveBody", [](GameObject* c) { Object::DestroyImmediate(c->GetComponent<Rigidbody>()); }, true}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, DestroyingAColliderInsideEndsItsContactOnceWhenTheDestroyTakesEffect)
{
    MoveCar({0, 0, 0});
    Steps(2);
    Object::Destroy(car);
    Frames(1);  // the destroy takes effect at the end of this frame
    EXPECT_EQ(zoneLog->events, (Strings{"enter:Car", "exit:Car"}));
    Steps(5);
    EXPECT_EQ(zoneLog->events, (Strings{"enter:Car", "exit:Car"}));
}

TEST_F(TriggerTest, DestroyingTheTriggerItselfTellsTheBodyOnce)
{
    MoveCar({0, 0, 0});
    Steps(2);
    Object::Destroy(zone);
    Frames(1);
    Steps(3);
    EXPECT_EQ(carLog->events, (Strings{"enter:Zone", "exit:Zone"}));
}

TEST_F(TriggerTest, SwitchingOffAndOnWithinOneFrameChangesNothing)
{
    MoveCar({0, 0, 0});
    Steps(2);
    auto* box = car->GetComponent<BoxCollider>();
    box->set_enabled(false);
    box->set_enabled(true);
    Steps(3);
    EXPECT_EQ(zoneLog->events, (Strings{"enter:Car"}));
}

TEST_F(TriggerTest, ReEnablingInsideEntersAgain)
{
    MoveCar({0, 0, 0});
    Step();
    car->SetActive(false);
    Step();
    car->SetActive(true);
    Step();
    EXPECT_EQ(zoneLog->events, (Strings{"enter:Car", "exit:Car", "enter:Car"}));
}

TEST_F(TriggerTest, ExitHandlerMayDestroyTheOtherSide)
{
    // A larger zone holds the car too. When the car leaves the small zone, its
    // handler destroys the car at once: the large zone hears one exit, then nothing.
    auto* large = Box("Large", {0, 0, 0}, {10, 10, 10}, true);
    auto* largeLog = large->AddComponent<ContactLog>();
    struct Destroyer final : Behaviour {
        void OnTriggerExit(Collider& other) override { Object::DestroyImmediate(other.gameObject()); }
    };
    zone->AddComponent<Destroyer>();
    MoveCar({0, 0, 0});
    Step();
    MoveCar({0, 0, 3.5f});
    Step();
    EXPECT_EQ(zoneLog->events, (Strings{"enter:Car", "exit:Car"}));
    EXPECT_EQ(largeLog->events, (Strings{"enter:Car", "exit:Car"}));
    EXPECT_EQ(largeLog->stays, 0);
    Steps(3);
    EXPECT_EQ(largeLog->events, (Strings{"enter:Car", "exit:Car"}));
}

// A vehicle held at a barrier turns kinematic on the enter, dynamic again later:
// neither switch ends or renews the trigger contact. (Its solid contact with
// the static ground does pause: a kinematic body and a static one never collide.)
TEST_F(TriggerTest, KinematicAndDynamicSwitchesKeepTheContact)
{
    Box("Ground", {0, -3, 0}, {20, 2, 20});  // top at y = -2
    auto* body = car->GetComponent<Rigidbody>();
    body->set_isKinematic(false);
    MoveCar({0, -1.5f, 0});  // resting on the ground, inside the zone
    Steps(10);
    ASSERT_EQ(zoneLog->events, (Strings{"enter:Car"}));
    float restY = car->transform()->position().y;
    EXPECT_NEAR(restY, -1.5f, 0.05f);

    body->set_isKinematic(true);
    Steps(10);
    body->set_isKinematic(false);
    Steps(10);
    body->set_isKinematic(true);
    body->set_isKinematic(false);
    Steps(10);
    EXPECT_EQ(zoneLog->events, (Strings{"enter:Car"}));
    EXPECT_EQ(carLog->Count("enter:Zone"), 1);
    EXPECT_EQ(carLog->Count("exit:Zone"), 0);
    EXPECT_EQ(carLog->Count("hit:Ground"), 2);
    EXPECT_EQ(carLog->Count("parted:Ground"), 1);
    EXPECT_NEAR(car->transform()->position().y, restY, 0.05f);
    EXPECT_NEAR(car->transform()->position().z, 0.0f, 0.01f);
}

TEST_F(TriggerTest, KinematicSwitchInsideTheEnterCallbackHoldsTheBody)
{
    struct Hold final : Behaviour {
        void OnTriggerEnter(Collider&) override { GetComponent<Rigidbody>()->set_isKinematic(true); }
    };
    auto* body = car->GetComponent<Rigidbody>();
    body->set_isKinematic(false);
    body->set_useGravity(false);
    car->AddComponent<Hold>();
    MoveCar({0, 0, -3});
    body->set_velocity({0, 0, 5});
    Steps(20);
    EXPECT_TRUE(body->isKinematic());
    float heldZ = car->transform()->position().z;
    EXPECT_LT(heldZ, -1.0f);
    Steps(10);
    EXPECT_EQ(car->transform()->position().z, heldZ);
    EXPECT_EQ(zoneLog->events, (Strings{"enter:Car"}));
}

TEST_F(TriggerTest, EachColliderOfABodyIsItsOwnPair)
{
    auto* front = Box("Front", {0, 0, -10}, Vector3::one(), false, car->transform());
    front->transform()->set_localPosition({0, 0, 1});
    MoveCar({0, 0, 0});
    Step();
    EXPECT_EQ(zoneLog->Count("enter:Car"), 1);
    EXPECT_EQ(zoneLog->Count("enter:Front"), 1);
    // The car's object hears the zone once per collider of its own.
    EXPECT_EQ(carLog->Count("enter:Zone"), 2);
}

TEST_F(TriggerTest, ASphereSensorSeesWhatOverlapsItOnly)
{
    auto* sensor = GameObject::Create("Sensor");
    sensor->transform()->set_position({0, 0, -10});
    auto* sphere = sensor->AddComponent<SphereCollider>();
    sphere->set_radius(1.0f);
    sphere->set_isTrigger(true);
    sensor->AddComponent<Rigidbody>()->set_isKinematic(true);
    auto* log = sensor->AddComponent<ContactLog>();
    // The car's box corner is 1.5 away along x: near, but not touching.
    MoveCar({1.5f + 0.5f, 0, -10});
    Steps(2);
    EXPECT_TRUE(log->events.empty());
    MoveCar({1.4f, 0, -10});
    Step();
    EXPECT_EQ(log->events, (Strings{"enter:Car"}));
}

TEST_F(TriggerTest, AReplacedSceneEndsItsContactsWithoutCallbacks)
{
    // A persistent sensor sits in a zone of the first scene, then of the second.
    GameObject* sensor = nullptr;
    ContactLog* sensorLog = nullptr;
    LoadScene("First", [&] {
        Box("OldZone", {0, 0, 0}, {4, 4, 4}, true)->AddComponent<ContactLog>();
        sensor = Box("Sensor", {0, 0, 0});
        sensor->AddComponent<Rigidbody>()->set_isKinematic(true);
        sensorLog = sensor->AddComponent<ContactLog>();
        Object::DontDestroyOnLoad(sensor);
    });
    Steps(2);
    ASSERT_EQ(sensorLog->Count("enter:OldZone"), 1);
    LoadScene("Second", [] { Box("NewZone", {0, 0, 0}, {4, 4, 4}, true); });
    Steps(2);
    EXPECT_EQ(sensorLog->Count("exit:OldZone"), 0);
    EXPECT_EQ(sensorLog->Count("enter:NewZone"), 1);
    EXPECT_EQ(GameObject::Find("OldZone"), nullptr);
}

}  // namespace
