// The hand scanner on real trigger contacts and the sniffer dog's route on
// its navigation agent, both on the simulated clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckpointSite.h"
#include "game/checkpoint/CheckWithScannerTrigger.h"
#include "game/checkpoint/DogManager.h"
#include "platform/anim/Outline.h"
#include "platform/motion/NavigationAgent.h"

using namespace engine;
using namespace checkpoint_test;

namespace {

// --- Hand scanner -------------------------------------------------------------

class ScannerTest : public CheckpointTest {
protected:
    // Builds the scene inside the Start callback. The scanner is parked at z = -10, the pistol
    // lies at z = 0 and the pocket at z = 5, so the scanner touches neither until a test moves it.
    // Without the weapon panel only the assignment to the component is left out. The panel node
    // still exists, so a test can check that it stays hidden.
    void StartWithScanner(bool withWeaponPanel = true)
    {
        Start(5, [this, withWeaponPanel] {
            scanner = Solid("HandScanner", "Untagged", {10.0f, 1.0f, -10.0f}, {0.3f, 0.3f, 0.3f});
            scanner->GetComponent<BoxCollider>()->set_isTrigger(true);
            // Kinematic, because the tests place the scanner by setting its position and no force
            // should move it in between.
            scanner->AddComponent<Rigidbody>()->set_isKinematic(true);
            auto* s = scanner->AddComponent<CheckWithScannerTrigger>();
            green = Node("GreenLamp", scanner.get());
            red = Node("RedLamp", scanner.get(), false);
            granted = Node("GrantedPanel", nullptr, false);
            weaponPanel = Node("WeaponDetected", nullptr, false);
            hint = Node("ScannerHint");
            s->greenobj = green;
            s->redobj = red;
            s->grantedPenal = granted;
            if (withWeaponPanel) s->WeaponDectedPenal = weaponPanel;
            s->instructionHandScanner = hint;
            s->SM = site.sound;
            item = Solid("Pistol", "Box", {10.0f, 1.0f, 0.0f}, {0.3f, 0.3f, 0.3f});
            outline = item->AddComponent<Outline>();
            // Starts switched off, so an enabled outline later can only come from the scanner's
            // touch.
            outline->set_enabled(false);
            pocket = Solid("Pocket", "Driver", {10.0f, 1.0f, 5.0f}, {0.3f, 0.3f, 0.3f});
        });
        // The music has to be playing before the first touch, or there would be nothing to pause
        // and later resume.
        site.music->Play();
    }
    // Jumps straight to the place, then runs three frames so that the trigger contacts are noticed
    // before the caller looks at the lamps.
    void MoveScannerTo(Vector3 at)
    {
        scanner->transform()->set_position(at);
        Frames(3);
    }
    // Red and Green each look at both lamps, so a state with both lit or both dark satisfies
    // neither.
    bool Red() const { return Shown(red) && !Shown(green); }
    bool Green() const { return Shown(green) && !Shown(red); }

    Ref<GameObject> scanner, green, red, granted, weaponPanel, hint, item, pocket;
    Ref<Outline> outline;
};

// Three passes over the same pistol show that a touch works again after the scanner has left. The
// granted and weapon panels are never closed here, so only the first pass proves that a touch
// opens them, while the lamps, the sound and the effect's stop are proved afresh in each pass.
TEST_F(ScannerTest, TurnsRedAndSoundsOnEveryTouchOfAnItemAndGreenWhenItLeaves)
{
    StartWithScanner();
    for (int pass = 0; pass < 3; ++pass) {
        MoveScannerTo({10.0f, 1.0f, 0.0f});
        EXPECT_TRUE(Red()) << "pass " << pass;
        EXPECT_TRUE(site.Sounding(kScannerSfx)) << "pass " << pass;
        EXPECT_TRUE(site.music->isPaused()) << "the music takes a break";
        EXPECT_TRUE(Shown(granted));
        EXPECT_TRUE(Shown(weaponPanel));
        EXPECT_TRUE(outline->enabled());
        EXPECT_FALSE(Shown(hint));
        EXPECT_EQ(site.instruction->text(), "You found an illegal weapon.");

        MoveScannerTo({10.0f, 1.0f, -10.0f});
        EXPECT_TRUE(Green()) << "pass " << pass;
        EXPECT_FALSE(site.sfx->isPlaying()) << "the effect stops when it leaves";
        EXPECT_TRUE(Shown(granted)) << "the panel stays";
    }
    // Counted from after the last pass, so 3.1 s is just past the 3 s break even if the last touch
    // started that break anew.
    Seconds(3.1);
    EXPECT_TRUE(site.music->isPlaying()) << "the music comes back 3 s after the last touch";
}

// The pocket has the same size and kind of body as the pistol but the tag "Driver" instead of
// "Box", so touching it must change nothing. The second move then touches the pistol with no
// weapon panel assigned: the lamps and the granted panel must still work.
TEST_F(ScannerTest, OnlyItemsCountAndTheWeaponPanelIsOptional)
{
    StartWithScanner(false);
    MoveScannerTo({10.0f, 1.0f, 5.0f});
    EXPECT_TRUE(Green());
    EXPECT_FALSE(Shown(granted));
    EXPECT_FALSE(site.music->isPaused());
    MoveScannerTo({10.0f, 1.0f, 0.0f});
    EXPECT_TRUE(Red());
    EXPECT_TRUE(Shown(granted));
    EXPECT_FALSE(Shown(weaponPanel));
}

// --- Sniffer dog ----------------------------------------------------------------

class DogTest : public CheckpointTest {
protected:
    // Sets the dog on a five-stop route with one pause per stop, matched by index. The hidden item
    // lies at (2, 0.3, 9.5), half a unit from stop 3 along z, and that stop has the long 2 s
    // pause. The criminal flag sits on the driver, not on the dog.
    void StartWithDog(bool criminal)
    {
        Start(3, [this, criminal] {
            GameObject* d = Node("Dog");
            d->transform()->set_position({8.0f, 0.0f, 8.0f});
            auto* agent = d->AddComponent<NavigationAgent>();
            agent->set_speed(4.0f);
            agent->set_acceleration(0.0f);
            agent->set_stoppingDistance(0.1f);
            // The agent leaves the rotation alone, so its steering cannot disturb the turn to the
            // bark pose.
            agent->set_updateRotation(false);
            auto* m = d->AddComponent<DogManager>();
            const std::vector<Vector3> route = {
                {6.0f, 0.0f, 9.0f}, {6.0f, 0.0f, 15.0f}, {2.0f, 0.0f, 15.0f}, {2.0f, 0.0f, 9.0f}, {8.0f, 0.0f, 4.0f}};
            for (size_t i = 0; i < route.size(); ++i) {
                GameObject* point = Node("Stop" + std::to_string(i));
                point->transform()->set_position(route[i]);
                m->waypoints.push_back(point->transform());
            }
            m->pauseTimes = {0.5f, 0.5f, 0.5f, 2.0f, 0.5f};
            m->DogAnim = BoolAnimator(d, {"Idle", "Sniff", "Walk", "Bark"});
            m->DogAnim->SetBool("Idle", true);
            GameObject* pose = Node("BarkPose");
            pose->transform()->set_localEulerAngles({0.0f, -90.0f, 0.0f});
            m->DogBarkingRotationTrans = pose;
            m->weapon = Solid("FoundItem", "Box", {2.0f, 0.3f, 9.5f}, {0.3f, 0.3f, 0.3f});
            // Hidden at first, so that the tests can tell whether the dog's find reveals it.
            m->weapon->SetActive(false);
            m->SM = site.sound;
            dog = m;
            driver = Solid("Driver", "Driver", {0.0f, 1.6f, 16.0f});
            driver->AddComponent<CheckCriminal>()->IsCriminal = criminal;
        });
        Look(driver);
        site.music->Play();
    }
    Animator& Anim() const { return *dog->DogAnim; }
    // Runs frame by frame for `seconds`, noting every waypoint the dog starts sniffing at.
    void Watch(double seconds)
    {
        const double end = engine().time().time + seconds;
        while (engine().time().time < end) {
            Frames(1);
            const bool sniffing = Anim().GetBool("Sniff");
            // Notes only the frame where sniffing begins, so a sniff of many frames counts once.
            // The previous state is a member because a sniff may span several Watch calls, as when
            // a test watches in steps of 0.1 s.
            if (sniffing && !wasSniffing) sniffs.push_back(dog->currentWaypointIndex);
            wasSniffing = sniffing;
            // Stays true once set, so a bark that is over before the test looks still counts.
            barked = barked || Anim().GetBool("Bark");
        }
    }

    Ref<DogManager> dog;
    Ref<GameObject> driver;
    std::vector<int> sniffs;
    bool wasSniffing = false;
    bool barked = false;
};

// Index 4 is reached while the dog still has its last leg to walk, which is the moment to check
// that the driver cannot be judged yet. The last stop does not appear among the sniffs.
TEST_F(DogTest, AnInnocentDriversCarIsSniffedRoundWithoutABarkAndTheRoundFinishesTheCheck)
{
    StartWithDog(false);
    EXPECT_EQ(DogManager::instance.get(), dog.get());
    dog->GoTommy();
    EXPECT_TRUE(site.fps->Clicked);
    EXPECT_TRUE(Anim().GetBool("Walk"));
    EXPECT_FALSE(Anim().GetBool("Idle"));
    while (dog->currentWaypointIndex < 4) Watch(0.1);
    EXPECT_FALSE(site.fps->DogIsCheck) << "not before the round is over";
    // The last leg from (2, 9) to (8, 4) is about 7.8 units, some 2 s at speed 4. The remaining
    // time shows that nothing more happens after the finish.
    Watch(20.0);
    EXPECT_EQ(sniffs, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(barked);
    EXPECT_EQ(dog->currentWaypointIndex, 5) << "the route is finished";
    EXPECT_LT(Vector3::Distance(dog->transform()->position(), {8.0f, 0.0f, 4.0f}), 0.2f);
    EXPECT_FALSE(Anim().GetBool("Walk"));
    EXPECT_FALSE(dog->weapon->activeSelf());
    EXPECT_TRUE(site.fps->DogIsCheck) << "the driver can be judged";
    EXPECT_EQ(site.instruction->text(), "The dog found nothing. Decide on the driver.");
    Look(driver);
    EXPECT_TRUE(Shown(site.jailButton));
    EXPECT_TRUE(Shown(site.accessButton));
}

// Follows the dog to stop 3, counts its repeated barks there, then takes the item and lets the
// route finish. The index must stay at 3 for as long as iscrime is set.
TEST_F(DogTest, ACriminalDriversCarKeepsTheDogBarkingUntilTheItemIsTaken)
{
    StartWithDog(true);
    dog->GoTommy();
    while (!Anim().GetBool("Bark")) Frames(1);
    const double firstBark = engine().time().time;
    EXPECT_EQ(dog->currentWaypointIndex, 3);
    EXPECT_TRUE(dog->iscrime);
    EXPECT_EQ(site.instruction->text(), "The dog found an illegal item. Go and check it.");
    EXPECT_TRUE(site.Sounding(kBarkSfx));
    EXPECT_TRUE(site.music->isPaused());
    EXPECT_TRUE(dog->weapon->activeSelf());
    Seconds(0.35);
    EXPECT_NEAR(Quaternion::Angle(dog->transform()->rotation(), Quaternion::Euler(0.0f, 270.0f, 0.0f)), 0.0f, 1.0f)
        << "turned to the bark pose";

    // Every cycle after the 2 s pause replays the bark and breaks the music again.
    int cycles = 1;
    // The clip's playback time grows from frame to frame, so a smaller value than in the last
    // frame means that the effect was started again. The count begins at 1 for the bark already
    // heard.
    float lastClipTime = site.sfx->time();
    while (engine().time().time < firstBark + 7.0) {
        Frames(1);
        if (site.sfx->time() < lastClipTime) {
            ++cycles;
            EXPECT_TRUE(site.Sounding(kBarkSfx));
            EXPECT_TRUE(site.music->isPaused()) << "cycle " << cycles;
            EXPECT_EQ(site.instruction->text(), "The dog found an illegal item. Go and check it.") << "written again";
        }
        // Cleared after each frame, so the text found at the next bark must have been written anew
        // and cannot be left over.
        site.instruction->set_text("");
        lastClipTime = site.sfx->time();
    }
    EXPECT_EQ(cycles, 4) << "barks at 0, about 2, 4 and 6 s";
    EXPECT_EQ(dog->currentWaypointIndex, 3) << "the dog stays at the car";
    EXPECT_FALSE(site.fps->DogIsCheck);

    // Taking the item ends the bark and lets the driver be judged at once, before the dog has
    // finished its route.
    dog->checkillegalBox();
    EXPECT_FALSE(dog->iscrime);
    EXPECT_FALSE(Anim().GetBool("Bark"));
    EXPECT_FALSE(site.sfx->isPlaying());
    EXPECT_TRUE(site.fps->DogIsCheck);
    // Enough for what can remain: at most 2 s of pause, about 2 s for the last leg and 0.5 s at
    // the last stop.
    Seconds(6.0);
    EXPECT_EQ(dog->currentWaypointIndex, 5) << "after its pause the dog walks on and finishes";
    EXPECT_FALSE(Anim().GetBool("Bark"));
    EXPECT_LT(Vector3::Distance(dog->transform()->position(), {8.0f, 0.0f, 4.0f}), 0.2f);
}

TEST_F(DogTest, ADogWhoseAgentIsRemovedDuringAPauseEndsItsRoute)
{
    StartWithDog(false);
    dog->GoTommy();
    while (!Anim().GetBool("Sniff")) Frames(1);
    // Asserted, since removing the agent tests the right thing only while the dog is still pausing
    // at its first stop.
    ASSERT_EQ(dog->currentWaypointIndex, 0);
    Object::Destroy(dog->agent.get());
    Seconds(2.0);
    EXPECT_FALSE(dog->agent);
    EXPECT_EQ(dog->currentWaypointIndex, 1) << "the pause ran out, and no new leg began";
    EXPECT_FALSE(dog->isMoving);
}

}  // namespace
