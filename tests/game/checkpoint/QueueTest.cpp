// The vehicle queue on real physics: sensors that hold a vehicle at the entry
// barrier and behind another, the inspection station, the outcome check,
// and the generic front and back sensors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckpointSite.h"
#include "game/checkpoint/BackTrigger.h"
#include "game/checkpoint/CarManager.h"
#include "game/checkpoint/FrontTrigger.h"
#include "platform/core/Time.h"

using namespace engine;
using namespace checkpoint_test;

namespace {

// Notes the game time of every exit of a "Car" collider from the sensor it sits on.
class ExitClock final : public Behaviour {
public:
    // Game times in seconds, in order of exit; the first one marks when the vehicle ahead cleared
    // the sensor.
    std::vector<double> carExits;
    void OnTriggerExit(Collider& other) override
    {
        if (other.CompareTag("Car")) carExits.push_back(Time::timeAsDouble());
    }
};

// All four signs must agree, so a vehicle whose path has stopped while its wheels still turn, or
// whose body is still dynamic, does not count as held.
bool Held(const Vehicle& v)
{
    return v.follower->isPaused() && !v.follower->isMoving() && v.rigidbody->isKinematic() && !v.tyre->isPlaying();
}

::testing::AssertionResult Moving(const Vehicle& v)
{
    // Not the exact opposite of Held: a vehicle with mixed signs is neither, and the failure text
    // then shows which of the three is off.
    if (v.follower->isMoving() && !v.rigidbody->isKinematic() && v.tyre->isPlaying()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "follower moving " << v.follower->isMoving() << ", kinematic "
                                         << v.rigidbody->isKinematic() << ", wheels " << v.tyre->isPlaying();
}

class QueueTest : public CheckpointTest {
protected:
    // Runs frames until one more physics step has happened.
    void Step()
    {
        // Frames and physics steps do not run one to one, so the loop watches fixedTime change. It
        // does not return unless fixedTime advances.
        const double start = engine().time().fixedTime;
        while (engine().time().fixedTime == start) Frames(1);
    }

    // Assigned inside the Start callback; `second` stays default-constructed in tests that build
    // one vehicle.
    Vehicle first, second;
};

TEST_F(QueueTest, AVehicleWaitsAtTheEntryBarrierAndLeavesInTheStepItsStopColliderGoes)
{
    Start(2, [this] { first = BuildVehicle("First", {{4.0f, 0.75f, -10.0f}, {4.0f, 0.75f, 60.0f}}); });
    ASSERT_TRUE(Moving(first));
    Seconds(3.0);
    ASSERT_TRUE(Held(first));
    const float heldAt = first.z();
    // The vehicle's origin stops 3 to 4 units short of the barrier because the sensor reaches
    // ahead of it.
    EXPECT_GT(heldAt, -4.0f);
    EXPECT_LT(heldAt, -3.0f) << "its sensor touches the stop collider at z = 0";
    Seconds(5.0);
    // Exact equality is intended: a held vehicle must not creep at all.
    EXPECT_EQ(first.z(), heldAt) << "no restart while the barrier stays";

    // Disabling the collider ends the contact while the vehicle stands still, so the release has
    // to come from the lost contact and not from any movement.
    site.entryStop->set_enabled(false);
    Step();
    EXPECT_TRUE(Moving(first)) << "released in the physics step that ended the contact";
    Seconds(2.0);
    EXPECT_GT(first.z(), heldAt + 8.0f);
}

TEST_F(QueueTest, AVehicleBehindWaitsAndRestartsFiveSecondsAfterTheOneAheadLeaves)
{
    Ref<ExitClock> clock;
    Start(2, [&] {
        first = BuildVehicle("First", {{4.0f, 0.75f, -10.0f}, {4.0f, 0.75f, 60.0f}});
        second = BuildVehicle("Second", {{4.0f, 0.75f, -20.0f}, {4.0f, 0.75f, 60.0f}});
        // This relies on the body's first child being the sensor object. The wait loop below ends
        // only once this clock has noted a "Car" exit, so a change in child order would matter
        // here.
        clock = second.body->transform()->GetChild(0)->gameObject()->AddComponent<ExitClock>();
    });
    Seconds(4.0);
    ASSERT_TRUE(Held(first));
    ASSERT_TRUE(Held(second)) << "stopped at once by the vehicle ahead";
    // Measured between the two origins, so it includes the length of the vehicle as well as the
    // sensor's reach.
    const float gap = first.z() - second.z();
    EXPECT_GT(gap, 4.0f);
    EXPECT_LT(gap, 5.5f);

    site.entryStop->set_enabled(false);
    while (clock->carExits.empty()) Frames(1);
    const double left = clock->carExits.front();
    const float heldAt = second.z();
    // Aims at the moment 4.9 s after the exit, not 4.9 s from now. If 0.02 s has already passed
    // since the exit, it waits 4.88 s. The following 0.2 s then crosses the 5 s mark.
    Seconds(4.9 - (engine().time().time - left));
    EXPECT_TRUE(Held(second)) << "still waiting 4.9 s after the one ahead left";
    EXPECT_EQ(second.z(), heldAt);
    Seconds(0.2);
    EXPECT_TRUE(Moving(second)) << "on its way 5 s after";
    Seconds(1.0);
    EXPECT_GT(second.z(), heldAt + 3.0f);
}

// Release is triggered by one exit and does not depend on the sensor being empty. The bumper stays
// inside while the barrier goes, and the vehicle must still start.
TEST_F(QueueTest, TheFirstColliderToLeaveReleasesTheVehicle)
{
    Ref<GameObject> bumper;
    Start(2, [&] {
        first = BuildVehicle("First", {{4.0f, 0.75f, -10.0f}, {4.0f, 0.75f, 60.0f}});
        // Something tagged as a vehicle that turns up inside the sensor once it is held.
        bumper = Solid("Bumper", "Car", {4.0f, 0.75f, -0.75f}, {1.0f, 1.0f, 0.3f});
        bumper->GetComponent<BoxCollider>()->set_isTrigger(true);
        // Kept inactive during the approach, so that the barrier alone stops the vehicle and the
        // bumper joins an existing hold.
        bumper->SetActive(false);
    });
    Seconds(3.0);
    ASSERT_TRUE(Held(first));
    bumper->SetActive(true);
    // Two steps let the physics register the new overlap before the barrier is removed; the
    // vehicle must remain held throughout.
    Step();
    Step();
    ASSERT_TRUE(Held(first));
    site.entryStop->set_enabled(false);
    Step();
    EXPECT_TRUE(Moving(first)) << "the other vehicle still inside the sensor is not counted";
}

// --- The station ---------------------------------------------------------------

class StationTest : public QueueTest {
protected:
    void StartWithStation()
    {
        Start(2, [this] {
            GameObject* zone = Solid("Station", "Untagged", {4.0f, 0.75f, 12.0f}, {4.0f, 3.0f, 2.0f});
            // Ray casts that leave out this layer pass through the large zone instead of hitting
            // it.
            zone->layer = GameObject::IgnoreRaycastLayer;
            zone->GetComponent<BoxCollider>()->set_isTrigger(true);
            station = zone->AddComponent<CarManager>();
            // The first vehicle starts beyond the barrier at z = 0 and close to the station at z =
            // 12; the second starts far behind, so the two arrive well apart.
            first = BuildVehicle("First", {{4.0f, 0.75f, 3.0f}, {4.0f, 0.75f, 100.0f}});
            second = BuildVehicle("Second", {{4.0f, 0.75f, -30.0f}, {4.0f, 0.75f, 100.0f}});
            walker = Solid("Walker", "Player", {30.0f, 0.75f, 12.0f}, {0.5f, 1.8f, 0.5f});
            walker->AddComponent<Rigidbody>()->set_isKinematic(true);
        });
        // With the barrier off, nothing holds the second vehicle at the entry on its way to the
        // station.
        site.entryStop->set_enabled(false);
    }

    Ref<CarManager> station;
    Ref<GameObject> walker;
};

TEST_F(StationTest, TheStationTakesTheVehicleItsTweensAndWakesItsDriver)
{
    StartWithStation();
    EXPECT_EQ(CarManager::instance.get(), station.get());
    station->CloseAllDoors();  // nothing has arrived: nothing to close
    EXPECT_FALSE(first.driverCollider->enabled());

    // The walker goes to the middle of the zone before any vehicle gets there, so a station that
    // accepted other tags would already have a currentCar.
    walker->transform()->set_position({4.0f, 0.75f, 12.0f});
    Frames(3);
    EXPECT_EQ(station->currentCar.get(), nullptr) << "only vehicles count";

    Seconds(2.5);
    ASSERT_EQ(station->currentCar.get(), first.body.get());
    EXPECT_TRUE(first.driverCollider->enabled());
    // Only the arriving vehicle's driver is woken; the one still on the road keeps its collider
    // off.
    EXPECT_FALSE(second.driverCollider->enabled());
    ASSERT_EQ(station->doorTweens.size(), 2u) << "the door and the wheel";

    // The door is played first so that there is something to rewind; an untouched tween would read
    // 0 elapsed anyway.
    first.doorSwing->PlayForward();
    Seconds(0.6);
    ASSERT_TRUE(first.tyre->isPlaying());
    station->CloseAllDoors();
    EXPECT_EQ(first.doorSwing->tween()->elapsed(), 0.0f);
    EXPECT_FALSE(first.tyre->isPlaying()) << "the wheels are rewound with the doors";
    EXPECT_EQ(first.tyre->tween()->elapsed(), 0.0f);

    Seconds(8.0);
    ASSERT_EQ(station->currentCar.get(), second.body.get()) << "the next vehicle replaces it";
    EXPECT_TRUE(second.driverCollider->enabled());
    // Both doors are played, but only the current vehicle's may be rewound. The first door
    // reaching its end shows that its tween was dropped from the station's list when the second
    // vehicle arrived.
    first.doorSwing->PlayForward();
    second.doorSwing->PlayForward();
    Seconds(0.6);
    station->CloseAllDoors();
    EXPECT_TRUE(first.doorSwing->isComplete()) << "the previous vehicle's doors are forgotten";
    EXPECT_EQ(second.doorSwing->tween()->elapsed(), 0.0f);
}

// --- Outcome ---------------------------------------------------------------------

struct OutcomeCase {
    bool criminal;
    bool verdict;
    // "match" when the two flags are equal, whether both are true or both false; otherwise
    // "mismatch".
    const char* expected;
};

class OutcomeTest : public QueueTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OutcomeTest, ComparesTheDriversFlagWithTheVerdict)
{
    Ref<CarManager> station;
    Start(2, [&] {
        first = BuildVehicle("First", {{4.0f, 0.75f, 20.0f}, {4.0f, 0.75f, 21.0f}}, 0.0f);
        station = Node("Station")->AddComponent<CarManager>();
    });
    std::vector<std::string> raised;
    first.detector->IscriminalEvent.AddListener([&] { raised.push_back("match"); });
    first.detector->IsNotcriminalEvent.AddListener([&] { raised.push_back("mismatch"); });
    // The driver's flag is read from the player object and the verdict from the station, so both
    // must be set before CallCarEndEvent.
    site.fps->ischeckDriver = GetParam().criminal;
    station->SetPathBool(GetParam().verdict);
    // Set to the opposite on purpose. With criminal and verdict both true this flag is false, so
    // reading it in place of the station's would turn "match" into "mismatch".
    first.detector->SetPathBool(!GetParam().verdict);  // the vehicle's own flag plays no part
    first.detector->CallCarEndEvent();
    // Comparing the whole vector also shows that exactly one of the two events was raised.
    EXPECT_EQ(raised, (std::vector<std::string>{GetParam().expected}));
}

INSTANTIATE_TEST_SUITE_P(TruthTable, OutcomeTest,
                         ::testing::Values(OutcomeCase{true, true, "match"}, OutcomeCase{false, false, "match"},
                                           OutcomeCase{true, false, "mismatch"}, OutcomeCase{false, true, "mismatch"}),
                         [](const auto& info) {
                             return std::string(info.param.criminal ? "Criminal" : "Innocent") +
                                    (info.param.verdict ? "Jailed" : "Passed");
                         });

TEST_F(QueueTest, UnsetOutcomeEventsAreSkipped)
{
    Start(2, [&] {
        first = BuildVehicle("First", {{4.0f, 0.75f, 20.0f}, {4.0f, 0.75f, 21.0f}}, 0.0f);
        Node("Station")->AddComponent<CarManager>();
    });
    // No listener is attached to either event, so returning normally is the whole check.
    first.detector->CallCarEndEvent();
    SUCCEED();
}

TEST_F(QueueTest, TheLoadComesAndGoesAndItsArrowWithIt)
{
    std::vector<Ref<GameObject>> load;
    Start(4, [&] {
        first = BuildVehicle("Truck", {{4.0f, 0.75f, 20.0f}, {4.0f, 0.75f, 21.0f}}, 0.0f);
        for (int i = 0; i < 3; ++i) {
            // The crates are children of the vehicle and start inactive, so EnableFruit has to
            // switch on each one itself.
            load.emplace_back(Node("Crate" + std::to_string(i), first.body.get(), false));
            first.detector->Fruitboxes.push_back(load.back());
        }
    });
    // The arrow is turned on by hand. The check after EnableFruit therefore shows only that it is
    // left on, while the one after DisableFruit shows that it is turned off.
    site.arrows[3]->SetActive(true);
    first.detector->EnableFruit();
    for (const auto& crate : load) EXPECT_TRUE(Shown(crate));
    EXPECT_TRUE(Shown(site.arrows[3]));
    first.detector->DisableFruit();
    for (const auto& crate : load) EXPECT_FALSE(Shown(crate));
    EXPECT_FALSE(Shown(site.arrows[3]));
}

TEST_F(QueueTest, TheWheelsRestartFromTheirStartAndHoldWhereTheyAre)
{
    Start(2, [&] { first = BuildVehicle("Car", {{4.0f, 0.75f, 20.0f}, {4.0f, 0.75f, 21.0f}}, 0.0f); });
    first.wheels->MoveCar();
    Seconds(0.5);
    first.wheels->StopCar();
    const float stoppedAt = first.tyre->tween()->elapsed();
    // The bound is a little under the 0.5 s played, to leave room for frame granularity.
    EXPECT_GT(stoppedAt, 0.4f);
    Seconds(0.5);
    EXPECT_EQ(first.tyre->tween()->elapsed(), stoppedAt);
    first.wheels->MoveCar();
    // No frame runs between MoveCar and this check, so the exact 0 shows a rewind to the start and
    // not a resume from stoppedAt.
    EXPECT_EQ(first.tyre->tween()->elapsed(), 0.0f);
    EXPECT_TRUE(first.tyre->isPlaying());
}

// --- Front and back sensors -----------------------------------------------------

class SensorTest : public QueueTest {
protected:
    // A walker on a path along +x through z = 0, and a kinematic obstacle to move about.
    void Build(const std::function<void()>& sensors)
    {
        // `sensors` is copied into the callback and called last, because the sensors may take
        // follower.get(), which is set a few lines earlier.
        Start(0, [this, sensors] {
            walker = Solid("Walker", "AIPedestrian", {-20.0f, 0.9f, 0.0f}, {0.5f, 1.8f, 0.5f});
            walker->AddComponent<Rigidbody>()->set_isKinematic(true);
            follower = walker->AddComponent<PathFollower>();
            follower->set_path(Route("Sidewalk", {{-20.0f, 0.9f, 0.0f}, {40.0f, 0.9f, 0.0f}}));
            // At 2 units per second from x = -20 the walker needs 10 s to reach x = 0; the waits
            // in the tests below are based on this.
            follower->set_speed(2.0f);
            follower->set_moveOnStart(true);
            // Parked at z = 30, clear of the walker's path and of the zones, until a test moves
            // it.
            obstacle = Solid("Obstacle", "AICar", {0.0f, 0.9f, 30.0f}, {2.0f, 1.5f, 2.0f});
            obstacle->AddComponent<Rigidbody>()->set_isKinematic(true);
            sensors();
        });
        // Lets the scene start, so that moveOnStart has taken effect before a test begins timing.
        Frames(2);
    }
    GameObject* Zone(const char* name, Vector3 at)
    {
        GameObject* zone = Solid(name, "Untagged", at, {2.0f, 2.0f, 2.0f});
        zone->GetComponent<BoxCollider>()->set_isTrigger(true);
        return zone;
    }

    Ref<GameObject> walker, obstacle;
    Ref<PathFollower> follower;
};

struct FrontCase {
    const char* obstacleTag;
    // True for the tags given as Tag and Tag2 below; "Dog", given as Tag3, is expected not to stop
    // the follower.
    bool stops;
};

class FrontTriggerTest : public SensorTest, public ::testing::WithParamInterface<FrontCase> {};

TEST_P(FrontTriggerTest, HoldsItsFollowerForItsTagsAndStartsItOverWhenTheyLeave)
{
    Build([this] {
        // The zone is 10 units to the side of the path, so the walker itself never enters it. What
        // enters decides the hold, and SM names the follower that is held.
        auto* front = Zone("Crossing", {10.0f, 0.9f, 10.0f})->AddComponent<FrontTrigger>();
        front->SM = follower.get();
        front->Tag = "AICar";
        front->Tag2 = "Player";
        front->Tag3 = "Dog";
    });
    // The tag is changed after the scene is built but before the obstacle enters, so the sensor
    // meets it with the case's tag.
    obstacle->tag = GetParam().obstacleTag;
    Seconds(5.0);
    obstacle->transform()->set_position({10.0f, 0.9f, 10.0f});
    Frames(3);
    EXPECT_EQ(follower->isMoving(), !GetParam().stops);
    if (!GetParam().stops) return;
    const float stoppedAt = follower->distanceOnPath();
    // 5 s at 2 units per second is about 10 units along the path.
    EXPECT_GT(stoppedAt, 9.0f) << "stopped in the middle of the path";
    Seconds(2.0);
    EXPECT_EQ(follower->distanceOnPath(), stoppedAt);

    obstacle->transform()->set_position({10.0f, 0.9f, 30.0f});
    Frames(3);
    EXPECT_TRUE(follower->isMoving());
    // A few frames at this speed cover a fraction of a unit, so a value below 1 means a restart;
    // resuming would leave it above 9.
    EXPECT_LT(follower->distanceOnPath(), 1.0f) << "started over from the path's start, not resumed";
}

INSTANTIATE_TEST_SUITE_P(Tags, FrontTriggerTest,
                         ::testing::Values(FrontCase{"AICar", true}, FrontCase{"Player", true},
                                           FrontCase{"Dog", false}, FrontCase{"Untagged", false}),
                         [](const auto& info) { return std::string(info.param.obstacleTag); });

TEST_F(SensorTest, ABackTriggerHoldsTheFollowerOfWhatEntersAndLetsItGoOnWhenItLeaves)
{
    Ref<GameObject> corner;
    Build([&] {
        corner = Zone("Corner", {0.0f, 0.9f, 0.0f});
        auto* back = corner->AddComponent<BackTrigger>();
        // Matches nothing in the scene, so the hold has to come from Tag2.
        back->Tag = "Nobody";
        back->Tag2 = "AIPedestrian";
    });
    // Long enough to cover the 20 units to the corner's centre. The walker is stopped at the
    // zone's near side, which is why heldAt is expected between 17 and 20.
    Seconds(10.0);
    ASSERT_FALSE(follower->isMoving()) << "held on entering";
    const float heldAt = follower->distanceOnPath();
    EXPECT_GT(heldAt, 17.0f);
    EXPECT_LT(heldAt, 20.0f);

    // The walker is held and cannot leave by itself, so the zone is moved to end the contact.
    corner->transform()->set_position({0.0f, 0.9f, 50.0f});  // the hold moves away
    Frames(3);
    EXPECT_TRUE(follower->isMoving());
    EXPECT_GE(follower->distanceOnPath(), heldAt) << "resumed where it was held";
    Seconds(3.0);
    // 3 s at 2 units per second is about 6 units, so more than 5 shows normal speed after the
    // release.
    EXPECT_GT(follower->distanceOnPath(), heldAt + 5.0f);
}

}  // namespace
