// What the hand button does for the looked-at thing, level by level, and
// the verdict operations on the current vehicle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckpointSite.h"
#include "game/checkpoint/CarManager.h"
#include "game/checkpoint/DogManager.h"
#include "game/checkpoint/SmoothPickAndDrop.h"
#include "game/story/TimelineManager.h"
#include "platform/anim/FullBodyIK.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/motion/NavigationAgent.h"

using namespace engine;
using namespace checkpoint_test;

namespace {

// The text on the instruction bar before an action changes it; tests compare against it to show
// that the bar was left alone.
const char* const kStartText = "Mark your attendance.";

// The fixed five seconds keep a started scene playing well past the checks that follow a press.
std::shared_ptr<TimelineAsset> CutScene(const std::string& name)
{
    auto asset = TimelineAsset::Create(name);
    asset->set_fixedDuration(5.0);
    return asset;
}

// A timeline player with three cut-scenes, added to `go`.
TimelineManager* CutScenes(GameObject* go)
{
    auto* manager = go->AddComponent<TimelineManager>();
    manager->playableDirector = go->AddComponent<PlayableDirector>();
    manager->timelineAssets = {CutScene(go->name + "0"), CutScene(go->name + "1"), CutScene(go->name + "2")};
    return manager;
}

// One director serves three assets, so both halves are needed: playing alone would not tell which
// cut-scene runs, and the asset alone would not tell whether it runs.
bool Playing(const TimelineManager* manager, int index)
{
    const PlayableDirector* director = manager->playableDirector.get();
    return director->playing() && director->playableAsset() == manager->timelineAssets[static_cast<size_t>(index)];
}

// A parked vehicle beside the booth, its driver ready for the look ray, a
// load of two boxes, and the box tool and dog the actions call.
class ActionsTest : public CheckpointTest {
protected:
    // The load and the box highlights start hidden and the weapon pointers start shown, so that a
    // change made by an action is visible. The three lists are appended to and not cleared: after
    // a second call in the same test, indices 0 and 1 still refer to the objects of the first.
    void StartWithVehicle(int level)
    {
        Start(level, [this] {
            car = BuildVehicle("Car", {{4.0f, 0.75f, 12.0f}, {4.0f, 0.75f, 40.0f}}, 0.0f);
            car.driverCollider->set_enabled(true);
            car.record->BIK = car.driver->AddComponent<FullBodyIK>();
            // Both paths begin where the vehicle is parked. The jail path then leads sideways,
            // from x 4 to x 20, while the true path is the route the vehicle already has, leading
            // on from z 12 to z 40. Verdict tests tell them apart by comparing the follower's path
            // pointer.
            car.record->gotogailpath = Route("JailPath", {{4.0f, 0.75f, 12.0f}, {20.0f, 0.75f, 12.0f}});
            car.record->gototruepath = car.route.get();
            driverScenes = CutScenes(car.driver.get());
            hubScenes = CutScenes(Node("HubCutScenes"));
            site.game->timelineManger = hubScenes.get();
            for (int i = 0; i < 2; ++i) {
                load.emplace_back(Node("Load" + std::to_string(i), car.body.get(), false));
                car.detector->Fruitboxes.push_back(load.back());
            }
            auto* station = Node("Station")->AddComponent<CarManager>();
            // The station gets the same swing that the car's door uses, so a verdict that shuts
            // the station's doors shows up in car.doorSwing.
            station->doorTweens = {car.doorSwing};
            boxTool = Node("BoxTool")->AddComponent<SmoothPickAndDrop>();
            for (int i = 0; i < 2; ++i) {
                pointers.emplace_back(Node("WeaponPointer" + std::to_string(i), nullptr, true));
                highlights.emplace_back(Node("BoxHighlight" + std::to_string(i), nullptr, false));
            }
            boxTool->ArrowSignOnWeapon = pointers;
            boxTool->boxhighlighter = highlights;
            GameObject* dogObject = Node("Dog");
            dogObject->AddComponent<NavigationAgent>();
            dog = dogObject->AddComponent<DogManager>();
            item = Solid("Item", "Box", {-1.5f, 1.6f, 17.0f}, {0.3f, 0.3f, 0.3f});
        });
    }
    Vector3 DriverSeat() const { return car.driver->transform()->position(); }
    // Calls the hand action directly instead of pressing the button. The tag assertion stops this
    // helper when the look ray hits something else, but a fatal failure here returns from the
    // helper only and the calling test carries on.
    void PressOnDriver()
    {
        Look(DriverSeat());
        ASSERT_EQ(site.fps->currentTag, "Driver");
        site.fps->handButton();
    }
    // Not the opposite of LoadHidden: with one box shown and the other hidden, both return false.
    // Tests that expect a whole change therefore have to pick the matching one, or check both.
    bool LoadShown() const { return Shown(load[0]) && Shown(load[1]); }
    bool LoadHidden() const { return !Shown(load[0]) && !Shown(load[1]); }

    Vehicle car;
    Ref<TimelineManager> driverScenes, hubScenes;
    std::vector<Ref<GameObject>> load, pointers, highlights;
    Ref<SmoothPickAndDrop> boxTool;
    Ref<DogManager> dog;
    Ref<GameObject> item;
};

// --- Attendance, lever, criminal, computer ------------------------------

TEST_F(ActionsTest, AttendanceRaisesTheTerminalsEventShowsTheHintAndTurnsArrowZeroOff)
{
    StartWithVehicle(2);
    int marked = 0;
    site.attendance->GetComponent<EventCall>()->eventcall.AddListener([&] { ++marked; });
    Look(site.attendance);
    ASSERT_TRUE(Press(site.hand));
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(Shown(site.attendanceHint));
    EXPECT_FALSE(Shown(site.arrows[0]));
    EXPECT_TRUE(Shown(site.arrows[1]));
}

// The checks at 1.9 s and 2.1 s bracket the two-second delay with a tenth of a second on either
// side. The barrier's "Idle" flag is true while it is closed.
TEST_F(ActionsTest, TheLeverMovesTheArrowsOnAndOpensTheEntryBarrierTwoSecondsLater)
{
    StartWithVehicle(3);
    Look(site.lever);
    ASSERT_TRUE(Press(site.hand));
    EXPECT_FALSE(Shown(site.arrows[1]));
    EXPECT_TRUE(Shown(site.arrows[2]));
    Seconds(1.9);
    EXPECT_TRUE(site.entryBarrier->GetBool("Idle")) << "still closed";
    EXPECT_TRUE(site.entryStop->enabled());
    Seconds(0.2);
    EXPECT_FALSE(site.entryBarrier->GetBool("Idle")) << "open 2 s after the press";
    EXPECT_FALSE(site.entryStop->enabled()) << "the queue's stop collider is off";
    EXPECT_EQ(site.instruction->text(), "Search the car with the dog's help.");
}

TEST_F(ActionsTest, TheCriminalPlaysTheHubsThirdCutScene)
{
    StartWithVehicle(5);
    Solid("Mugshot", "Criminal", {0.0f, 1.6f, 16.0f});
    Look(Vector3{0.0f, 1.6f, 16.0f});
    ASSERT_TRUE(Press(site.hand));
    EXPECT_TRUE(Playing(hubScenes.get(), 2));
}

// The press is made once in level 6, where it must raise one event, and once in level 2, where it
// must raise none. Arrow four is switched on first so that turning it off is a real change in
// both.
TEST_F(ActionsTest, TheComputerRaisesTheBookCheckOnlyInTheLicenceLevelAndAlwaysTurnsArrowFourOff)
{
    for (int level : {6, 2}) {
        StartWithVehicle(level);
        int checks = 0;
        site.fps->DataBookCheckEvent.AddListener([&] { ++checks; });
        site.arrows[4]->SetActive(true);
        Look(site.computer);
        ASSERT_TRUE(Press(site.hand));
        EXPECT_EQ(checks, level == 6 ? 1 : 0) << "level " << level;
        EXPECT_FALSE(Shown(site.arrows[4])) << "level " << level;
    }
}

// The first call is made before anything has been looked at, and the second names a tag that has
// no action. Both must return without touching the bar, the arrows or the door flag.
TEST_F(ActionsTest, ATagWithoutARowAndAFreshControllerDoNothing)
{
    StartWithVehicle(4);
    site.fps->handButton();
    site.fps->Action("Untagged");
    EXPECT_EQ(site.instruction->text(), kStartText);
    EXPECT_TRUE(Shown(site.arrows[0]));
    EXPECT_TRUE(Shown(site.arrows[1]));
    EXPECT_FALSE(site.fps->isOpen);
}

// --- The driver, level by level ------------------------------------------

struct DriverActionCase {
    int level;
    const char* instruction;  // null: the bar keeps its text
    // A true load expects both boxes shown and a false one expects both hidden. A true scan
    // expects the driver's first cut-scene, and with it his collider and body IK switched off.
    bool recordsButton, load, scan, bookTask;
    // Changes against a starting set in which arrows 1 and 2 are on, not the full final state.
    std::vector<int> arrowsOff, arrowsOn;
};

class DriverActionTest : public ActionsTest, public ::testing::WithParamInterface<DriverActionCase> {};

// Runs one row of the table: the arrows are put into a known state, the driver is addressed, and
// each possible effect is compared, so a row also proves which effects did not happen.
TEST_P(DriverActionTest, AddressingTheDriverStartsTheLevelsCheck)
{
    const DriverActionCase& c = GetParam();
    StartWithVehicle(c.level);
    // Overrides whatever the site starts with; the expected arrows below are built from the same
    // pattern, and the two must be kept alike.
    for (int i = 0; i < 5; ++i) site.arrows[static_cast<size_t>(i)]->SetActive(i == 1 || i == 2);
    PressOnDriver();

    EXPECT_EQ(site.instruction->text(), c.instruction ? c.instruction : kStartText);
    EXPECT_EQ(Shown(site.recordsButton), c.recordsButton);
    EXPECT_EQ(LoadShown(), c.load);
    EXPECT_EQ(LoadHidden(), !c.load);
    EXPECT_EQ(Playing(driverScenes.get(), 0), c.scan) << "scan cut-scene";
    EXPECT_EQ(car.driverCollider->enabled(), !c.scan) << "the scan takes the driver out of the look ray";
    EXPECT_EQ(car.record->BIK->enabled(), !c.scan) << "and his body IK off";
    EXPECT_EQ(Shown(site.bookTask), c.bookTask);
    EXPECT_EQ(site.fps->ispickbook, c.bookTask);
    // The expected state is the starting pattern with the row's changes applied. In level 4,
    // arrows 1 and 2 are on at first; turning 2 off and 3 on leaves 1 and 3.
    std::vector<bool> arrows;
    for (int i = 0; i < 5; ++i) arrows.push_back(i == 1 || i == 2);
    for (int i : c.arrowsOff) arrows[static_cast<size_t>(i)] = false;
    for (int i : c.arrowsOn) arrows[static_cast<size_t>(i)] = true;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(site.arrows[static_cast<size_t>(i)]), arrows[static_cast<size_t>(i)]) << "arrow " << i;
}

// Levels 4 and 7 show the load, 5 and 8 start the scan, 6 starts the book task and 2 shows the
// records button; in 0, 1, 3 and 9 nothing changes. The level also forms the test's name, so a
// second row for the same level would clash.
INSTANTIATE_TEST_SUITE_P(
    Levels, DriverActionTest,
    ::testing::Values(
        DriverActionCase{0, nullptr, false, false, false, false, {}, {}},
        DriverActionCase{1, nullptr, false, false, false, false, {}, {}},
        DriverActionCase{2, nullptr, true, false, false, false, {}, {}},
        DriverActionCase{3, nullptr, false, false, false, false, {}, {}},
        DriverActionCase{4, "Examine the load at the back of the truck.", false, true, false, false, {2}, {3}},
        DriverActionCase{5, "Use a hand scanner to examine the driver.", false, false, true, false, {}, {}},
        DriverActionCase{6, "Enter the room and look up the document on the computer.", false, false, false, true, {2},
                         {4}},
        DriverActionCase{7, "Check the load at the back of the truck.", false, true, false, false, {2}, {3}},
        DriverActionCase{8, "Check the driver with the body scanner.", false, false, true, false, {1}, {}},
        DriverActionCase{9, nullptr, false, false, false, false, {}, {}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Follows the carry in stages: the book appears under its target after one frame, is nearer after
// another 0.2 s, and sits exactly on it 3 s later. The flag is still set then, so arrival does not
// end the carry.
TEST_F(ActionsTest, TheDocumentBookIsCarriedToItsTargetInTheLicenceLevel)
{
    StartWithVehicle(6);
    site.bookTarget->transform()->set_position({0.5f, 1.2f, 12.5f});
    PressOnDriver();
    Frames(1);
    EXPECT_TRUE(Shown(site.book));
    EXPECT_EQ(site.book->transform()->parent(), site.bookTarget->transform());
    const float before = Vector3::Distance(site.book->transform()->position(), {0.5f, 1.2f, 12.5f});
    Seconds(0.2);
    const float after = Vector3::Distance(site.book->transform()->position(), {0.5f, 1.2f, 12.5f});
    EXPECT_LT(after, before);
    Seconds(3.0);
    EXPECT_EQ(site.book->transform()->position(), (Vector3{0.5f, 1.2f, 12.5f})) << "snapped onto the target";
    EXPECT_TRUE(site.fps->ispickbook) << "t stays below 0.9, so the carry goes on";

    // The book is hidden by hand and one frame is run. A carry still in force would show it again,
    // so its staying hidden proves that the finished check stops that.
    site.fps->DogIsCheck = true;
    site.book->SetActive(false);
    Frames(1);
    EXPECT_FALSE(Shown(site.book)) << "a finished check no longer shows the book";
}

// --- Taking the item ---------------------------------------------------------

TEST_F(ActionsTest, TakingTheItemFoundByTheDogEndsItsBarkingAndCompletesTheCheck)
{
    StartWithVehicle(3);
    // Raised by hand, so that the press has something to clear.
    dog->iscrime = true;
    Look(item);
    ASSERT_TRUE(Press(site.hand));
    EXPECT_FALSE(dog->iscrime);
    EXPECT_TRUE(site.fps->DogIsCheck);
    EXPECT_FALSE(Shown(item));
    EXPECT_EQ(site.instruction->text(), "Take any unlawful item you find and refuse the car.");
    EXPECT_FALSE(Shown(pointers[0]));
    EXPECT_FALSE(Shown(pointers[1]));
}

class BoxItemTest : public ActionsTest, public ::testing::WithParamInterface<int> {};

// Timeline from the first take at 0 s: a second take comes at 1.0 s, and the load must be gone at
// 2.1 s. It is then shown again and watched until 3.6 s, past the 3.0 s at which a clean-up
// started by the second take would have hidden it.
TEST_P(BoxItemTest, TakingTheItemFromABoxCleansTheTruckUpTwoSecondsLaterOnce)
{
    StartWithVehicle(GetParam());
    // Makes this vehicle's driver the controller's current one, which he remains after the look
    // moves on to the item.
    Look(DriverSeat());
    car.detector->EnableFruit();
    // The arrows and the tool's state are set to the opposite of what the take must leave behind,
    // so the checks cannot pass by default.
    site.arrows[2]->SetActive(false);
    site.arrows[3]->SetActive(true);
    boxTool->state = false;
    Look(item);
    ASSERT_TRUE(Press(site.hand));
    EXPECT_TRUE(site.fps->DogIsCheck);
    EXPECT_FALSE(Shown(item));
    EXPECT_EQ(site.instruction->text(), "Take any unlawful goods you find and refuse the truck.");
    EXPECT_TRUE(Shown(site.arrows[2]));
    EXPECT_FALSE(Shown(site.arrows[3]));
    EXPECT_TRUE(boxTool->state) << "back to looking for boxes";
    EXPECT_FALSE(Shown(pointers[0]));
    EXPECT_FALSE(site.fps->isLaguage);

    Seconds(1.0);
    // The item was hidden by the first take and can no longer be looked at, so the action is
    // called by its tag.
    site.fps->Action("Box");  // a second take within the 2 s
    EXPECT_TRUE(LoadShown());
    Seconds(1.1);
    EXPECT_TRUE(LoadHidden()) << "the load goes 2 s after the first take";
    EXPECT_TRUE(site.fps->isLaguage);

    car.detector->EnableFruit();
    Seconds(1.5);
    EXPECT_TRUE(LoadShown()) << "the second take started no clean-up of its own";
}

// The two levels in which addressing the driver brings out the load.
INSTANTIATE_TEST_SUITE_P(TruckLevels, BoxItemTest, ::testing::Values(4, 7));

// The same item and the same press as in the truck levels, but here the item stays, the check is
// not completed and isLaguage remains true.
TEST_F(ActionsTest, InOtherLevelsABoxOnlyHidesTheWeaponPointers)
{
    StartWithVehicle(5);
    Look(item);
    ASSERT_TRUE(Press(site.hand));
    EXPECT_FALSE(Shown(pointers[0]));
    EXPECT_FALSE(Shown(pointers[1]));
    EXPECT_TRUE(Shown(item));
    EXPECT_FALSE(site.fps->DogIsCheck);
    EXPECT_TRUE(site.fps->isLaguage);
    EXPECT_EQ(site.instruction->text(), kStartText);
}

// --- Doors ---------------------------------------------------------------------

TEST_F(ActionsTest, OneOpenFlagServesEveryDoor)
{
    StartWithVehicle(2);
    // Carries the same tag as the car's door, so both doors reach the same action and the same
    // isOpen flag. That flag goes true at the first door, false at the second, and true again when
    // the second is pressed once more; only this last press moves the second door.
    GameObject* other = Solid("OtherDoor", "CarDoor", {0.0f, 1.6f, 16.0f});
    auto* otherSwing = Swing(other, 80.0f, 0.5f);

    Look(car.door);
    ASSERT_TRUE(Press(site.hand));
    EXPECT_TRUE(site.fps->isOpen);
    // Longer than the half second the second door's swing takes, and enough for the car's door as
    // well.
    Seconds(0.6);
    EXPECT_TRUE(car.doorSwing->isComplete()) << "the first door swung open";

    Look(Ref<GameObject>(other));
    ASSERT_TRUE(Press(site.hand));
    EXPECT_FALSE(site.fps->isOpen) << "the second door took the close branch";
    EXPECT_FALSE(otherSwing->isPlaying());
    EXPECT_EQ(otherSwing->tween()->elapsed(), 0.0f) << "rewound: no visible change";
    EXPECT_TRUE(car.doorSwing->isComplete()) << "the first door stays open";

    ASSERT_TRUE(Press(site.hand));
    EXPECT_TRUE(site.fps->isOpen);
    Seconds(0.6);
    EXPECT_TRUE(otherSwing->isComplete());
}

// Because a press flips isOpen, two listeners would open and close the door within one press and
// leave the flag false. A true flag after one press therefore proves a single listener.
TEST_F(ActionsTest, ReEnablingTheControllerLeavesOneHandListener)
{
    StartWithVehicle(2);
    site.fps->set_enabled(false);
    site.fps->set_enabled(true);
    Look(car.door);
    ASSERT_TRUE(Press(site.hand));
    EXPECT_TRUE(site.fps->isOpen) << "a second listener would have closed the door again";
    site.fps->set_enabled(false);
    Frames(1);
    // Switched on by hand so that the press itself succeeds; the unchanged flag can then be put
    // down to the disabled controller and not to a hidden button.
    site.hand->SetActive(true);
    ASSERT_TRUE(Press(site.hand));
    EXPECT_TRUE(site.fps->isOpen) << "a disabled controller does not act";
}

// --- Verdicts ---------------------------------------------------------------------

TEST_F(ActionsTest, JailClosesTheDoorsOpensTheExitAndSendsTheVehicleToJail)
{
    StartWithVehicle(4);
    // The load, the finished check, the book and the held box are all put in place first, because
    // the verdict is expected to clear each of them.
    car.detector->EnableFruit();
    site.fps->DogIsCheck = true;
    site.book->SetActive(true);
    GameObject* held = Node("HeldBox");
    boxTool->currentlyHeldObject = held->transform();
    Look(DriverSeat());
    // The door is fully open before the verdict, so an elapsed time of zero afterwards means it
    // was rewound.
    car.doorSwing->PlayForward();
    Seconds(0.6);

    site.fps->GoToJail(true);
    EXPECT_TRUE(site.fps->ispathpoints);
    EXPECT_EQ(car.doorSwing->tween()->elapsed(), 0.0f) << "doors rewound";
    EXPECT_FALSE(site.exitBarrier->GetBool("Idle")) << "exit barrier open";
    EXPECT_EQ(car.follower->path(), car.record->gotogailpath.get());
    EXPECT_TRUE(car.follower->isMoving());
    EXPECT_FALSE(site.fps->DogIsCheck);
    EXPECT_FALSE(Shown(Ref<GameObject>(held)));
    EXPECT_TRUE(Shown(highlights[0]));
    EXPECT_TRUE(Shown(highlights[1]));
    EXPECT_FALSE(Shown(site.book));
    EXPECT_TRUE(LoadHidden()) << "the cargo level hides the load";
}

// The counterpart to the jail verdict: doors and exit barrier react in the same way, but the
// route, the finished check and the shown book must survive.
TEST_F(ActionsTest, PassingKeepsThePathTheCheckAndTheBook)
{
    StartWithVehicle(6);
    site.fps->DogIsCheck = true;
    Look(DriverSeat());
    LookAtSky();  // looking at the checked driver would hide the book
    site.book->SetActive(true);
    car.doorSwing->PlayForward();
    Seconds(0.6);

    site.fps->GoToJail(false);
    EXPECT_FALSE(site.fps->ispathpoints);
    EXPECT_EQ(car.doorSwing->tween()->elapsed(), 0.0f);
    EXPECT_FALSE(site.exitBarrier->GetBool("Idle"));
    EXPECT_EQ(car.follower->path(), car.route.get());
    EXPECT_TRUE(site.fps->DogIsCheck);
    EXPECT_TRUE(Shown(site.book));
}

// Level 7 shows a load just as level 4 does, yet a jail verdict hides it only in level 4.
TEST_F(ActionsTest, OutsideTheCargoLevelJailLeavesTheLoad)
{
    StartWithVehicle(7);
    car.detector->EnableFruit();
    Look(DriverSeat());
    site.fps->GoToJail(true);
    EXPECT_TRUE(LoadShown());
}

struct ScannerVerdictCase {
    // True selects jail: the value ends up in ispathpoints, which sends the vehicle along
    // gotogailpath, while false leaves it on its route.
    bool granted;  // SetGranted's argument
    bool toJail;
};

class ScannerVerdictTest : public ActionsTest, public ::testing::WithParamInterface<ScannerVerdictCase> {};

// SetGranted merely stores the choice, and GoToJailAfterScanner acts on it. The barrier is checked
// between the two calls to show that nothing moves before the second.
TEST_P(ScannerVerdictTest, TheScannerLevelsSplitTheVerdictInTwoSteps)
{
    StartWithVehicle(5);
    Look(DriverSeat());
    site.fps->SetGranted(GetParam().granted);
    EXPECT_EQ(site.fps->ispathpoints, GetParam().granted);
    EXPECT_TRUE(site.exitBarrier->GetBool("Idle")) << "the flag alone moves nothing";

    site.fps->GoToJailAfterScanner();
    EXPECT_FALSE(site.exitBarrier->GetBool("Idle"));
    EXPECT_EQ(car.follower->path(), GetParam().toJail ? car.record->gotogailpath.get() : car.route.get());
}

INSTANTIATE_TEST_SUITE_P(Verdicts, ScannerVerdictTest,
                         ::testing::Values(ScannerVerdictCase{true, true}, ScannerVerdictCase{false, false}),
                         [](const auto& info) { return info.param.granted ? "Jail" : "Access"; });

struct SecondVerdictCase {
    int level;
    bool scanner;  // the verdict in two steps
};

class SecondVerdictTest : public ActionsTest, public ::testing::WithParamInterface<SecondVerdictCase> {
protected:
    // Looks at the driver before each verdict, so that a repeated verdict addresses the same
    // driver and is not ignored for want of one. Depending on the row, it is given in one call or
    // in the scanner's two steps.
    void Verdict(bool jail)
    {
        Look(DriverSeat());
        if (GetParam().scanner) {
            site.fps->SetGranted(jail);
            site.fps->GoToJailAfterScanner();
        } else {
            site.fps->GoToJail(jail);
        }
    }
};

// Access is given first and jail second. A jail verdict that took effect would set ispathpoints,
// swap the path and clear DogIsCheck, so all three are checked for staying as they were.
TEST_P(SecondVerdictTest, ASecondVerdictOnTheDepartingDriverChangesNothing)
{
    StartWithVehicle(GetParam().level);
    site.fps->DogIsCheck = true;
    Verdict(false);
    // Confirms that the first verdict took effect; otherwise the checks after the second would
    // prove nothing.
    ASSERT_FALSE(site.exitBarrier->GetBool("Idle"));
    ASSERT_EQ(car.follower->path(), car.route.get());

    Verdict(true);
    EXPECT_TRUE(site.fps->VerdictGiven());
    EXPECT_FALSE(site.fps->ispathpoints) << "the access stands";
    EXPECT_EQ(car.follower->path(), car.route.get()) << "the vehicle keeps its path";
    EXPECT_FALSE(site.exitBarrier->GetBool("Idle")) << "the exit barrier stays open for it";
    EXPECT_TRUE(site.fps->DogIsCheck);
}

INSTANTIATE_TEST_SUITE_P(Verdicts, SecondVerdictTest,
                         ::testing::Values(SecondVerdictCase{4, false}, SecondVerdictCase{5, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// A given verdict belongs to the driver and not to the controller. Looking at the second driver
// makes him current, VerdictGiven turns false, and jail works for him although the first driver
// was let through.
TEST_F(ActionsTest, TheNextVehiclesDriverGetsHisOwnVerdict)
{
    StartWithVehicle(4);
    Look(DriverSeat());
    site.fps->GoToJail(false);
    Vehicle next = BuildVehicle("NextCar", {{-4.0f, 0.75f, 12.0f}, {-4.0f, 0.75f, 40.0f}}, 0.0f);
    next.driverCollider->set_enabled(true);
    next.record->gotogailpath = Route("NextJailPath", {{-4.0f, 0.75f, 12.0f}, {-20.0f, 0.75f, 12.0f}});
    Look(next.driver->transform()->position());
    ASSERT_EQ(site.fps->driver.get(), next.driver.get());
    EXPECT_FALSE(site.fps->VerdictGiven());
    site.fps->GoToJail(true);
    EXPECT_EQ(next.follower->path(), next.record->gotogailpath.get());
}

// --- Paths and camera -------------------------------------------------------------

TEST_F(ActionsTest, TheDriversFollowerCanBeToldNotToTravelToItsPathAndBeSwitchedOff)
{
    StartWithVehicle(5);
    Look(DriverSeat());
    // Set to true so that the later reset to false can be observed.
    car.follower->set_reverse(true);
    site.fps->SetDriverPathFollowerBool();
    EXPECT_FALSE(car.follower->moveToPath());
    // The follower is switched off and its reverse flag cleared, but the component itself remains
    // and can still be read.
    site.fps->DestroytTheSpline();
    EXPECT_FALSE(car.follower->reverse());
    EXPECT_FALSE(car.follower->enabled());
}

// The position returns to the one saved in start, but the rotation returns to identity, neither to
// the tilt set just before the scan pose nor to the quarter turn made during it.
TEST_F(ActionsTest, TheCameraGoesToTheScanPoseAndBackToWhereItStarted)
{
    StartWithVehicle(6);
    const Vector3 start = site.camera->transform()->position();
    site.camera->transform()->set_rotation(Quaternion::Euler(10.0f, 30.0f, 0.0f));
    site.fps->SetPlayerCamPosition();
    EXPECT_EQ(site.camera->transform()->position(), (Vector3{0.0f, 1.2f, 0.0f}));
    EXPECT_EQ(site.camera->transform()->localRotation(), Quaternion::identity());

    site.camera->transform()->set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    site.fps->setpositionandrotationCamera();
    EXPECT_EQ(site.camera->transform()->position(), start);
    EXPECT_EQ(site.camera->transform()->rotation(), Quaternion::identity());
}

}  // namespace
