/*
 * Checks the on-screen stick and look pad from the scripted press to the input axes they feed, and
 * at last to a player walking by them. Tests script pointer or touch events by frame number, run
 * frames, and read the raw axes as game code would. A control takes a press that begins inside its
 * area and keeps it until release or until it is disabled. The stick reports how far it is
 * deflected for as long as it is held, while the pad reports only the motion within a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/camera/Camera.h"
#include "platform/camera/FirstPersonController.h"
#include "platform/camera/TouchLookPad.h"
#include "platform/camera/TouchStick.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A 1280 x 720 screen: the stick takes the lower left (0..512 x 0..432) and
// reaches full deflection 72 pixels from where the press lands; the look pad
// takes the right part from x = 512.
class TouchControlsTest : public testing_support::EngineTest {
protected:
    TouchControlsTest()
    {
        engine().GetSystem<DeviceSystem>().SetScreenSize(1280, 720);
        GameObject* layer = GameObject::Create("Controls");
        stick = layer->AddComponent<TouchStick>();
        pad = layer->AddComponent<TouchLookPad>();
    }
    ScriptedInput& script() { return *engine().GetSystem<InputSystem>().scripted(); }
    // Reads through Input instead of asking the controls, so a check covers the whole path from
    // the event to the axis.
    Vector2 axes(const char* x, const char* y) { return {Input::GetAxisRaw(x), Input::GetAxisRaw(y)}; }
    Vector2 move() { return axes("Horizontal", "Vertical"); }
    Vector2 look() { return axes("Mouse X", "Mouse Y"); }

    TouchStick* stick = nullptr;
    TouchLookPad* pad = nullptr;
};

void ExpectNear(Vector2 a, Vector2 b, const std::string& what)
{
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

// Compares rectangles as two vectors, by the overload above: the position first and then the size.
void ExpectNear(Rect a, Rect b, const std::string& what)
{
    ExpectNear(a.position(), b.position(), what);
    ExpectNear(a.size(), b.size(), what);
}

TEST_F(TouchControlsTest, AreasAreScreenFractions)
{
    ExpectNear(stick->screenRect(), {0, 0, 512, 432}, "stick");
    ExpectNear(pad->screenRect(), {512, 0, 768, 720}, "pad");
    engine().GetSystem<DeviceSystem>().SetScreenSize(1080, 2400);
    // The areas follow a new screen size without further calls: 0.4 * 1080 = 432 wide and 0.6 *
    // 2400 = 1440 high.
    ExpectNear(stick->screenRect(), {0, 0, 432, 1440}, "stick on a phone held upright");
}

struct StickCase {
    const char* name;
    Vector2 drag;  // from the press point, in pixels
    Vector2 value;
};

// Plays each drag over four frames: press, drag, hold and release.
class StickDrag : public TouchControlsTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(StickDrag, DeflectionFeedsTheMoveAxesWithAPointer)
{
    const auto& c = GetParam();
    const Vector2 press{200, 150};
    // The press lands inside the stick's area and becomes its centre, so the first frame reads (0,
    // 0) wherever the finger is put down.
    script().At(0).PointerMove(press).PointerDown(0, press);
    script().At(1).PointerMove(press + c.drag);
    script().At(3).PointerUp(0);
    Frames(1);
    EXPECT_TRUE(stick->pressed());
    ExpectNear(move(), {0, 0}, "at the press");
    Frames(1);
    ExpectNear(move(), c.value, "dragged");
    ExpectNear(stick->value(), c.value, "stick value");
    // No event is scripted for this frame; the deflection has to last without new motion.
    Frames(1);
    ExpectNear(move(), c.value, "held still");
    Frames(1);
    EXPECT_FALSE(stick->pressed());
    ExpectNear(move(), {0, 0}, "released");
}

// The value is the drag divided by 72 pixels: 36 gives 0.5, and (-18, 36) gives (-0.25, 0.5).
// Anything longer than 1 is brought back to length 1, so (72, 72) becomes 0.7071 on each axis. The
// last drag ends at y = 550, above the area's top at 432, and still counts because the press began
// inside.
INSTANTIATE_TEST_SUITE_P(
    Drags, StickDrag,
    ::testing::Values(StickCase{"HalfRight", {36, 0}, {0.5f, 0}}, StickCase{"FullBack", {0, -72}, {0, -1}},
                      StickCase{"BeyondTheRangeClamps", {144, 0}, {1, 0}},
                      StickCase{"DiagonalStaysOnTheUnitCircle", {72, 72}, {0.707107f, 0.707107f}},
                      StickCase{"SmallForwardLeft", {-18, 36}, {-0.25f, 0.5f}},
                      StickCase{"WanderingOutsideTheAreaKeepsControl", {0, 400}, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchControlsTest, APressOutsideTheAreaIsNotTaken)
{
    script().At(0).PointerMove({200, 600}).PointerDown(0, Vector2{200, 600});  // above the stick
    // Only the place where a press begins decides who takes it; moving into the area later does
    // not count.
    script().At(1).PointerMove({200, 300});  // dragged into it
    Frames(2);
    EXPECT_FALSE(stick->pressed());
    ExpectNear(move(), {0, 0}, "not taken");
}

TEST_F(TouchControlsTest, StickAndPadTakeOneFingerEach)
{
    // Finger 0 lands in the stick's area and finger 1 in the pad's, so each control has to follow
    // its own finger by its id.
    script().At(0).Touch(0, TouchPhase::Began, Vector2{100, 100}).Touch(1, TouchPhase::Began, Vector2{900, 400});
    script().At(1).Touch(0, TouchPhase::Moved, Vector2{100, 172}).Touch(1, TouchPhase::Moved, Vector2{950, 380});
    script().At(3).Touch(1, TouchPhase::Ended);
    Frames(2);
    ExpectNear(move(), {0, 1}, "stick finger");
    // The pad's finger moved by (50, -20) pixels, which at 0.1 per pixel gives (5, -2).
    ExpectNear(look(), {5, -2}, "pad finger");
    // Neither finger moves in this frame: the stick keeps its deflection, while the pad falls back
    // to 0.
    Frames(1);
    ExpectNear(move(), {0, 1}, "stick held");
    ExpectNear(look(), {0, 0}, "pad finger resting");
    Frames(1);
    // Lifting the pad's finger must not release the stick, which is held by the other one.
    EXPECT_TRUE(stick->pressed());
    EXPECT_FALSE(pad->pressed());
}

TEST_F(TouchControlsTest, PadFeedsLookFromDragMotionOnly)
{
    pad->sensitivity = 0.2f;
    script().At(0).PointerMove({700, 300});
    script().At(1).PointerMove({760, 330});  // hovering: no look
    script().At(2).PointerDown(0);
    script().At(3).PointerMove({800, 320});
    script().At(4).PointerMove({790, 320}).PointerUp(0);
    script().At(5).PointerMove({900, 320});
    std::vector<Vector2> seen;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        seen.push_back(look());
    }
    // At 0.2 per pixel, frame 3 moves (40, -10) pixels and gives (8, -2). Frame 4 moves -10 pixels
    // and gives -2 although the button is released in the same frame. Moves before the press and
    // after the release give nothing.
    std::vector<Vector2> expected{{0, 0}, {0, 0}, {0, 0}, {8, -2}, {-2, 0}, {0, 0}};
    for (size_t i = 0; i < seen.size(); ++i) ExpectNear(seen[i], expected[i], "frame " + std::to_string(i));
}

TEST_F(TouchControlsTest, DisabledControlsLetKeysAndPointerThrough)
{
    script().At(0).PointerMove({700, 300}).KeyDown(KeyCode::LeftArrow);
    script().At(1).PointerMove({720, 300});
    Frames(2);
    // A stick nobody holds does not overwrite the move axes with zeros, so the arrow key still
    // reads as a full -1.
    ExpectNear(move(), {-1, 0}, "keys count next to an idle stick");
    ExpectNear(look(), {0, 0}, "an idle pad silences hovering");
    stick->set_enabled(false);
    pad->set_enabled(false);
    script().Next().PointerMove({750, 300});
    Frames(1);
    ExpectNear(move(), {-1, 0}, "keys alone");
    // With the pad disabled, plain pointer motion reaches the look axes again: 30 pixels at 0.1
    // are 3.
    ExpectNear(look(), {3, 0}, "pointer motion is back");
}

TEST_F(TouchControlsTest, DisablingAHeldStickLetsGo)
{
    script().At(0).PointerMove({100, 100}).PointerDown(0, Vector2{100, 100});
    script().At(1).PointerMove({136, 100});
    Frames(2);
    ExpectNear(move(), {0.5f, 0}, "held");
    // Disabling drops the press at once, without waiting for a frame.
    stick->set_enabled(false);
    EXPECT_FALSE(stick->pressed());
    stick->set_enabled(true);
    // The pointer has been down all along and is inside the area, but the enabled stick waits for
    // a new press to begin.
    script().Next().PointerMove({172, 100});
    Frames(1);
    ExpectNear(move(), {0, 0}, "a press from before is not taken again");
}

TEST_F(TouchControlsTest, ThePlayerWalksAndTurnsThroughTheControls)
{
    GameObject* body = GameObject::Create("Player");
    GameObject::Create("Eye", body->transform())->AddComponent<Camera>();
    auto* player = body->AddComponent<FirstPersonController>();
    player->walkSpeed = 3.0f;
    // One axis unit turns the body by one degree, which keeps the swipe below easy to work out.
    player->lookSensitivity = 1.0f;

    // Push the stick fully forward for one second.
    script().At(0).PointerMove({150, 150}).PointerDown(0, Vector2{150, 150});
    // 100 pixels are beyond the 72 for full deflection, so the axis reads exactly 1.
    script().At(1).PointerMove({150, 250});
    script().At(61).PointerUp(0);
    // Frame 0 only presses and frame 61 releases, so the stick is deflected in frames 1 to 60.
    // That is one second at 60 frames a second, or 3 units at walkSpeed 3.
    Frames(62);
    EXPECT_NEAR(body->transform()->position().z, 3.0f, 1e-3f);
    EXPECT_NEAR(body->transform()->position().x, 0.0f, 1e-4f);

    // Swipe right across the pad: 300 pixels at 0.1 per pixel, 1 degree each.
    script().PointerDrag({700, 360}, {1000, 360}, 10);
    // Two frames more than the ten steps of the drag, so that its last motion has been taken in
    // before the check.
    Frames(12);
    EXPECT_NEAR(body->transform()->eulerAngles().y, 30.0f, 1e-3f);
    EXPECT_NEAR(body->transform()->position().z, 3.0f, 1e-3f);  // looking does not walk
}

}  // namespace
