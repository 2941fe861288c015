// A whole inspection of the dog level, scripted as a player would play it:
// attendance, lever, the vehicle's drive to the station, door, driver, dog,
// the item, the verdict, and the outcome at the end of the vehicle's path.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CheckpointSite.h"
#include "game/checkpoint/CarManager.h"
#include "game/checkpoint/DogManager.h"
#include "game/checkpoint/Objective.h"
#include "game/checkpoint/TaskManager.h"
#include "platform/motion/NavigationAgent.h"
#include "platform/ui/Button.h"

using namespace engine;
using namespace checkpoint_test;

namespace {

constexpr int kDogLevel = 3;
// The two ends are over 25 units apart, so the test's 0.5 unit tolerance cannot confuse one
// outcome's path with the other.
const Vector3 kOnwardEnd{4.0f, 0.75f, 60.0f};
const Vector3 kJailEnd{20.0f, 0.75f, 40.0f};

// The exit barrier's arm: its stop collider is in the road while the barrier rests closed.
class ExitArm final : public Behaviour {
public:
    Ref<Animator> barrier;
    Ref<BoxCollider> stop;
    // Copies the barrier's state to the collider every frame, so the road is free as soon as
    // "Idle" turns false. Both references must be set before the first update.
    void Update() override { stop->set_enabled(barrier->GetBool("Idle")); }
};

// The dog level on the checkpoint site: its level object, the station, the
// exit arm, one vehicle with a criminal driver, the dog and the bindings the
// scene makes between them.
struct DogLevel {
    Ref<GameObject> level;
    Ref<Objective> objective;
    Ref<CarManager> station;
    Vehicle car;
    Ref<DogManager> dog;
    Ref<GameObject> contraband;
    // Game time of the verdict's outcome. The value -1 means undecided, since real times are never
    // negative.
    double outcomeAt = -1.0;

    // Must run after BuildSite, whose buttons, barriers and sound it connects. Some listeners keep
    // a pointer to this object, so it has to outlive the scene's use of them; the fixture holds it
    // as a member.
    void Build(Site& site)
    {
        // Moves the player off so that the level has to bring him back. The camera goes to (-10,
        // 1.6, 12) with him, and the test later expects it at (0, 1.6, 12), which fits a player
        // placed on the start point at the origin.
        site.game->MainPlayer->transform()->set_position({-10.0f, 0.0f, 0.0f});
        level = Node("Level3");
        GameObject* start = Node("StartPoint", level.get());
        level->AddComponent<TaskManager>()->StartPoint = start->transform();
        objective = level->AddComponent<Objective>();
        objective->onEnable.AddListener([panel = site.verdictPanel] { panel->SetActive(true); });

        // A trigger from z = 11 to 13 on the vehicle's road. It is kept out of raycasts so the
        // look ray passes through to the door and driver.
        GameObject* zone = Solid("Station", "Untagged", {4.0f, 0.75f, 12.0f}, {4.0f, 3.0f, 2.0f});
        zone->layer = GameObject::IgnoreRaycastLayer;
        zone->GetComponent<BoxCollider>()->set_isTrigger(true);
        station = zone->AddComponent<CarManager>();

        // The arm's near face is at z = 15.75. The car's sensor reaches 3.1 ahead of its centre,
        // so the two meet with the car at about z = 12.65, still within the station.
        GameObject* arm = Solid("ExitStop", "Pool", {4.0f, 0.75f, 16.0f}, {4.0f, 1.5f, 0.5f});
        arm->layer = GameObject::IgnoreRaycastLayer;
        auto* armMotion = arm->AddComponent<ExitArm>();
        armMotion->barrier = site.exitBarrier;
        armMotion->stop = arm->GetComponent<BoxCollider>();

        car = BuildVehicle("Sedan", {{4.0f, 0.75f, -10.0f}, kOnwardEnd});
        car.record->IsCriminal = true;
        // A jailed driver turns off to the right along this path, which begins just ahead of the
        // holding place. A driver let through stays on the route he came by.
        car.record->gotogailpath = Route("JailPath", {{4.0f, 0.75f, 13.0f}, {20.0f, 0.75f, 13.0f}, kJailEnd});
        car.record->gototruepath = car.route.get();
        // Reaching the end of a path makes the detector raise one of its two events. The criminal
        // event completes the objective and the other fails it, and both record the time.
        car.follower->onPathEnd.AddListener([detector = car.detector] { detector->CallCarEndEvent(); });
        car.detector->IscriminalEvent.AddListener([this] {
            outcomeAt = Time::timeAsDouble();
            objective->ObjectiveComplete();
        });
        car.detector->IsNotcriminalEvent.AddListener([this] {
            outcomeAt = Time::timeAsDouble();
            objective->ObjectiveFailed();
        });

        GameObject* dogObject = Node("Dog");
        dogObject->transform()->set_position({8.0f, 0.0f, 8.0f});
        auto* agent = dogObject->AddComponent<NavigationAgent>();
        agent->set_speed(4.0f);
        agent->set_stoppingDistance(0.1f);
        auto* d = dogObject->AddComponent<DogManager>();
        // The fourth stop is about 0.6 units from the contraband, measured on the ground, and the
        // last leads the dog away again. The walk to the fourth stop is about 12.6 units, or 3.2 s
        // at speed 4, plus three pauses of 0.3 s.
        for (Vector3 at : {Vector3{6.0f, 0.0f, 11.0f}, Vector3{6.0f, 0.0f, 14.0f}, Vector3{2.0f, 0.0f, 14.0f},
                           Vector3{2.0f, 0.0f, 12.0f}, Vector3{8.0f, 0.0f, 4.0f}}) {
            GameObject* stop = Node("DogStop");
            stop->transform()->set_position(at);
            d->waypoints.push_back(stop->transform());
        }
        // One pause for each stop, in the same order. The long 1.5 s belongs to the fourth stop,
        // beside the item.
        d->pauseTimes = {0.3f, 0.3f, 0.3f, 1.5f, 0.3f};
        d->DogAnim = BoolAnimator(dogObject, {"Idle", "Sniff", "Walk", "Bark"});
        d->DogBarkingRotationTrans = Node("BarkPose");
        contraband = Solid("Contraband", "Box", {2.2f, 1.0f, 12.6f}, {0.3f, 0.3f, 0.3f});
        // Hidden from the start, so the test can take its appearance as the dog's find.
        contraband->SetActive(false);
        d->weapon = contraband;
        d->SM = site.sound;
        dog = d;

        site.dogButton->GetComponent<Button>()->onClick.AddListener([dog = dog] { dog->GoTommy(); });
        // A verdict has two receivers: the controller acts on the driver and the station chooses
        // the path. Both must get the same value, true for jail and false for passage.
        site.jailButton->GetComponent<Button>()->onClick.AddListener([fps = site.fps, station = station] {
            fps->GoToJail(true);
            station->SetPathBool(true);
        });
        site.accessButton->GetComponent<Button>()->onClick.AddListener([fps = site.fps, station = station] {
            fps->GoToJail(false);
            station->SetPathBool(false);
        });
    }
};

// One verdict with what it should lead to: the button to press, whether the level completes, and
// where the vehicle must end up.
struct VerdictCase {
    const char* name;
    bool jail;
    bool completes;
    Vector3 pathEnd;
};

class DogLevelWalkthrough : public CheckpointTest, public ::testing::WithParamInterface<VerdictCase> {
protected:
    // Plays frame by frame until `done` holds, for at most `seconds`.
    ::testing::AssertionResult PlayUntil(const std::function<bool()>& done, double seconds, const char* what)
    {
        // The limit counts game time, not real time, so a slow machine does not cause a timeout.
        const double end = engine().time().time + seconds;
        // The condition is tested before a frame is played, so one that already holds costs no
        // time.
        while (!done()) {
            if (engine().time().time > end) return ::testing::AssertionFailure() << "timed out waiting for " << what;
            Frames(1);
        }
        return ::testing::AssertionSuccess();
    }
    // Both signs are required: the follower has stopped advancing and the rigidbody no longer
    // responds to forces.
    bool Held(const Vehicle& v) const { return v.follower->isPaused() && v.rigidbody->isKinematic(); }

    DogLevel dogLevel;
};

TEST_P(DogLevelWalkthrough, TheDogLevelFromTheLeverToTheOutcome)
{
    Start(kDogLevel, [this] { dogLevel.Build(site); });
    Vehicle& car = dogLevel.car;

    // The level is on: the player stands at its start, its objective is enabled.
    EXPECT_EQ(site.camera->transform()->position(), (Vector3{0.0f, 1.6f, 12.0f}));
    EXPECT_TRUE(Shown(site.verdictPanel));
    EXPECT_TRUE(Shown(site.rain));

    Look(site.attendance);
    ASSERT_TRUE(Press(site.hand));
    EXPECT_FALSE(Shown(site.arrows[0]));

    // The sensor meets the entry stop when the car's centre is at -0.25 - 3.1 = -3.35. From -10 at
    // speed 5 that takes about 1.3 s, so after 4 s the car must be waiting.
    Seconds(4.0);
    ASSERT_TRUE(Held(car)) << "the vehicle waits at the entry barrier";
    EXPECT_LT(car.z(), 0.0f);

    Look(site.lever);
    ASSERT_TRUE(Press(site.hand));
    // Remembered as the zero point for two later checks: the barrier opens 2 s after the lever and
    // is closed again once 6 s have passed.
    const double lever = engine().time().time;
    EXPECT_FALSE(Shown(site.arrows[1]));
    EXPECT_TRUE(Shown(site.arrows[2]));
    ASSERT_TRUE(PlayUntil([&] { return !site.entryBarrier->GetBool("Idle"); }, 3.0, "the entry barrier"));
    EXPECT_NEAR(engine().time().time - lever, 2.0, 0.05);
    EXPECT_EQ(site.instruction->text(), "Search the car with the dog's help.");

    ASSERT_TRUE(PlayUntil([&] { return dogLevel.station->currentCar == car.body.get(); }, 10.0, "the station"));
    EXPECT_TRUE(car.driverCollider->enabled());
    // Being the station's current car is not enough. The car rolls on until the exit arm holds it,
    // and door and driver are looked at only once it stands still.
    ASSERT_TRUE(PlayUntil([&] { return Held(car); }, 3.0, "the hold at the exit barrier"));

    Look(car.door);
    ASSERT_TRUE(Press(site.hand));
    EXPECT_TRUE(site.fps->isOpen);

    Look(car.driver);
    EXPECT_EQ(site.fps->driver.get(), car.driver.get());
    EXPECT_TRUE(site.fps->ischeckDriver);
    // The driver has been recognised, but the verdict buttons must wait until the dog's find has
    // been checked.
    EXPECT_FALSE(Shown(site.jailButton)) << "no verdict before the check";
    ASSERT_TRUE(Press(site.dogButton));
    EXPECT_TRUE(site.fps->Clicked);

    ASSERT_TRUE(PlayUntil([&] { return Shown(dogLevel.contraband); }, 20.0, "the dog's find"));
    EXPECT_EQ(site.instruction->text(), "The dog found an illegal item. Go and check it.");
    Look(dogLevel.contraband);
    // Taking the item is what finishes the check: DogIsCheck turns true, the item disappears and
    // the dog's iscrime flag is cleared. The next look at the driver then offers both verdicts.
    ASSERT_TRUE(Press(site.hand));
    EXPECT_TRUE(site.fps->DogIsCheck);
    EXPECT_FALSE(Shown(dogLevel.contraband));
    EXPECT_FALSE(dogLevel.dog->iscrime);

    Look(car.driver);
    ASSERT_TRUE(Shown(site.jailButton));
    ASSERT_TRUE(Shown(site.accessButton));
    ASSERT_GT(engine().time().time, lever + 6.0) << "the entry barrier has closed again";
    EXPECT_TRUE(site.entryBarrier->GetBool("Idle"));

    const VerdictCase& verdict = GetParam();
    // With nothing in sight the buttons stay as they were, so the verdict can still be pressed.
    LookAtSky();
    ASSERT_TRUE(Press(verdict.jail ? site.jailButton : site.accessButton));
    EXPECT_FALSE(site.exitBarrier->GetBool("Idle")) << "the exit barrier opens";
    // An elapsed time of zero means the door's swing is back at its beginning.
    EXPECT_TRUE(car.doorSwing->tween()->elapsed() == 0.0f) << "the doors are closed";
    // The verdict only sends the vehicle off; the level must stay undecided until the path ends.
    EXPECT_EQ(dogLevel.outcomeAt, -1.0);

    // The buttons put away, the departing driver is offered no second verdict.
    site.jailButton->SetActive(false);
    site.accessButton->SetActive(false);
    Seconds(0.5);
    Look(car.driver);
    EXPECT_EQ(site.fps->driver.get(), car.driver.get());
    EXPECT_FALSE(Shown(site.jailButton));
    EXPECT_FALSE(Shown(site.accessButton));

    // At speed 5, the rest of the road takes about 9.5 s and the jail path about 8.6 s, so 30 s
    // leaves ample room.
    ASSERT_TRUE(PlayUntil([&] { return dogLevel.outcomeAt >= 0.0; }, 30.0, "the outcome"));
    EXPECT_LT(Vector3::Distance(car.body->transform()->position(), verdict.pathEnd), 0.5f)
        << "decided at the end of the vehicle's path";
    // Checking both panels against the same flag makes sure exactly one of them is shown.
    EXPECT_EQ(Shown(site.completePanel), verdict.completes);
    EXPECT_EQ(Shown(site.failPanel), !verdict.completes);
    EXPECT_FALSE(Shown(site.ui->canvas)) << "the HUD gives way to the result";
}

// Runs the whole walkthrough once for each verdict. The case name becomes part of the test's name,
// so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Verdicts, DogLevelWalkthrough,
                         ::testing::Values(VerdictCase{"JailTheCriminal", true, true, kJailEnd},
                                           VerdictCase{"LetTheCriminalPass", false, false, kOnwardEnd}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
