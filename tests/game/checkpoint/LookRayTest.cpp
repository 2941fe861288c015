// The inspector's look ray: a real main camera turned towards real colliders,
// and the buttons the controller offers for what it sees.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CheckpointSite.h"
#include "game/checkpoint/ButtonInfo.h"
#include "game/checkpoint/DataPanelManager.h"
#include "platform/ui/Button.h"

using namespace engine;
using namespace checkpoint_test;

namespace {

// The eye is at height 1.6 and z 12, so this is four metres straight ahead. A one-metre box here
// has its front face 3.5 m away.
const Vector3 kAhead{0.0f, 1.6f, 16.0f};

class LookRayTest : public CheckpointTest {
protected:
    // Something with `tag` straight ahead of the inspector, in a level.
    void StartLookingAt(int level, const std::string& tag)
    {
        Start(level, [this, tag] { target = Solid("Target", tag, kAhead); });
        Look(target);
    }

    Ref<GameObject> target;
};

// --- Tags that offer the hand button ------------------------------------

struct TagCase {
    const char* tag;
    // A pointer to a member lets one test body check different fields: a car door goes to cardoor,
    // a box to illegalObj and the other four tags to currentobj.
    Ref<GameObject> FPS::*remembered;  // the field that takes the looked-at object
};

class HandTagTest : public LookRayTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(HandTagTest, OffersTheHandButtonAndRemembersTheObject)
{
    StartLookingAt(5, GetParam().tag);
    EXPECT_TRUE(Shown(site.hand));
    EXPECT_EQ(site.fps->currentTag, GetParam().tag);
    EXPECT_EQ((site.fps.get()->*GetParam().remembered).get(), target.get());
}

INSTANTIATE_TEST_SUITE_P(Tags, HandTagTest,
                         ::testing::Values(TagCase{"handButton", &FPS::currentobj}, TagCase{"Attandance", &FPS::currentobj},
                                           TagCase{"Criminal", &FPS::currentobj}, TagCase{"Computer", &FPS::currentobj},
                                           TagCase{"CarDoor", &FPS::cardoor}, TagCase{"Box", &FPS::illegalObj}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(LookRayTest, TheRayStopsAtTheFirstColliderAndIgnoresTheIgnoreRaycastLayer)
{
    Start(5, [this] {
        GameObject* glass = Solid("Glass", "Untagged", {0.0f, 1.6f, 14.0f}, {2.0f, 2.0f, 0.1f});
        glass->layer = GameObject::IgnoreRaycastLayer;
        target = Solid("Door", "CarDoor", kAhead);
        Solid("Behind", "Computer", {0.0f, 1.6f, 18.0f});
    });
    Look(target);
    EXPECT_EQ(site.fps->currentTag, "CarDoor");
    EXPECT_EQ(site.fps->cardoor.get(), target.get());
}

TEST_F(LookRayTest, NothingBeyondTheRayLengthIsSeen)
{
    Start(5, [this] {
        target = Solid("Lever far away", "handButton", kAhead);
        // Shortens the ray to 2 m, while the target's front face is 3.5 m off. The hand is
        // switched on before the look, so finding it hidden proves that the look hid it.
        site.fps->maxDistance = 2.0f;
    });
    site.hand->SetActive(true);
    Look(target);
    EXPECT_FALSE(Shown(site.hand));
    EXPECT_EQ(site.fps->currentTag, "");
}

// --- Sky and unrecognised tags ------------------------------------------

TEST_F(LookRayTest, EmptySkyHidesOnlyTheHandButton)
{
    // In this level an untagged wall hides all six of these buttons, as OtherTagTest shows. With
    // nothing hit, five of them keep their state, so a miss and an unrecognised tag are different
    // cases.
    Start(3);
    for (const auto& button : {site.hand, site.dogButton, site.scannerButton, site.recordsButton, site.jailButton,
                               site.accessButton})
        button->SetActive(true);
    LookAtSky();
    EXPECT_FALSE(Shown(site.hand));
    for (const auto& button :
         {site.dogButton, site.scannerButton, site.recordsButton, site.jailButton, site.accessButton})
        EXPECT_TRUE(Shown(button)) << button->name;
}

class OtherTagTest : public LookRayTest, public ::testing::WithParamInterface<int> {};

TEST_P(OtherTagTest, HidesTheToolButtonsAndTheVerdictButtonsOnlyInTheSearchLevels)
{
    const int level = GetParam();
    Start(level, [this] { target = Solid("Wall", "Untagged", kAhead); });
    for (const auto& button : {site.hand, site.dogButton, site.scannerButton, site.recordsButton, site.jailButton,
                               site.accessButton, site.verdictPanel})
        button->SetActive(true);
    Look(target);
    for (const auto& button : {site.hand, site.dogButton, site.scannerButton, site.recordsButton})
        EXPECT_FALSE(Shown(button)) << button->name;
    // In levels 3, 4 and 7 a plain wall takes the jail and access buttons away. Level 6 is not
    // among them, although a checked driver brings up the same two buttons there.
    const bool searchLevel = level == 3 || level == 4 || level == 7;
    EXPECT_EQ(Shown(site.jailButton), !searchLevel);
    EXPECT_EQ(Shown(site.accessButton), !searchLevel);
    EXPECT_TRUE(Shown(site.verdictPanel)) << "the panel itself is never hidden by the look ray";
}

INSTANTIATE_TEST_SUITE_P(Levels, OtherTagTest, ::testing::Values(2, 3, 4, 5, 6, 7, 8));

// --- The driver, level by level -----------------------------------------

enum Ui { Hand, Records, Dog, Jail, Access, Panel, Book };
// Indexed by the enum above, and DriverRowTest::Ui lists the objects in the same order. A new
// entry needs the same position in all three, or a row would check the wrong object.
const char* const kUiNames[] = {"hand", "records", "dog", "jail", "access", "panel", "book"};

struct DriverCase {
    int level;
    bool checked;  // DogIsCheck
    bool dogSent;  // Clicked
    // Holds just what the look must set. An object that is not listed has to keep its starting
    // state, so an empty map says that the look changes none of the seven.
    std::map<Ui, bool> changes;
    bool judged = false;  // the driver has had his verdict
};

// Googletest needs a unique name for each row. Without the last suffix a judged row would clash
// with the unjudged one: Level2Checked and Level2CheckedJudged.
std::string Name(const DriverCase& c)
{
    return "Level" + std::to_string(c.level) + (c.checked ? "Checked" : "Unchecked") + (c.dogSent ? "DogSent" : "") +
           (c.judged ? "Judged" : "");
}

class DriverRowTest : public LookRayTest, public ::testing::WithParamInterface<DriverCase> {
protected:
    std::vector<Ref<GameObject>> Ui() const
    {
        return {site.hand, site.recordsButton, site.dogButton, site.jailButton, site.accessButton, site.verdictPanel, site.book};
    }
    // Looks at the driver with every HUD object first set to `startShown`.
    void LookFrom(bool startShown)
    {
        const DriverCase& c = GetParam();
        Start(c.level, [this] {
            target = Solid("Driver", "Driver", kAhead);
            target->AddComponent<CheckCriminal>();
        });
        site.fps->DogIsCheck = c.checked;
        site.fps->Clicked = c.dogSent;
        // The first look makes him the controller's driver before GoToJail gives the verdict. This
        // comes before the objects are set to startShown, so what it changed on screen is
        // overwritten and the second look alone is measured.
        if (c.judged) {
            Look(target);
            site.fps->GoToJail(false);
        }
        for (const auto& object : Ui()) object->SetActive(startShown);
        Look(target);
        const auto ui = Ui();
        for (size_t i = 0; i < ui.size(); ++i) {
            // Inside this class Ui names the method, so the type has to be written as enum Ui. The
            // index doubles as the enum value.
            auto change = c.changes.find(static_cast<enum Ui>(i));
            const bool expected = change == c.changes.end() ? startShown : change->second;
            EXPECT_EQ(Shown(ui[i]), expected) << kUiNames[i] << " starting " << (startShown ? "shown" : "hidden");
        }
        EXPECT_EQ(site.fps->currentTag, "Driver");
        EXPECT_EQ(site.fps->driver.get(), target.get());
    }
};

// Starting hidden reveals what the look switches on, starting shown what it switches off. An
// object that the look should leave alone has to keep its state in both runs.
TEST_P(DriverRowTest, FromEverythingHidden) { LookFrom(false); }
TEST_P(DriverRowTest, FromEverythingShown) { LookFrom(true); }

// Once DogIsCheck is set, levels 3, 4, 6 and 7 offer the verdict buttons, while 5 and 8 offer the
// hand either way. Levels 0 and 9 change nothing on screen but still remember the driver. After a
// verdict the hiding still happens, such as the records in level 2, but the panel and verdict
// buttons are no longer brought up.
INSTANTIATE_TEST_SUITE_P(
    Levels, DriverRowTest,
    ::testing::Values(DriverCase{2, false, false, {{Records, true}}},
                      DriverCase{2, true, false, {{Records, false}, {Panel, true}}},
                      DriverCase{3, false, false, {{Dog, true}}}, DriverCase{3, false, true, {}},
                      DriverCase{3, true, true, {{Jail, true}, {Access, true}}},
                      DriverCase{4, false, false, {{Hand, true}}},
                      DriverCase{4, true, false, {{Jail, true}, {Access, true}, {Panel, true}, {Book, false}}},
                      DriverCase{5, false, false, {{Hand, true}}}, DriverCase{5, true, false, {{Hand, true}}},
                      DriverCase{6, false, false, {{Hand, true}}},
                      DriverCase{6, true, false, {{Jail, true}, {Access, true}, {Panel, true}, {Book, false}}},
                      DriverCase{7, false, false, {{Hand, true}}},
                      DriverCase{7, true, false, {{Jail, true}, {Access, true}, {Panel, true}, {Book, false}}},
                      DriverCase{8, false, false, {{Hand, true}}}, DriverCase{8, true, false, {{Hand, true}}},
                      DriverCase{9, false, false, {}}, DriverCase{9, true, false, {}}, DriverCase{0, false, false, {}},
                      // A driver who had his verdict is offered no second one.
                      DriverCase{2, true, false, {{Records, false}}, true}, DriverCase{3, true, true, {}, true},
                      DriverCase{4, true, false, {{Book, false}}, true}, DriverCase{5, true, false, {{Hand, true}}, true},
                      DriverCase{6, true, false, {{Book, false}}, true}, DriverCase{7, true, false, {{Book, false}}, true}),
    [](const auto& info) { return Name(info.param); });

TEST_F(LookRayTest, InTheBodyScannerLevelLookingAtTheDriverOffersTheHandWhateverWasLookedAtBefore)
{
    Start(8, [this] {
        target = Solid("Driver", "Driver", kAhead);
        target->AddComponent<CheckCriminal>();
    });
    LookAtSky();
    ASSERT_FALSE(Shown(site.hand));
    Look(target);
    ASSERT_TRUE(Shown(site.hand)) << "the driver can be addressed straight away";
    ASSERT_TRUE(Press(site.hand));
    EXPECT_EQ(site.instruction->text(), "Check the driver with the body scanner.") << "the press runs the level's driver action";
    EXPECT_FALSE(Shown(site.arrows[1]));
}

TEST_F(LookRayTest, ADriverCopiesItsRecordAndRefillsTheRecordsPanelEveryFrame)
{
    Ref<GameObject> innocent;
    Ref<WaypointPath> jail, onward;
    Ref<Text> owner;
    Ref<DataPanelManager> panel;
    Start(2, [&] {
        jail = Route("JailPath", {{0, 0, 0}, {10, 0, 0}});
        onward = Route("OnwardPath", {{0, 0, 0}, {0, 0, 10}});
        target = Solid("Criminal driver", "Driver", kAhead);
        auto* record = target->AddComponent<CheckCriminal>();
        record->IsCriminal = true;
        record->gotogailpath = jail.get();
        record->gototruepath = onward.get();
        record->DriverDataNumber = 1;
        // Three metres to the side, about 37 degrees off, so it is not met while the look is on
        // the first driver. It is given no paths, so the null check below shows that the first
        // driver's jail path does not linger.
        innocent = Solid("Innocent driver", "Driver", {3.0f, 1.6f, 16.0f});
        innocent->AddComponent<CheckCriminal>()->DriverDataNumber = 0;

        auto* records = Node("Records")->AddComponent<DataPanelManager>();
        // The panel reaches the label in steps: OwnerBtn is a button, the ButtonInfo on the same
        // object points to the Text, and the record's Ownertxt ends up there. DriverDataNumber
        // picks the record, so 1 means the second entry of PD.
        GameObject* ownerButton = Node("OwnerBtn");
        ownerButton->AddComponent<Button>();
        auto* info = ownerButton->AddComponent<ButtonInfo>();
        owner = Node("OwnerLabel", ownerButton)->AddComponent<Text>();
        info->Value = owner.get();
        records->OriginalButtuns.OwnerBtn = ownerButton->GetComponent<Button>();
        PlayerData first, second;
        first.Ownertxt = "Ada Moss";
        second.Ownertxt = "Bo Kern";
        records->PD = {first, second};
        panel = records;
    });

    Look(target);
    EXPECT_TRUE(site.fps->ischeckDriver);
    EXPECT_EQ(site.fps->gotojailpath.get(), jail.get());
    EXPECT_EQ(site.fps->path.get(), onward.get());
    EXPECT_EQ(panel->PDIndex, 1);
    EXPECT_EQ(owner->text(), "Bo Kern");

    // Overwriting the label makes a refill visible. If the record were copied just once, when the
    // look arrived, this text would still be there a frame later.
    owner->set_text("scribbled over");
    Frames(1);
    EXPECT_EQ(owner->text(), "Bo Kern") << "refilled while the driver is looked at";

    Look(innocent);
    EXPECT_FALSE(site.fps->ischeckDriver);
    EXPECT_EQ(site.fps->gotojailpath.get(), nullptr);
    EXPECT_EQ(panel->PDIndex, 0);
    EXPECT_EQ(owner->text(), "Ada Moss");

    LookAtSky();
    owner->set_text("scribbled over");
    Frames(1);
    EXPECT_EQ(owner->text(), "scribbled over") << "not refilled once the driver is out of sight";
    EXPECT_EQ(site.fps->driver.get(), innocent.get()) << "the last driver looked at stays the driver";
}

// --- A near miss ---------------------------------------------------------
// A one-metre box sixteen metres ahead of the eye spans about 3.6 degrees;
// the look is turned off its centre sideways by `aside` metres.

const Vector3 kFar{0.0f, 1.6f, 28.0f};

struct NearMissCase {
    const char* name;
    // The box reaches 0.5 m from its centre. At 0.45 m the centre ray still hits it; at 0.8 and
    // 1.3 m the look misses by about 0.3 and 0.8 m and the rings find it; at 2.0 m the gap of 1.5
    // m is too wide.
    float aside;
    bool counts;
};

class NearMissTest : public LookRayTest, public ::testing::WithParamInterface<NearMissCase> {};

TEST_P(NearMissTest, AThingJustOffTheCentreCountsAndOneFurtherOffDoesNot)
{
    Start(5, [this] { target = Solid("Terminal", "Attandance", kFar); });
    Look(kFar + Vector3{GetParam().aside, 0.0f, 0.0f});
    EXPECT_EQ(Shown(site.hand), GetParam().counts);
    EXPECT_EQ(site.fps->lookTarget.get(), GetParam().counts ? target.get() : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Offsets, NearMissTest,
                         ::testing::Values(NearMissCase{"OnTheEdge", 0.45f, true}, NearMissCase{"InnerRing", 0.8f, true},
                                           NearMissCase{"OuterRing", 1.3f, true}, NearMissCase{"WellOff", 2.0f, false},
                                           NearMissCase{"WellOffTheOtherSide", -2.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookRayTest, TheThingAtTheCentreBeatsOneNearIt)
{
    Ref<GameObject> beside;
    Start(5, [&] {
        target = Solid("Computer", "Computer", kFar);
        // The door spans 0.6 to 1.6 m to the side, within reach of the assist, yet a look at 0
        // must take the computer that the centre ray hits. A look at 1.8 m passes 0.2 m beside the
        // door and 1.3 m beside the computer, and takes the door.
        beside = Solid("Door", "CarDoor", kFar + Vector3{1.1f, 0.0f, 0.0f});
    });
    Look(target);
    EXPECT_EQ(site.fps->currentTag, "Computer");
    EXPECT_EQ(site.fps->lookTarget.get(), target.get());
    Look(kFar + Vector3{1.8f, 0.0f, 0.0f});
    EXPECT_EQ(site.fps->currentTag, "CarDoor") << "off the computer, onto the door's edge";
    EXPECT_EQ(site.fps->lookTarget.get(), beside.get());
}

TEST_F(LookRayTest, TheAssistDoesNotReachThroughAWall)
{
    Start(5, [this] {
        // The wall is 8 m ahead and reaches 4 m to each side, so it covers the centre ray and the
        // rings. An offset of 0.8 m counts in NearMissTest, which leaves the wall as the cause of
        // the null target.
        Solid("Wall", "Untagged", {0.0f, 1.6f, 20.0f}, {8.0f, 8.0f, 0.2f});
        target = Solid("Terminal", "Attandance", kFar);
    });
    site.hand->SetActive(true);
    Look(kFar + Vector3{0.8f, 0.0f, 0.0f});
    EXPECT_FALSE(Shown(site.hand));
    EXPECT_EQ(site.fps->lookTarget.get(), nullptr);
}

TEST_F(LookRayTest, WhatTheHandWouldActOnIsForgottenWhenTheLookLeavesIt)
{
    StartLookingAt(5, "handButton");
    ASSERT_EQ(site.fps->lookTarget.get(), target.get());
    // Unlike driver, which keeps the last one looked at, lookTarget is cleared when the look finds
    // nothing. Otherwise the hand could act on something out of sight.
    LookAtSky();
    EXPECT_EQ(site.fps->lookTarget.get(), nullptr);
}

// --- A still look ---------------------------------------------------------
// The look holds still on the terminal, seen at first by the inner ring
// (kFar, 0.8 m aside), while the scene changes round it: the next frame sees
// the scene as it now stands.

struct StillLookCase {
    const char* name;
    void (*change)(GameObject& terminal, GameObject& wall);
    bool seen;  // whether the terminal is still what the look acts on
};

// Googletest finds this by argument-dependent lookup. Without it the parameter would be printed as
// raw bytes, pointers included, which tell the reader nothing.
void PrintTo(const StillLookCase& c, std::ostream* os) { *os << c.name; }

class StillLookTest : public LookRayTest, public ::testing::WithParamInterface<StillLookCase> {};

TEST_P(StillLookTest, TheNextFrameSeesTheChange)
{
    Ref<GameObject> wall;
    Start(5, [&] {
        target = Solid("Terminal", "Attandance", kFar);
        wall = Solid("Wall", "Untagged", {30.0f, 1.6f, 20.0f}, {8.0f, 8.0f, 0.2f});
    });
    Look(kFar + Vector3{0.8f, 0.0f, 0.0f});
    ASSERT_EQ(site.fps->lookTarget.get(), target.get());
    GetParam().change(*target, *wall);
    // Look is not called again, so the camera keeps its direction and the new result comes from
    // the changed scene. A controller that cast its rays again just when the camera turned would
    // fail here.
    Frames(1);
    EXPECT_EQ(site.fps->lookTarget.get(), GetParam().seen ? target.get() : nullptr);
    EXPECT_EQ(Shown(site.hand), GetParam().seen);
}

// The first and third rows are controls: with nothing changed, or the wall moved to where it
// blocks nothing, the terminal has to stay the target. A controller that dropped it whenever
// something moved would fail them.
INSTANTIATE_TEST_SUITE_P(
    Changes, StillLookTest,
    ::testing::Values(
        StillLookCase{"Nothing", [](GameObject&, GameObject&) {}, true},
        StillLookCase{"AWallMovesInBetween",
                      [](GameObject&, GameObject& wall) { wall.transform()->set_position({0.0f, 1.6f, 20.0f}); }, false},
        StillLookCase{"TheWallMovesElsewhere",
                      [](GameObject&, GameObject& wall) { wall.transform()->set_position({-30.0f, 1.6f, 20.0f}); }, true},
        StillLookCase{"TheTerminalMovesAway",
                      [](GameObject& terminal, GameObject&) { terminal.transform()->Translate({6.0f, 0.0f, 0.0f}); },
                      false},
        StillLookCase{"TheTerminalLosesItsTag", [](GameObject& terminal, GameObject&) { terminal.tag = "Untagged"; },
                      false},
        StillLookCase{"TheTerminalIsHidden", [](GameObject& terminal, GameObject&) { terminal.SetActive(false); }, false},
        StillLookCase{"TheTerminalLeavesTheRaysLayers",
                      [](GameObject& terminal, GameObject&) { terminal.layer = GameObject::IgnoreRaycastLayer; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookRayTest, AStillLookFindsAThingThatComesIntoView)
{
    Start(5, [this] { target = Solid("Terminal", "Attandance", kFar + Vector3{0.0f, 20.0f, 0.0f}); });
    Look(kFar);
    ASSERT_EQ(site.fps->lookTarget.get(), nullptr);
    // The near edge of the box is now 0.7 m to the side, so the centre ray still misses it. The
    // assist too has to notice new things while the camera is still.
    target->transform()->set_position(kFar + Vector3{1.2f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(site.fps->lookTarget.get(), target.get()) << "met by the outer ring";
}

// --- Rain -----------------------------------------------------------------

class RainTest : public LookRayTest, public ::testing::WithParamInterface<int> {};

TEST_P(RainTest, RainsOnlyInTheOutdoorSearchLevels)
{
    const int level = GetParam();
    Start(level);
    // Level 8 is rainy as well, although OtherTagTest does not count it as a search level. The
    // object and its system are checked separately, since one can be shown while the other is not
    // playing.
    const bool rainy = level == 3 || level == 4 || level == 7 || level == 8;
    EXPECT_EQ(Shown(site.rain), rainy);
    EXPECT_EQ(site.rainSystem->isPlaying(), rainy);
}

INSTANTIATE_TEST_SUITE_P(Levels, RainTest, ::testing::Range(0, 10));

}  // namespace
