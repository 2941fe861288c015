// The box tool of the truck levels on a real camera and real colliders:
// pick a box, carry it, put it on a drop spot, where it opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckpointSite.h"
#include "game/checkpoint/AgnetPoliceManMove.h"
#include "game/checkpoint/SmoothPickAndDrop.h"
#include "platform/motion/NavigationAgent.h"
#include "platform/ui/Button.h"

using namespace engine;
using namespace checkpoint_test;

namespace {

// Seen from the player camera at (0, 1.6, 12), the box and the spot lie about 3.7 units away on
// opposite sides and the driver 5 units straight ahead. All three are within the tool's 10 unit
// ray, and one look cannot meet two of them.
const Vector3 kBoxAt{2.0f, 1.0f, 15.0f};
const Vector3 kSpotAt{-2.0f, 0.5f, 15.0f};
const Vector3 kDriverAt{0.0f, 1.6f, 17.0f};

// Puts one crate, one drop spot, a driver and a patrolling officer on the shared site and ties
// them to a single SmoothPickAndDrop. Tests steer it by turning the camera and calling Click(),
// then read the tool's public fields.
class BoxToolTest : public CheckpointTest {
protected:
    // `sharedButton`: the tool drives the controller's hand button instead of its own.
    void StartBoxLevel(int level, bool sharedButton = false)
    {
        // This callback runs after the site is built but before the first frame, so site.hand
        // exists already and the tool is fully wired when it starts.
        Start(level, [this, sharedButton] {
            // The tool's own button starts hidden, so a test that sees it shown knows the tool did
            // it. The shared hand button already carries a Button component, hence the check
            // before adding one.
            button = sharedButton ? site.hand : Ref<GameObject>(Node("PickButton", nullptr, false));
            if (!sharedButton) button->AddComponent<Button>();

            box = Solid("Crate", "Pickable", kBoxAt, {0.5f, 0.5f, 0.5f});
            // A scale other than one makes the reset visible: after the drop the test expects
            // exactly Vector3::one().
            box->transform()->set_localScale({1.2f, 1.2f, 1.2f});
            auto* body = box->AddComponent<Rigidbody>();
            body->set_useGravity(false);
            Node("CrateLid", box.get());
            inside = Solid("Weapon", "Box", kBoxAt, {0.2f, 0.2f, 0.2f}, box.get());
            // The item's collider starts off while the crate's is on. Opening the box swaps the
            // two, which the drop test checks.
            inside->GetComponent<BoxCollider>()->set_enabled(false);

            spot = Solid("DropSpot", "DropPos", kSpotAt, {0.6f, 0.1f, 0.6f});
            // The 30 degree turn lets the drop test tell a box that took over the spot's rotation
            // from one that kept its own.
            spot->transform()->set_rotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
            spot->SetActive(false);

            driver = Solid("Driver", "Driver", kDriverAt, {0.5f, 0.8f, 0.5f});
            // This number selects the weapon pointer: with 1, the tests expect pointers[1] to
            // appear after the drop and pointers[0] to stay hidden.
            driver->AddComponent<CheckCriminal>()->DriverNumberForGun = 1;

            GameObject* officer = Node("Officer");
            officer->AddComponent<NavigationAgent>();
            auto* beat = officer->AddComponent<AgnetPoliceManMove>();
            beat->waypoints = {Node("Beat0")->transform()};
            // The waypoint is far from the officer, so the path he receives at the pick is still
            // unfinished when the test asks hasPath().
            beat->waypoints[0]->set_position({30.0f, 0.0f, 0.0f});
            beat->pauseTimes = {1.0f};
            beat->PoliceAnim = BoolAnimator(officer, {"Walk"});
            officerAgent = officer->GetComponent<NavigationAgent>();

            // The hold point is a child of the camera, so a carried box turns with the view. It
            // sits 0.4 below and 0.8 in front of the eye.
            GameObject* hold = Node("HoldPoint", site.camera->gameObject());
            hold->transform()->set_localPosition({0.0f, -0.4f, 0.8f});

            auto* t = Node("BoxTool")->AddComponent<SmoothPickAndDrop>();
            t->HandButton = button;
            t->distanceray = 10.0f;
            t->targetPosition = hold->transform();
            t->droptrigger = {spot};
            highlight = Node("CrateHighlight");
            t->boxhighlighter = {highlight};
            for (int i = 0; i < 3; ++i) pointers.emplace_back(Node("Pointer" + std::to_string(i), nullptr, false));
            t->ArrowSignOnWeapon = pointers;
            t->APM = {beat};
            t->SM = site.sound;
            tool = t;
        });
        // Looking at the driver has to come before the box work, because the pointer shown at the
        // drop depends on the driver seen last.
        Look(driver);  // the driver whose weapon pointer the tool shows
        // The site builds this arrow hidden. Showing it here lets the tests tell a level that
        // hides it at the drop from one that leaves it on.
        site.arrows[3]->SetActive(true);
    }
    // Fires the listeners even while the button is hidden, unlike Press(), so tests can also click
    // when nothing is on offer.
    void Click() { button->GetComponent<Button>()->onClick.Invoke(); }
    Transform* HoldPoint() const { return tool->targetPosition.get(); }

    Ref<GameObject> button, box, inside, spot, driver, highlight;
    std::vector<Ref<GameObject>> pointers;
    Ref<NavigationAgent> officerAgent;
    Ref<SmoothPickAndDrop> tool;
};

TEST_F(BoxToolTest, PickCarryDropAndOpen)
{
    StartBoxLevel(4);
    EXPECT_EQ(SmoothPickAndDrop::instance.get(), tool.get());
    Look(box);
    ASSERT_TRUE(Shown(button));
    EXPECT_EQ(tool->tag, "Pickable");
    EXPECT_EQ(tool->currentlyHeldObject.get(), box->transform());

    // The first click switches the tool from picking to dropping: checker becomes 1, state turns
    // false, and the spot replaces the highlight.
    Click();
    EXPECT_TRUE(tool->ispick);
    EXPECT_EQ(tool->checker, 1);
    EXPECT_FALSE(tool->state) << "now looking for a drop spot";
    EXPECT_TRUE(box->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(Shown(spot));
    EXPECT_FALSE(Shown(highlight));
    EXPECT_EQ(site.instruction->text(), "Put the box down on this spot.");
    EXPECT_TRUE(officerAgent->hasPath()) << "the officers set off";
    EXPECT_TRUE(site.Sounding(kBoxSfx));

    // The click only starts the carry. The new parent is checked one frame later, and the box then
    // closes in over several frames before it snaps into place.
    Frames(1);
    EXPECT_EQ(box->transform()->parent(), HoldPoint()) << "carried at the hold point";
    const float before = Vector3::Distance(box->transform()->position(), HoldPoint()->position());
    Frames(5);
    EXPECT_LT(Vector3::Distance(box->transform()->position(), HoldPoint()->position()), before);
    Seconds(3.0);
    EXPECT_EQ(box->transform()->position(), HoldPoint()->position()) << "snapped to the hold point";
    EXPECT_TRUE(tool->ispick) << "the carry never ends by itself";

    // Straight ahead the ray meets the driver, who is no drop spot, so the button stays hidden.
    // The sky look after it covers a ray that meets nothing.
    Look(Vector3{0.0f, 1.6f, 30.0f});
    EXPECT_FALSE(Shown(button)) << "nothing to drop on here";
    LookAtSky();
    EXPECT_FALSE(Shown(button));
    Look(spot);
    EXPECT_EQ(box->transform()->position(), HoldPoint()->position()) << "the box turned with the camera";
    ASSERT_TRUE(Shown(button));
    EXPECT_EQ(tool->tag, "DropPos");
    EXPECT_EQ(tool->DropPosition.get(), spot->transform());

    Click();
    EXPECT_TRUE(tool->isDrop);
    EXPECT_EQ(tool->checker, 2);
    EXPECT_EQ(site.instruction->text(), "Open the box and check it.");
    EXPECT_FALSE(site.fps->DogIsCheck) << "the cargo level waits for the item";
    EXPECT_TRUE(Shown(site.arrows[3]));
    EXPECT_TRUE(Shown(pointers[1])) << "the driver's weapon pointer";
    EXPECT_FALSE(Shown(pointers[0]));
    EXPECT_FALSE(box->GetComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(inside->GetComponent<BoxCollider>()->enabled()) << "the box is open";
    EXPECT_EQ(box->transform()->localScale(), Vector3::one());

    Frames(1);
    EXPECT_EQ(box->transform()->parent(), nullptr);
    EXPECT_FALSE(Shown(spot)) << "the spot is taken";
    EXPECT_NEAR(Quaternion::Angle(box->transform()->localRotation(), spot->transform()->localRotation()), 0.0f, 1e-3f);
    // One frame plus 0.95 s is just past the 0.9 s drop motion, so isDrop must be false and the
    // timer t back at zero.
    Seconds(0.95);
    EXPECT_FALSE(tool->isDrop) << "the drop motion ends after 0.9 s";
    EXPECT_EQ(tool->t, 0.0f);
    EXPECT_EQ(tool->checker, 2) << "dropping stays the mode";
    EXPECT_LT(Vector3::Distance(box->transform()->position(), kSpotAt), 0.05f);
}

// Same steps as the cargo level, but at level 7 the drop itself sets DogIsCheck and hides arrow 3,
// with another instruction text.
TEST_F(BoxToolTest, InTheRainLevelPuttingTheBoxDownCompletesTheCheck)
{
    StartBoxLevel(7);
    Look(box);
    Click();
    Look(spot);
    Click();
    EXPECT_TRUE(site.fps->DogIsCheck);
    EXPECT_FALSE(Shown(site.arrows[3]));
    EXPECT_EQ(site.instruction->text(),
              "Open the box and look inside. If you find an illegal item, take it and refuse the truck.");
    EXPECT_TRUE(Shown(pointers[1]));
}

TEST_F(BoxToolTest, InPickModeADropSpotIsRememberedWithoutOfferingTheButton)
{
    StartBoxLevel(4);
    // The spot normally appears only after a pick. Showing it by hand puts a drop target in front
    // of a tool that is still in pick mode.
    spot->SetActive(true);
    Look(spot);
    EXPECT_FALSE(Shown(button));
    EXPECT_EQ(tool->DropPosition.get(), spot->transform());
    EXPECT_EQ(tool->tag, "");
}

// Only the driver has been looked at so far, so the tool has no box to take. The sound plays and
// checker reads 3, while spot, highlight, officer and instruction stay untouched.
TEST_F(BoxToolTest, AClickBeforeAnythingIsRecognisedOnlyPlaysTheEffect)
{
    StartBoxLevel(4);
    Click();
    EXPECT_TRUE(site.Sounding(kBoxSfx));
    EXPECT_FALSE(tool->ispick);
    EXPECT_FALSE(tool->isDrop);
    EXPECT_EQ(tool->checker, 3);
    EXPECT_TRUE(tool->state);
    EXPECT_FALSE(Shown(spot));
    EXPECT_TRUE(Shown(highlight));
    EXPECT_FALSE(officerAgent->hasPath());
    EXPECT_NE(site.instruction->text(), "Put the box down on this spot.");
}

TEST_F(BoxToolTest, TheLastRecognisedBoxStaysTheTargetOfALaterClick)
{
    StartBoxLevel(4);
    Look(box);
    LookAtSky();
    EXPECT_TRUE(Shown(button)) << "nothing in sight keeps the button as it was";
    // This look meets the driver instead of the box, yet currentlyHeldObject still points to the
    // crate, so the click picks it.
    Look(Vector3{0.0f, 1.6f, 30.0f});
    Click();
    EXPECT_TRUE(tool->ispick) << "the click picks the box seen before";
    EXPECT_EQ(tool->currentlyHeldObject.get(), box->transform());
}

TEST_F(BoxToolTest, TheToolsRaySeesOnlyItsLayers)
{
    StartBoxLevel(4);
    box->layer = 8;
    // First every layer but 8, then layer 8 alone. The camera does not move in between, so the
    // mask alone explains the change of tag.
    tool->interactableLayer = LayerMask(~(1 << 8));
    Look(box);
    EXPECT_NE(tool->tag, "Pickable");
    tool->interactableLayer = LayerMask(1 << 8);
    Frames(1);
    EXPECT_EQ(tool->tag, "Pickable");
}

TEST_F(BoxToolTest, SharingTheHandButtonTakesItOverFromTheController)
{
    StartBoxLevel(4, true);
    Look(site.lever);
    EXPECT_EQ(site.fps->currentTag, "handButton");
    Look(box);
    ASSERT_EQ(site.fps->currentTag, "handButton") << "the controller still holds the lever as its target";
    ASSERT_TRUE(Press(site.hand));
    EXPECT_TRUE(tool->ispick) << "the press runs the box tool";
    // Switching the lever would hide arrow 1, so an arrow still shown proves the controller's
    // action did not run.
    EXPECT_TRUE(Shown(site.arrows[1])) << "and not the controller: the lever was not switched";
    // The lever opens the entry barrier after about 2 s, so waiting 2.5 s would reveal a delayed
    // switch. The single listener shows the tool replaced the controller's handler instead of
    // adding to it.
    Seconds(2.5);
    EXPECT_TRUE(site.entryBarrier->GetBool("Idle"));
    EXPECT_EQ(site.hand->GetComponent<Button>()->onClick.listenerCount(), 1);
}

TEST_F(BoxToolTest, ItsButtonDoesNothingOnceTheToolIsGone)
{
    StartBoxLevel(4);
    Look(box);
    ASSERT_EQ(tool->tag, "Pickable");
    Object::Destroy(tool->gameObject());
    // The destroyed object is gone after this frame and the Ref tests false. Clearing the
    // instruction next makes any text written by a late click show up.
    Frames(1);
    ASSERT_FALSE(tool);
    site.instruction->set_text("");
    Click();
    EXPECT_EQ(site.instruction->text(), "");
    EXPECT_FALSE(box->GetComponent<Rigidbody>()->isKinematic());
}

}  // namespace
