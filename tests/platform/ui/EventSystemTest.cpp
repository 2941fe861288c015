/*
 * Drives scripted mouse and touch input through the UI event system and checks which object is
 * hit, hovered, pressed or clicked. A test lays out canvases with images or buttons, queues input
 * for the coming frames and then runs them; handlers bump counters or append to a log that is
 * compared afterwards. Input has to be queued before the frames that are to read it. The later
 * fixtures ask for the hit at a point directly and compare the event system's answer with a
 * separate TopmostUnder search, first over a crowded layout and then after edits to the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITest.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UICollect.h"

using namespace engine;

namespace {

// Position, then size: the spot covers x from 100 up to 300 and y from 100 up to 150. Tests that
// stack two controls give both this same rectangle, so that only the rules for order and blocking
// can tell them apart.
constexpr Rect kSpot{100, 100, 200, 50};
constexpr Vector2 kInside{150, 120};
constexpr Vector2 kOutside{500, 400};

class EventSystemTest : public ui_test::UITest {};

TEST_F(EventSystemTest, ClickInsideRaisesOnClickOutsideDoesNot)
{
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton("Button", canvas->transform(), kSpot, &clicks);

    Click(kOutside);
    EXPECT_EQ(0, clicks);
    Click(kInside);
    EXPECT_EQ(1, clicks);
    // The edges: the left and bottom edges belong to the button, the right and top do not.
    Click({100, 100});
    Click({300, 120});
    Click({150, 150});
    EXPECT_EQ(2, clicks);
}

// The two buttons share one rectangle and the one made later lies on top. While locked it still
// takes the hit, so the click ends there with both counters at 0; once unlocked it gets the click
// itself.
TEST_F(EventSystemTest, NonInteractableButtonBlocksTheOneBeneathWithoutActing)
{
    Canvas* canvas = MakeCanvas("Canvas");
    int under = 0, over = 0;
    MakeButton("Under", canvas->transform(), kSpot, &under);
    Button* top = MakeButton("Over", canvas->transform(), kSpot, &over);
    top->set_interactable(false);

    Click(kInside);
    EXPECT_EQ(0, under);
    EXPECT_EQ(0, over);

    top->set_interactable(true);
    Click(kInside);
    EXPECT_EQ(0, under);
    EXPECT_EQ(1, over);
}

TEST_F(EventSystemTest, InactiveOrDisabledButtonsLetThePointerDecide)
{
    Canvas* canvas = MakeCanvas("Canvas");
    int under = 0, over = 0;
    MakeButton("Under", canvas->transform(), kSpot, &under);
    Button* top = MakeButton("Over", canvas->transform(), kSpot, &over);

    // A disabled button component takes no click; its image still covers the one beneath.
    top->set_enabled(false);
    Click(kInside);
    EXPECT_EQ(0, under);
    EXPECT_EQ(0, over);

    // An inactive object is not there at all.
    top->set_enabled(true);
    top->gameObject()->SetActive(false);
    Click(kInside);
    EXPECT_EQ(1, under);
    EXPECT_EQ(0, over);
}

// One setting of two nested groups and the clicks it should give. Expected counts of 0 and 0 mean
// that the click was swallowed by the upper button, while 0 and 1 mean that it went through to the
// button on the lower canvas.
struct GroupCase {
    const char* name;
    bool outerInteractable, outerBlocks, innerInteractable, innerBlocks, innerIgnoresParents;
    int expectedOver, expectedUnder;
};

class CanvasGroupRoutingTest : public ui_test::UITest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(CanvasGroupRoutingTest, GroupsDecideWhoGetsTheClick)
{
    const GroupCase& c = GetParam();
    int under = 0, over = 0;
    Canvas* low = MakeCanvas("Low", 0);
    MakeButton("Under", low->transform(), kSpot, &under);

    // The higher sorting order puts "Over" in front of "Under", so a click can reach "Under" only
    // when the groups let it through.
    Canvas* high = MakeCanvas("High", 1);
    GameObject* outer = GameObject::Create("Outer", high->transform());
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    GameObject* inner = GameObject::Create("Inner", outer->transform());
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    MakeButton("Over", inner->transform(), kSpot, &over);

    outerGroup->set_interactable(c.outerInteractable);
    outerGroup->set_blocksRaycasts(c.outerBlocks);
    innerGroup->set_interactable(c.innerInteractable);
    innerGroup->set_blocksRaycasts(c.innerBlocks);
    innerGroup->set_ignoreParentGroups(c.innerIgnoresParents);

    Click(kInside);
    EXPECT_EQ(c.expectedOver, over);
    EXPECT_EQ(c.expectedUnder, under);
}

// The flags of both groups are combined unless the inner one ignores its parents; then its own
// flags alone count, as "ignoringStillHonoursItself" shows with 0 and 0. Letting through wins over
// locking: in "transparentAndLocked" the outer group does not block, so the lower button gets the
// click although the inner group is locked. The case names become part of the test names, so they
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Nesting, CanvasGroupRoutingTest,
    ::testing::Values(GroupCase{"allOpen", true, true, true, true, false, 1, 0},
                      GroupCase{"outerNotInteractable", false, true, true, true, false, 0, 0},
                      GroupCase{"innerNotInteractable", true, true, false, true, false, 0, 0},
                      GroupCase{"outerTransparent", true, false, true, true, false, 0, 1},
                      GroupCase{"innerTransparent", true, true, true, false, false, 0, 1},
                      GroupCase{"transparentAndLocked", true, false, false, true, false, 0, 1},
                      GroupCase{"innerIgnoresLockedOuter", false, true, true, true, true, 1, 0},
                      GroupCase{"innerIgnoresTransparentOuter", true, false, true, true, true, 1, 0},
                      GroupCase{"ignoringStillHonoursItself", true, true, false, true, true, 0, 0}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

// The first canvas starts at order 5 against 1 and wins although it was made first. Lowered to 0
// it loses, and raised to 1 it ties and still loses, so its counter stays at 1 while the other
// goes from 0 to 2.
TEST_F(EventSystemTest, HigherCanvasSortingOrderIsOnTop)
{
    int first = 0, second = 0;
    Canvas* a = MakeCanvas("A", 5);
    MakeButton("First", a->transform(), kSpot, &first);
    Canvas* b = MakeCanvas("B", 1);
    MakeButton("Second", b->transform(), kSpot, &second);

    Click(kInside);
    EXPECT_EQ(1, first);
    EXPECT_EQ(0, second);

    a->set_sortingOrder(0);
    Click(kInside);
    EXPECT_EQ(1, first);
    EXPECT_EQ(1, second);

    // Equal orders: the canvas made later draws last and is on top.
    a->set_sortingOrder(1);
    Click(kInside);
    EXPECT_EQ(2, second);
}

TEST_F(EventSystemTest, LaterSiblingIsOnTopWithinACanvas)
{
    Canvas* canvas = MakeCanvas("Canvas");
    int first = 0, second = 0;
    Button* firstButton = MakeButton("First", canvas->transform(), kSpot, &first);
    MakeButton("Second", canvas->transform(), kSpot, &second);
    Click(kInside);
    EXPECT_EQ(0, first);
    EXPECT_EQ(1, second);

    // Moving the first button to the end of its siblings makes it draw last, which reverses the
    // result without any change to sorting orders.
    firstButton->transform()->SetAsLastSibling();
    Click(kInside);
    EXPECT_EQ(1, first);
    EXPECT_EQ(1, second);
}

TEST_F(EventSystemTest, DisabledCanvasTakesNoClicks)
{
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton("Button", canvas->transform(), kSpot, &clicks);
    canvas->set_enabled(false);
    Click(kInside);
    EXPECT_EQ(0, clicks);
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, PressOnOneReleaseOnAnotherClicksNeither)
{
    Canvas* canvas = MakeCanvas("Canvas");
    int a = 0, b = 0;
    MakeButton("A", canvas->transform(), {100, 100, 100, 50}, &a);
    MakeButton("B", canvas->transform(), {300, 100, 100, 50}, &b);

    input().Next().PointerDown(0, Vector2{150, 120});
    // Next() fills the coming frame and At(1) the one after it, so both frames must run before the
    // release has been seen.
    input().At(1).PointerUp(0, Vector2{350, 120});
    Frames(2);
    EXPECT_EQ(0, a);
    EXPECT_EQ(0, b);

    // Leaving the button and coming back before the release still clicks it.
    input().Next().PointerDown(0, Vector2{150, 120});
    input().At(1).PointerMove({350, 120});
    input().At(2).PointerUp(0, Vector2{160, 125});
    Frames(3);
    EXPECT_EQ(1, a);
    EXPECT_EQ(0, b);
}

TEST_F(EventSystemTest, PressAndReleaseInOneFrameIsAClick)
{
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton("Button", canvas->transform(), kSpot, &clicks);
    // Both events fall into a single frame, so a comparison of the button's state between frames
    // would show no change. The click must come from the events themselves.
    input().Next().PointerDown(0, kInside).PointerUp(0, kInside);
    Frames(1);
    EXPECT_EQ(1, clicks);
}

TEST_F(EventSystemTest, AMouseActingAsATouchStillClicksOnce)
{
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton("Button", canvas->transform(), kSpot, &clicks);
    // With this switch on, the same click could reach the UI both as a mouse and as a touch. The
    // counter must show 1 and not 2, and no touch may be left over once the frames have run.
    engine().GetSystem<InputSystem>().set_mouseActsAsTouch(true);
    input().Click(kInside);
    Frames(3);
    EXPECT_EQ(1, clicks);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(EventSystemTest, OnlyTheFirstMouseButtonClicks)
{
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton("Button", canvas->transform(), kSpot, &clicks);
    input().Click(kInside, 0, 1);
    Frames(2);
    EXPECT_EQ(0, clicks);
}

TEST_F(EventSystemTest, ALabelOnAButtonPassesTheClickUp)
{
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* button = MakeButton("Button", canvas->transform(), kSpot, &clicks);
    // Anchors at the two corners with a zero size delta stretch the label over the whole button.
    // The text is then what lies under the pointer, and as it handles no click itself, the click
    // goes up to the button that is its parent.
    RectTransform* label = RectTransform::Create("Label", button->transform());
    label->set_anchorMin({0, 0});
    label->set_anchorMax({1, 1});
    label->set_sizeDelta({0, 0});
    label->gameObject()->AddComponent<Text>()->set_text("Play");

    Click(kInside);
    EXPECT_EQ(1, clicks);
}

TEST_F(EventSystemTest, ClicksWorkWhileGameTimeIsStopped)
{
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton("Button", canvas->transform(), kSpot, &clicks);
    // At time scale 0 game time stands still, but presses and releases are still handled frame by
    // frame.
    Time::set_timeScale(0.0f);
    Click(kInside);
    EXPECT_EQ(1, clicks);
}

TEST_F(EventSystemTest, TouchesClickAndEachFingerIsItsOwnPointer)
{
    Canvas* canvas = MakeCanvas("Canvas");
    int a = 0, b = 0;
    MakeButton("A", canvas->transform(), {100, 100, 100, 50}, &a);
    MakeButton("B", canvas->transform(), {300, 100, 100, 50}, &b);

    // Finger 2 lifts a frame before finger 1, so the releases come in the opposite order to the
    // finger ids. Each finger has to remember its own pressed button for both to be clicked; with
    // one shared press, a release could end the wrong one.
    input().Next().Touch(1, TouchPhase::Began, Vector2{150, 120}).Touch(2, TouchPhase::Began, Vector2{350, 120});
    input().At(1).Touch(2, TouchPhase::Ended);
    input().At(2).Touch(1, TouchPhase::Ended);
    Frames(4);
    EXPECT_EQ(1, a);
    EXPECT_EQ(1, b);

    // A cancelled touch is no click.
    input().Next().Touch(3, TouchPhase::Began, Vector2{150, 120});
    input().At(1).Touch(3, TouchPhase::Canceled);
    Frames(3);
    EXPECT_EQ(1, a);
}

// A bare image with an event trigger stands in for a control that is held down. All its handlers
// append to one log, so the tests check the order of events as well as their number. The pad sits
// below a group object, which lets a test lock or open it without touching the pad.
class HoldControlTest : public ui_test::UITest {
protected:
    HoldControlTest()
    {
        Canvas* canvas = MakeCanvas("Canvas");
        groupObject = GameObject::Create("Hud", canvas->transform());
        group = groupObject->AddComponent<CanvasGroup>();
        Image* pad = MakeImage("Pad", groupObject->transform(), kSpot);
        trigger = pad->gameObject()->AddComponent<EventTrigger>();
        trigger->pointerDown.AddListener([this](const PointerEventData&) { log.push_back("down"); });
        trigger->pointerUp.AddListener([this](const PointerEventData&) { log.push_back("up"); });
        trigger->pointerClick.AddListener([this](const PointerEventData&) { log.push_back("click"); });
        trigger->pointerEnter.AddListener([this](const PointerEventData&) { log.push_back("enter"); });
        trigger->pointerExit.AddListener([this](const PointerEventData&) { log.push_back("exit"); });
    }
    GameObject* groupObject = nullptr;
    CanvasGroup* group = nullptr;
    EventTrigger* trigger = nullptr;
    std::vector<std::string> log;
};

TEST_F(HoldControlTest, DownAndUpFrameAHold)
{
    input().Next().PointerDown(0, kInside);
    Frames(1);
    EXPECT_EQ((std::vector<std::string>{"enter", "down"}), log);
    // Five more frames with the button held must add nothing: down is reported once, not once per
    // frame.
    Frames(5);
    EXPECT_EQ(2u, log.size());
    input().Next().PointerUp(0, kInside);
    Frames(1);
    EXPECT_EQ((std::vector<std::string>{"enter", "down", "up", "click"}), log);
}

// The up event goes to the object that took the press, wherever the pointer is by then. The exit
// comes first, because the pointer has moved off in the same frame, and there is no click since
// the release was not over the pad.
TEST_F(HoldControlTest, ReleaseElsewhereStillEndsTheHold)
{
    input().Next().PointerDown(0, kInside);
    input().At(1).PointerUp(0, kOutside);
    Frames(2);
    EXPECT_EQ((std::vector<std::string>{"enter", "down", "exit", "up"}), log);
}

TEST_F(HoldControlTest, ReleaseAfterTheHudLockedStillEndsTheHold)
{
    input().Next().PointerDown(0, kInside);
    Frames(1);
    // With both flags off the pad can no longer be hit, although the pointer has not moved. The
    // next frame therefore reports an exit, and the up must still arrive or the hold would never
    // end; the click is dropped.
    group->set_interactable(false);
    group->set_blocksRaycasts(false);
    input().Next().PointerUp(0, kInside);
    Frames(1);
    EXPECT_EQ((std::vector<std::string>{"enter", "down", "exit", "up"}), log);

    // Locked: a new press neither reaches the pad nor counts as over the UI.
    log.clear();
    input().Next().PointerDown(0, kInside);
    Frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
}

// The group still blocks raycasts, so the pad is hit and entered, but it gets neither down nor
// click. The up is delivered all the same, so a handler for it must cope with an up that had no
// down before it.
TEST_F(HoldControlTest, NonInteractableGroupSwallowsThePress)
{
    group->set_interactable(false);
    input().Click(kInside);
    Frames(2);
    EXPECT_EQ((std::vector<std::string>{"enter", "up"}), log);
}

TEST_F(HoldControlTest, EnterAndExitFollowTheMouseAcrossChildren)
{
    // The rectangle is relative to the pad, so the knob covers 110 to 130 on both axes. The first
    // move, to (120, 120), is on the knob, the second, to (150, 140), is on the pad alone, and the
    // third leaves both. Entering goes from the parent to the child.
    Image* knob = MakeImage("Knob", trigger->transform(), {10, 10, 20, 20});
    auto* knobTrigger = knob->gameObject()->AddComponent<EventTrigger>();
    knobTrigger->pointerEnter.AddListener([this](const PointerEventData&) { log.push_back("knob enter"); });
    knobTrigger->pointerExit.AddListener([this](const PointerEventData&) { log.push_back("knob exit"); });

    input().Next().PointerMove({120, 120});
    input().At(1).PointerMove({150, 140});
    input().At(2).PointerMove(kOutside);
    Frames(3);
    // Moving from the knob to its parent leaves the knob only; the parent was entered once.
    EXPECT_EQ((std::vector<std::string>{"enter", "knob enter", "knob exit", "exit"}), log);
}

TEST_F(HoldControlTest, AMouseThatNeverReportedItselfIsOverNothing)
{
    // A pad where an absent mouse's position would read.
    Image* corner = MakeImage("Corner", groupObject->transform(), {0, 0, 50, 50});
    auto* cornerTrigger = corner->gameObject()->AddComponent<EventTrigger>();
    cornerTrigger->pointerEnter.AddListener([this](const PointerEventData&) { log.push_back("corner enter"); });
    cornerTrigger->pointerDown.AddListener([this](const PointerEventData&) { log.push_back("corner down"); });

    Frames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());

    // A press without a move still reports the mouse, where it stands.
    input().Next().PointerDown(0);
    Frames(1);
    EXPECT_EQ((std::vector<std::string>{"corner enter", "corner down"}), log);
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
}

// Being over the UI depends on whether a graphic takes the hit, not on whether one is drawn there.
// The "Glass" image is let through by its group and the "Decoration" image is no raycast target,
// so both probes inside them must report false, just like the one over empty space.
TEST_F(EventSystemTest, PointerOverUiIsReportedForGameplay)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Button", canvas->transform(), kSpot, nullptr);
    Image* glass = MakeImage("Glass", canvas->transform(), {400, 100, 100, 100});
    glass->gameObject()->AddComponent<CanvasGroup>()->set_blocksRaycasts(false);
    Image* label = MakeImage("Decoration", canvas->transform(), {600, 100, 100, 100});
    label->set_raycastTarget(false);

    struct Probe {
        Vector2 at;
        bool over;
    };
    for (const Probe& p : {Probe{kInside, true}, Probe{kOutside, false}, Probe{{450, 150}, false}, Probe{{650, 150}, false}}) {
        input().Next().PointerMove(p.at);
        Frames(1);
        EXPECT_EQ(p.over, EventSystem::current().IsPointerOverGameObject()) << p.at.x << "," << p.at.y;
        // With no finger down, the form without an id must agree with the one that asks for the
        // mouse.
        EXPECT_EQ(p.over, EventSystem::current().IsPointerOverGameObject(PointerEventData::kMousePointer));
    }

    // A locked control still covers the game.
    button->set_interactable(false);
    input().Next().PointerMove(kInside);
    Frames(1);
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());

    // Touches count by finger.
    input().Next().PointerMove(kOutside).Touch(4, TouchPhase::Began, kInside);
    Frames(1);
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject(4));
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(5));
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, RaycastListsEverythingUnderThePointTopmostFirst)
{
    Canvas* low = MakeCanvas("Low", 0);
    Image* back = MakeImage("Back", low->transform(), {0, 0, 800, 600});
    Canvas* high = MakeCanvas("High", 2);
    Image* front = MakeImage("Front", high->transform(), kSpot);
    // Both images cover the point. The one on the canvas with order 2 comes first, and a hit
    // carries its object, graphic and canvas.
    auto hits = EventSystem::current().RaycastAll(kInside);
    ASSERT_EQ(2u, hits.size());
    EXPECT_EQ(front->gameObject(), hits[0].gameObject);
    EXPECT_EQ(high, hits[0].canvas);
    EXPECT_EQ(back, hits[1].graphic);
}

// Every rule that decides what lies on top at once: sorting order, a nested
// canvas sorting on its own, hierarchy order, a mask, a group letting the
// pointer through with a child group ignoring it, a later canvas of the same
// order, an inactive canvas, a disabled graphic and one that is no raycast
// target, and objects carrying two graphics or two groups, where the order on
// the object decides.
class TopmostUnderTest : public ui_test::UITest {
protected:
    // The order of these calls is part of the test: among siblings the one made later lies on top,
    // so moving a line can change the expected names in the table below.
    TopmostUnderTest()
    {
        Canvas* base = MakeCanvas("Base", 0);
        // The popup is the first child of the base canvas, so by hierarchy alone the floor would
        // cover it. Sorting on its own with order 5 lifts it above, which is why (700, 500)
        // expects "PopupPanel".
        Canvas* popup = MakeRect("Popup", base->transform(), {600, 400, 200, 200})->gameObject()->AddComponent<Canvas>();
        popup->set_overrideSorting(true);
        popup->set_sortingOrder(5);
        MakeImage("PopupPanel", popup->transform(), {0, 0, 200, 200});
        MakeImage("Floor", base->transform(), {0, 0, 800, 600});
        Image* left = MakeImage("Left", base->transform(), {0, 0, 400, 600});
        MakeImage("LeftChild", left->transform(), {50, 50, 100, 100});
        // The window spans x 400 to 600 and y 0 to 200, and its child is twice as large each way.
        // The mask cuts off the rest: (450, 50) hits "Spill", while (650, 50), inside the child
        // but outside the window, falls to "Floor".
        Image* window = MakeImage("Window", base->transform(), {400, 0, 200, 200});
        window->gameObject()->AddComponent<Mask>();
        MakeImage("Spill", window->transform(), {0, 0, 400, 400});
        // This layer starts at y 300 and lets the pointer through, so (20, 500) reaches "Left" and
        // (500, 450) reaches "Floor". "Solid" ignores the parent group and covers x 100 to 200 and
        // y 400 to 500, so (150, 450) hits it.
        RectTransform* ghosts = MakeRect("Ghosts", base->transform(), {0, 300, 800, 300});
        ghosts->gameObject()->AddComponent<CanvasGroup>()->set_blocksRaycasts(false);
        MakeImage("Ghost", ghosts->transform(), {0, 0, 800, 300});
        Image* solid = MakeImage("Solid", ghosts->transform(), {100, 100, 100, 100});
        solid->gameObject()->AddComponent<CanvasGroup>()->set_ignoreParentGroups(true);
        MakeImage("Off", base->transform(), {700, 0, 100, 100})->set_enabled(false);
        MakeImage("Glass", base->transform(), {0, 0, 100, 100})->set_raycastTarget(false);
        // The second image added to the object is no raycast target, but the first still is, so
        // the object is hit at (260, 160).
        MakeImage("Pair", base->transform(), {250, 150, 50, 50})
            ->gameObject()
            ->AddComponent<Image>()
            ->set_raycastTarget(false);
        // The same two groups in opposite order: the one added last decides. Here it ignores the
        // others and blocks, so "Regrouped" is hit at (310, 160). On "Ungrouped" the last one lets
        // the pointer through, so (260, 210) falls to "Left".
        GameObject* blocking = MakeImage("Regrouped", base->transform(), {300, 150, 50, 50})->gameObject();
        blocking->AddComponent<CanvasGroup>()->set_blocksRaycasts(false);
        blocking->AddComponent<CanvasGroup>()->set_ignoreParentGroups(true);
        GameObject* passing = MakeImage("Ungrouped", base->transform(), {250, 200, 50, 50})->gameObject();
        passing->AddComponent<CanvasGroup>()->set_ignoreParentGroups(true);
        passing->AddComponent<CanvasGroup>()->set_blocksRaycasts(false);
        MakeImage("Tied", MakeCanvas("SameOrderLater", 0)->transform(), {350, 250, 40, 40});
        // Order 3 would put this panel above everything but the popup over the whole area, so a
        // search that forgot to skip inactive canvases would fail most of the table.
        Canvas* hidden = MakeCanvas("Hidden", 3);
        MakeImage("HiddenPanel", hidden->transform(), {0, 0, 800, 600});
        hidden->gameObject()->SetActive(false);
    }
};

TEST_F(TopmostUnderTest, IsTheFirstOfEverythingUnderThePoint)
{
    struct Case {
        Vector2 point;
        const char* top;
    };
    const Case cases[] = {
        {{10, 10}, "Left"},        {{60, 60}, "LeftChild"},  {{450, 50}, "Spill"},   {{650, 50}, "Floor"},
        {{750, 50}, "Floor"},      {{150, 450}, "Solid"},    {{500, 450}, "Floor"},  {{700, 500}, "PopupPanel"},
        {{20, 500}, "Left"},       {{900, 700}, nullptr},    {{260, 160}, "Pair"},   {{310, 160}, "Regrouped"},
        {{260, 210}, "Left"},      {{360, 260}, "Tied"},
    };
    for (const Case& c : cases) {
        GameObject* top = EventSystem::current().RaycastTop(c.point);
        // A missing object is turned into a text on both sides, so that a null name is never
        // compared or printed.
        EXPECT_EQ(c.top ? c.top : "(nothing)", top ? top->name : "(nothing)") << c.point.x << "," << c.point.y;
    }
    // A grid of 33 by 25 points, up to (805, 605), so the last column and row lie past the 800 by
    // 600 layout and also test the empty result. At each point the single search must agree with
    // the first entry of the full list, in graphic and in canvas.
    for (float x = 5; x < 820; x += 25)
        for (float y = 5; y < 620; y += 25) {
            auto all = EventSystem::current().RaycastAll({x, y});
            const UIPointerHit hit = TopmostUnder({x, y});
            EXPECT_EQ(all.empty() ? nullptr : all.front().graphic, hit.graphic) << x << "," << y;
            EXPECT_EQ(all.empty() ? nullptr : all.front().canvas, hit.canvas) << x << "," << y;
        }
}

// The event system keeps its last hit while nothing it read changed: each
// edit that moves what lies under a still pointer must show at once, as an
// uncached search sees it.
class HoverChangeTest : public ui_test::UITest {
public:
    // The members are public because the edits in the table are plain functions outside the class.
    // The front image sits in a panel of its own, so an edit can also work through its parent.
    HoverChangeTest()
    {
        canvas = MakeCanvas("Canvas", 0);
        back = MakeImage("Back", canvas->transform(), {0, 0, 800, 600});
        panel = MakeRect("Panel", canvas->transform(), {0, 0, 800, 600});
        front = MakeImage("Front", panel->transform(), kSpot);
        Frames(1);
    }

    static Image* AddImage(const std::string& name, Transform* parent, Rect r) { return MakeImage(name, parent, r); }
    static RectTransform* AddRect(const std::string& name, Transform* parent, Rect r)
    {
        return MakeRect(name, parent, r);
    }
    // A new root canvas of its own order with one image over the spot.
    static Canvas* AddCanvas(const std::string& name, int order, const std::string& image)
    {
        Canvas* c = AddRect(name, nullptr, {0, 0, 800, 600})->gameObject()->AddComponent<Canvas>();
        c->set_sortingOrder(order);
        AddImage(image, c->transform(), kSpot);
        return c;
    }

    Canvas* canvas = nullptr;
    Image* back = nullptr;
    RectTransform* panel = nullptr;
    Image* front = nullptr;
};

struct HoverChange {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // scene through their argument.
    void (*edit)(HoverChangeTest&);
    bool framePasses;  // the edit takes effect when the frame ends (a destroy)
    const char* top;
};

class HoverChanges : public HoverChangeTest, public ::testing::WithParamInterface<HoverChange> {};

TEST_P(HoverChanges, ShowUnderAStillPointerAtOnce)
{
    // This first query also gives the event system a hit to keep. Without it the edit would come
    // before any search, and a stale answer could not show up.
    ASSERT_EQ("Front", EventSystem::current().RaycastTop(kInside)->name);
    GetParam().edit(*this);
    if (GetParam().framePasses) Frames(1);
    GameObject* top = EventSystem::current().RaycastTop(kInside);
    const UIPointerHit fresh = TopmostUnder(kInside);
    EXPECT_EQ(GetParam().top, top ? top->name : "(nothing)");
    // The name above checks the result against the table; this checks it against a fresh search,
    // by object. A kept hit that outlived the edit would differ here.
    EXPECT_EQ(fresh.graphic ? fresh.graphic->gameObject() : nullptr, top);
}

using T = HoverChangeTest;

// Each row changes one thing that the hit depends on. For example, "parent_moved" shifts the panel
// up by 300, so the front image covers y 400 to 450 and the still pointer at y 120 finds the back
// image. Only "destroyed" needs a frame to pass; the others must show in the very next query. A
// new kind of state that affects hits should get a row of its own.
INSTANTIATE_TEST_SUITE_P(
    Edits, HoverChanges,
    ::testing::Values(
        HoverChange{"rect_moved", [](T& t) { t.front->rectTransform()->set_anchoredPosition({500, 500}); }, false,
                    "Back"},
        HoverChange{"position_moved", [](T& t) { t.front->transform()->set_localPosition({400, 0, 0}); }, false,
                    "Back"},
        HoverChange{"parent_moved", [](T& t) { t.panel->set_anchoredPosition({0, 300}); }, false, "Back"},
        HoverChange{"scaled_away", [](T& t) { t.front->transform()->set_localScale({0, 0, 1}); }, false, "Back"},
        HoverChange{"deactivated", [](T& t) { t.front->gameObject()->SetActive(false); }, false, "Back"},
        HoverChange{"parent_deactivated", [](T& t) { t.panel->gameObject()->SetActive(false); }, false, "Back"},
        HoverChange{"disabled", [](T& t) { t.front->set_enabled(false); }, false, "Back"},
        HoverChange{"no_raycast_target", [](T& t) { t.front->set_raycastTarget(false); }, false, "Back"},
        HoverChange{"group_lets_through",
                    [](T& t) { t.panel->gameObject()->AddComponent<CanvasGroup>()->set_blocksRaycasts(false); }, false,
                    "Back"},
        HoverChange{"destroyed", [](T& t) { Object::Destroy(t.front->gameObject()); }, true, "Back"},
        HoverChange{"covered_by_a_new_image", [](T& t) { T::AddImage("Cover", t.canvas->transform(), kSpot); }, false,
                    "Cover"},
        HoverChange{"behind_raised_to_the_top", [](T& t) { t.back->transform()->SetAsLastSibling(); }, false, "Back"},
        HoverChange{"moved_under_a_hidden_parent",
                    [](T& t) {
                        RectTransform* hidden = T::AddRect("Hidden", t.canvas->transform(), {0, 0, 800, 600});
                        hidden->gameObject()->SetActive(false);
                        // The hidden parent has the same rectangle as the old one and the local
                        // values are kept, so the image stays in place. Only the inactive parent
                        // takes it out of the search.
                        t.front->transform()->SetParent(hidden->transform(), false);
                    },
                    false, "Back"},
        HoverChange{"behind_moved_in_front", [](T& t) { t.back->transform()->SetParent(t.panel->transform(), false); },
                    false, "Back"},
        HoverChange{"a_higher_canvas_appears", [](T&) { T::AddCanvas("Top", 4, "Overlay"); }, false, "Overlay"},
        HoverChange{"a_lower_canvas_raised", [](T&) { T::AddCanvas("Low", -1, "Raised")->set_sortingOrder(1); },
                    false, "Raised"}),
    [](const ::testing::TestParamInfo<HoverChange>& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, ButtonDestroyedWhileHeldIsNotClicked)
{
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* button = MakeButton("Button", canvas->transform(), kSpot, &clicks);
    input().Next().PointerDown(0, kInside);
    Frames(1);
    Object::Destroy(button->gameObject());
    // The destroy takes effect as this frame ends, so the release finds the pressed button gone.
    // The event system must then drop the press and not call into the destroyed object.
    Frames(1);
    input().Next().PointerUp(0, kInside);
    Frames(1);
    EXPECT_EQ(0, clicks);
}

// The state colour goes into the graphic's tint, apart from its own colour, so the colour set here
// must read back unchanged after all the state changes.
TEST_F(EventSystemTest, ButtonTintsItsGraphicWithoutChangingItsColour)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Button", canvas->transform(), kSpot, nullptr);
    Graphic* image = button->targetGraphic();
    ASSERT_NE(nullptr, image);
    image->set_color({0.2f, 0.4f, 0.6f, 1.0f});
    ColorBlock colors = button->colors();

    input().Next().PointerDown(0, kInside);
    Frames(1);
    EXPECT_EQ(Selectable::SelectionState::Pressed, button->currentSelectionState());
    EXPECT_EQ(colors.pressedColor, image->tint());

    input().Next().PointerUp(0, kInside);
    // Moving away after the release takes the hover out of the picture. What remains is the
    // selection left by the click, so the selected colour is expected and not the normal one.
    input().At(1).PointerMove(kOutside);
    Frames(2);
    EXPECT_EQ(colors.selectedColor, image->tint());

    button->set_interactable(false);
    EXPECT_EQ(Selectable::SelectionState::Disabled, button->currentSelectionState());
    EXPECT_EQ(colors.disabledColor, image->tint());
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1.0f), image->color());

    // A canvas group that locks the button shows it disabled too.
    button->set_interactable(true);
    canvas->gameObject()->AddComponent<CanvasGroup>()->set_interactable(false);
    // The button's own flag was checked above with no frame in between; a lock that comes from a
    // group is checked after one frame has run.
    Frames(1);
    EXPECT_EQ(colors.disabledColor, image->tint());
}

}  // namespace
