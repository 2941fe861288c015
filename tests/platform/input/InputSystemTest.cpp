/*
 * Feeds scripted key, pointer, text and touch events into the input system and checks what the
 * static Input queries report frame by frame. A test queues events for coming frames through
 * script(), advances the engine with Frames, then reads Input, so queueing has to come before the
 * frame that should show the event. Frame numbers given to At count from the next frame to run,
 * not from the start of the test. The axis tests build on this by checking how held keys, pointer
 * motion and fed values combine into one number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class InputTest : public testing_support::EngineTest {
protected:
    InputSystem& input() { return engine().GetSystem<InputSystem>(); }
    // Dereferences the scripted backend, so it may only be used while that backend is in place;
    // after another one is set, scripted() gives null.
    ScriptedInput& script() { return *input().scripted(); }
    // Collects everything logged from here on except plain Log messages. Tests that count messages
    // have to call it before the action that should report.
    void CaptureLog()
    {
        engine().log().AddListener([this](const std::string& text, LogType type) {
            if (type != LogType::Log) captured.push_back(text);
        });
    }
    // What `read` gives after each of the next `frames` frames.
    template <class Read>
    auto EachFrame(int frames, Read read)
    {
        // The element type follows from what the callable returns, so the same helper gives lists
        // of flags, strings or whole touch lists.
        std::vector<decltype(read())> seen;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            seen.push_back(read());
        }
        return seen;
    }

    std::vector<std::string> captured;
};

// ---- keys ------------------------------------------------------------------

struct KeyFrame {
    // An empty list queues nothing for that frame. The frame still runs and is still checked.
    std::vector<bool> events;  // true = down, false = up, in order
    // Expected answers once the frame has run. More than one can be true at once: a fresh press is
    // both held and down.
    bool held, down, up;
};
struct KeyCase {
    const char* name;
    std::vector<KeyFrame> frames;
};

class KeyEdges : public InputTest, public ::testing::WithParamInterface<KeyCase> {};

// Queues the events of all frames first and only then plays them, so the index in the row is the
// frame number. W is the only key used, which is why anyKey and anyKeyDown must agree with it and
// S must stay released.
TEST_P(KeyEdges, EdgesLastOneFrameAndHeldFollowsThem)
{
    const auto& c = GetParam();
    for (size_t i = 0; i < c.frames.size(); ++i)
        for (bool down : c.frames[i].events) {
            if (down)
                script().At(static_cast<int>(i)).KeyDown(KeyCode::W);
            else
                script().At(static_cast<int>(i)).KeyUp(KeyCode::W);
        }
    for (size_t i = 0; i < c.frames.size(); ++i) {
        Frames(1);
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(Input::GetKey(KeyCode::W), c.frames[i].held);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::W), c.frames[i].down);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::W), c.frames[i].up);
        EXPECT_EQ(Input::anyKey(), c.frames[i].held);
        EXPECT_EQ(Input::anyKeyDown(), c.frames[i].down);
        EXPECT_FALSE(Input::GetKey(KeyCode::S));
    }
}

// The order of events within a frame matters. A press and release in one frame reports held, down
// and up together and is gone in the next, while a release followed by a press also reports all
// three but stays held. A second press without a release in between gives no new edge.
INSTANTIATE_TEST_SUITE_P(
    Scripted, KeyEdges,
    ::testing::Values(
        KeyCase{"PressHoldRelease",
                {{{true}, true, true, false}, {{}, true, false, false}, {{}, true, false, false},
                 {{false}, false, false, true}, {{}, false, false, false}}},
        // A tap inside one frame is still seen by code that polls the held state.
        KeyCase{"TapWithinOneFrame", {{{true, false}, true, true, true}, {{}, false, false, false}}},
        KeyCase{"RepeatedDownWhileHeldIsNoNewEdge",
                {{{true}, true, true, false}, {{true}, true, false, false}, {{false}, false, false, true}}},
        KeyCase{"ReleaseWithoutPressIsIgnored", {{{false}, false, false, false}, {{}, false, false, false}}},
        KeyCase{"ReleaseAndPressAgainInOneFrame",
                {{{true}, true, true, false}, {{false, true}, true, true, true}, {{}, true, false, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The highest frame used is 4, which makes five queued frames, 0 to 4. Six are played, so the last
// one runs on an empty queue and must simply bring no events.
TEST_F(InputTest, ReplaysExactlyOneFramesEventsPerFrame)
{
    script().At(2).KeyDown(KeyCode::Space);
    script().At(4).KeyUp(KeyCode::Space);
    EXPECT_EQ(script().queuedFrames(), 5);
    std::vector<bool> downs, ups;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        downs.push_back(Input::GetKeyDown(KeyCode::Space));
        ups.push_back(Input::GetKeyUp(KeyCode::Space));
    }
    EXPECT_EQ(downs, (std::vector<bool>{false, false, true, false, false, false}));
    EXPECT_EQ(ups, (std::vector<bool>{false, false, false, false, true, false}));
    EXPECT_EQ(script().queuedFrames(), 0);
}

// The arguments are three frames of holding after one frame of delay: released in frame 0, held in
// 1 to 3, released again from 4 on.
TEST_F(InputTest, HoldKeyHelperHoldsForTheGivenFrames)
{
    script().HoldKey(KeyCode::UpArrow, 3, 1);
    EXPECT_EQ(EachFrame(6, [] { return Input::GetKey(KeyCode::UpArrow); }), (std::vector<bool>{false, true, true, true, false, false}));
}

// Records what one key looks like at every moment of the frame.
class EdgeWatcher : public Behaviour {
public:
    void FixedUpdate() override { seen.push_back("fixed:" + State()); }
    void Update() override { seen.push_back("update:" + State()); }
    void LateUpdate() override { seen.push_back("late:" + State()); }
    // Down is asked first because a key is also held in the frame it goes down; the other order
    // would never report a press.
    std::string State() { return Input::GetKeyDown(KeyCode::E) ? "down" : (Input::GetKey(KeyCode::E) ? "held" : "-"); }
    std::vector<std::string> seen;
};

// A first frame is run and its records thrown away, so the list covers just the two frames that
// follow. Each of them gives one entry per callback, and a press must look the same to the fixed
// step as to the later two.
TEST_F(InputTest, EveryMomentOfAFrameSeesTheSameState)
{
    auto* watcher = GameObject::Create("watcher")->AddComponent<EdgeWatcher>();
    Frames(1);
    watcher->seen.clear();
    frameStep = 0.02;  // one fixed step per frame
    script().Next().KeyDown(KeyCode::E);
    Frames(2);
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"fixed:down", "update:down", "late:down", "fixed:held",
                                                       "update:held", "late:held"}));
}

// A module that asks for input in its own FrameBegin, ordered before the input module.
class EarlyReader : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Custom;
    // Leaves one entry per frame, taken before the input module has had its turn.
    void FrameBegin() override { sawDown.push_back(Input::GetKeyDown(KeyCode::Return)); }
    std::vector<bool> sawDown;
};

// The key goes down in the second frame and must be seen in that same frame. An answer one frame
// late would give false, false, true.
TEST_F(InputTest, AModuleAskingBeforeTheInputModuleRunsSeesThisFramesInput)
{
    auto& early = engine().GetSystem<EarlyReader>();
    script().At(1).KeyDown(KeyCode::Return);
    Frames(3);
    EXPECT_EQ(early.sawDown, (std::vector<bool>{false, true, false}));
}

// ---- pointer ---------------------------------------------------------------

TEST_F(InputTest, PointerButtonsPositionAndScroll)
{
    // Four frames are queued at once and then checked one at a time below. Two scrolls in one
    // frame have to add up, here 2 + 1 = 3.
    script().At(0).PointerMove({10, 20});
    script().At(1).PointerDown(0, Vector2{100, 50}).Scroll({0, 2}).Scroll({0, 1});
    script().At(2).PointerDown(1);
    script().At(3).PointerUp(0, Vector2{120, 60});

    Frames(1);
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 20, 0}));
    EXPECT_FALSE(Input::GetMouseButton(0));

    Frames(1);
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 50, 0}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Pointer buttons can be read as key codes too, and they count for anyKeyDown.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 3}));

    Frames(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 50, 0}));  // a press without a position stays put
    // The scroll amount belongs to its frame only, whereas the position stays until the next
    // report.
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));

    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Button 1 was never released, so letting go of button 0 must leave it held.
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), (Vector3{120, 60, 0}));
    EXPECT_FALSE(Input::GetMouseButton(7));  // out of range reads released
}

// The second argument delays the click by one frame. The letters stand for down, held and up: the
// press frame shows D and H together, the release frame only U. The pointer stays where the click
// was.
TEST_F(InputTest, ClickIsAPressAndAReleaseInConsecutiveFrames)
{
    script().Click({300, 200}, 1);
    auto seen = EachFrame(4, [] {
        return std::string(Input::GetMouseButtonDown(0) ? "D" : "") + (Input::GetMouseButton(0) ? "H" : "") +
               (Input::GetMouseButtonUp(0) ? "U" : "");
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"", "DH", "U", ""}));
    EXPECT_EQ(Input::mousePosition(), (Vector3{300, 200, 0}));
}

// ---- text ------------------------------------------------------------------

TEST_F(InputTest, TypedTextBelongsToItsFrameOnly)
{
    script().At(0).Text("p");
    script().At(1).Text("a").Text("b");
    // Input::inputString itself is passed as the callable. Two texts queued for one frame arrive
    // joined in the order they were queued.
    EXPECT_EQ(EachFrame(3, Input::inputString), (std::vector<std::string>{"p", "ab", ""}));
}

// ---- touches ---------------------------------------------------------------

std::string Describe(const Touch& t)
{
    // Indexed by the number of the phase, so the names must stay in the order of the TouchPhase
    // values.
    static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    // The casts cut off fractions, so tests that compare these lines should use coordinates that
    // come out whole.
    return std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)] + "@" +
           std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y)) +
           " d" + std::to_string(static_cast<int>(t.deltaPosition.x)) + "," +
           std::to_string(static_cast<int>(t.deltaPosition.y));
}

// Lists the touches by index, which makes their order part of every comparison. It takes no
// arguments and can be handed straight to EachFrame.
std::vector<std::string> TouchesNow()
{
    std::vector<std::string> out;
    for (int i = 0; i < Input::touchCount(); ++i) out.push_back(Describe(Input::GetTouch(i)));
    return out;
}

// Motion is measured from the position at the end of the previous frame. Two moves in frame 4
// therefore give one entry with the net motion, from (110, 95) to (130, 90), which is 20, -5. An
// ended touch is reported for one frame more and then disappears.
TEST_F(InputTest, TouchPhasesFollowTheFingerAcrossFrames)
{
    script().At(0).Touch(0, TouchPhase::Began, Vector2{100, 100});
    script().At(1).Touch(0, TouchPhase::Moved, Vector2{110, 95});
    script().At(2).Touch(0, TouchPhase::Stationary);
    // frame 3: no event, still stationary
    script().At(4).Touch(0, TouchPhase::Moved, Vector2{115, 95}).Touch(0, TouchPhase::Moved, Vector2{130, 90});
    script().At(5).Touch(0, TouchPhase::Ended, Vector2{131, 90});

    EXPECT_EQ(EachFrame(7, TouchesNow), (std::vector<std::vector<std::string>>{
                          {"0:Began@100,100 d0,0"},
                          {"0:Moved@110,95 d10,-5"},
                          {"0:Stationary@110,95 d0,0"},
                          {"0:Stationary@110,95 d0,0"},
                          {"0:Moved@130,90 d20,-5"},
                          {"0:Ended@131,90 d1,0"},
                          {},
                      }));
}

// Finger 3 goes down first and stays ahead of finger 1, although its number is higher and its
// event in the second frame is queued later. Once its canceled frame has passed it is removed, and
// finger 1 moves up to index 0.
TEST_F(InputTest, SeveralFingersKeepTheOrderTheyWentDownIn)
{
    script().At(0).Touch(3, TouchPhase::Began, Vector2{10, 10});
    script().At(1).Touch(1, TouchPhase::Began, Vector2{50, 50}).Touch(3, TouchPhase::Moved, Vector2{12, 10});
    script().At(2).Touch(3, TouchPhase::Canceled);
    EXPECT_EQ(EachFrame(4, TouchesNow), (std::vector<std::vector<std::string>>{
                          {"3:Began@10,10 d0,0"},
                          {"3:Moved@12,10 d2,0", "1:Began@50,50 d0,0"},
                          {"3:Canceled@12,10 d0,0", "1:Stationary@50,50 d0,0"},
                          {"1:Stationary@50,50 d0,0"},
                      }));
}

// A touch has room for one phase per frame, so the end is held back and shown in the next frame.
// The position is not held back: the first frame already reports (6, 5), and the motion stays
// zero.
TEST_F(InputTest, AFingerDownAndUpInOneFrameShowsBothPhases)
{
    script().At(0).Touch(0, TouchPhase::Began, Vector2{5, 5}).Touch(0, TouchPhase::Ended, Vector2{6, 5});
    EXPECT_EQ(EachFrame(3, TouchesNow), (std::vector<std::vector<std::string>>{{"0:Began@6,5 d0,0"}, {"0:Ended@6,5 d0,0"}, {}}));
}

TEST_F(InputTest, TheMouseActsAsATouchOnlyWhenAsked)
{
    // Plays the same gesture with the setting off and then on. It queues five frames but runs six,
    // so the second run starts with the queue used up and both buttons released.
    auto drag = [this] {
        script().At(0).PointerMove({10, 10});
        script().At(1).PointerDown(0, Vector2{20, 20}).PointerDown(1);
        script().At(2).PointerMove({30, 25});
        script().At(4).PointerUp(0, Vector2{32, 25}).PointerUp(1);
        return EachFrame(6, TouchesNow);
    };
    // Six frames, each with an empty list of touches.
    EXPECT_EQ(drag(), (std::vector<std::vector<std::string>>(6)));

    engine().GetSystem<InputSystem>().set_mouseActsAsTouch(true);
    const std::string id = std::to_string(Touch::kMouseFingerId);
    EXPECT_EQ(drag(), (std::vector<std::vector<std::string>>{
                          {},
                          {id + ":Began@20,20 d0,0"},
                          {id + ":Moved@30,25 d10,5"},
                          {id + ":Stationary@30,25 d0,0"},
                          {id + ":Ended@32,25 d2,0"},
                          {},
                      }))
        << "only the primary button presses, and moving without it touches nothing";
}

// Four steps from (0, 0) to (40, 20) are 10, 5 each. With one frame for the start and one for the
// end the drag takes six frames, and the last move already reaches the target, so the end adds no
// motion.
TEST_F(InputTest, TouchDragHelperMovesInEqualSteps)
{
    script().TouchDrag(2, {0, 0}, {40, 20}, 4);
    EXPECT_EQ(EachFrame(7, TouchesNow), (std::vector<std::vector<std::string>>{
                          {"2:Began@0,0 d0,0"},
                          {"2:Moved@10,5 d10,5"},
                          {"2:Moved@20,10 d10,5"},
                          {"2:Moved@30,15 d10,5"},
                          {"2:Moved@40,20 d10,5"},
                          {"2:Ended@40,20 d0,0"},
                          {},
                      }));
}

// None of the three events starts a touch: two name fingers that are not down, and one begins
// without a position.
TEST_F(InputTest, BadTouchEventsAreIgnoredAndReported)
{
    CaptureLog();
    script().At(0).Touch(4, TouchPhase::Moved, Vector2{1, 1}).Touch(5, TouchPhase::Ended).Touch(6, TouchPhase::Began);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
    // One message comes from the frame, for finger 6, and one from asking for index 0 while there
    // are no touches. The events for fingers 4 and 5 are dropped without one. The assertion stops
    // the test before the list is indexed if the count is wrong.
    ASSERT_EQ(captured.size(), 2u);
    EXPECT_NE(captured[0].find("touch 6 began without a position"), std::string::npos);
    EXPECT_NE(captured[1].find("out of range"), std::string::npos);
}

// ---- axes ------------------------------------------------------------------

struct AxisCase {
    const char* name;
    std::vector<KeyCode> keys;
    int frames;
    // Raw is the direction of the keys held, smoothed is the value that ramps towards it. Both are
    // read after the last frame.
    float horizontalRaw, horizontal, verticalRaw, vertical;
};

class KeyAxes : public InputTest, public ::testing::WithParamInterface<AxisCase> {};

// The expected values assume frames of a sixtieth of a second, so a rate of 3 per second moves an
// axis by 0.05 per frame.
TEST_P(KeyAxes, RawIsTheDirectionAndTheSmoothedValueRampsAtThreePerSecond)
{
    const auto& c = GetParam();
    // Next() names the same coming frame on each pass, so all the keys go down together. That is
    // why both axes of the diagonal case stand at 0.3 after six frames.
    for (KeyCode k : c.keys) script().Next().KeyDown(k);
    Frames(c.frames);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontalRaw);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), c.horizontal, 1e-4);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), c.verticalRaw);
    EXPECT_NEAR(Input::GetAxis("Vertical"), c.vertical, 1e-4);
}

// Ten frames give 0.5 and twelve give 0.6; thirty would give 1.5 but stop at 1. Two keys for the
// same direction count once, and opposite keys give zero for both values.
INSTANTIATE_TEST_SUITE_P(
    Scripted, KeyAxes,
    ::testing::Values(AxisCase{"RightArrowOneFrame", {KeyCode::RightArrow}, 1, 1, 0.05f, 0, 0},
                      AxisCase{"DTenFrames", {KeyCode::D}, 10, 1, 0.5f, 0, 0},
                      AxisCase{"LeftArrowSaturates", {KeyCode::LeftArrow}, 30, -1, -1, 0, 0},
                      AxisCase{"AFiveFrames", {KeyCode::A}, 5, -1, -0.25f, 0, 0},
                      AxisCase{"WAndUpArrowCountOnce", {KeyCode::W, KeyCode::UpArrow}, 4, 0, 0, 1, 0.2f},
                      AxisCase{"SDownward", {KeyCode::S}, 12, 0, 0, -1, -0.6f},
                      AxisCase{"OppositeKeysCancel", {KeyCode::A, KeyCode::D}, 10, 0, 0, 0, 0},
                      AxisCase{"DiagonalDrivesBoth", {KeyCode::D, KeyCode::W}, 6, 1, 0.3f, 1, 0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

// Four released frames take 0.2 off the 0.5. The reversed key then starts from zero, not from 0.3:
// without the snap the axis would read 0.25 instead of -0.05.
TEST_F(InputTest, SmoothedAxisReturnsAtGravityAndSnapsThroughZeroWhenReversed)
{
    script().HoldKey(KeyCode::D, 10);  // up to 0.5
    Frames(10);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4);
    Frames(4);  // released: back towards 0 at 3 per second
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-4);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    script().Next().KeyDown(KeyCode::A);
    Frames(1);  // reversed: from 0, one step to the left
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-4);
}

// Twice the sensitivity doubles the step to 0.1 per frame, so five frames reach 0.5. Looking up a
// name that is not a key axis gives null, so the result needs a check when the name is not known
// to exist.
TEST_F(InputTest, SmoothingFollowsTheAxisSettings)
{
    input().axes().FindKeyAxis("Vertical")->sensitivity = 6.0f;
    EXPECT_EQ(input().axes().FindKeyAxis("Jump"), nullptr);
    script().Next().KeyDown(KeyCode::UpArrow);
    Frames(5);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.5f, 1e-4);
}

TEST_F(InputTest, MouseAxesArePointerMotionInTheFrameTimesATenth)
{
    script().At(0).PointerMove({100, 100});
    // Motion adds up over the frame: x goes 100, 130, 150, which is 50, and y goes 100, 80, 90,
    // which is -10. A tenth of that gives 5 and -1.
    script().At(1).PointerMove({130, 80}).PointerMove({150, 90});
    Frames(2);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -1.0f);
    EXPECT_EQ(input().mousePositionDelta(), (Vector2{50, -10}));
    // No report in this frame means no motion; pointer axes do not ramp back down as key axes do.
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

// Without an earlier position there is nothing to measure from; counting from the origin would
// make x jump to 60. The press in the next frame carries a position too, and its 10 units count as
// motion like any other move.
TEST_F(InputTest, TheFirstPointerReportIsNoMotion)
{
    script().At(0).PointerMove({600, 400});
    script().At(1).PointerDown(0, Vector2{610, 400});
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
}

// The listener feeds the axis anew in each frame. A fed value is passed on as it is, without
// smoothing, and falls to zero in the first frame after the listener is removed.
TEST_F(InputTest, FedAxisHoldsForTheFrameItWasFedIn)
{
    float feed = 0.75f;
    auto token = input().AddSampleListener([&] { input().FeedAxis("Horizontal", feed); });
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.75f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.75f);
    input().RemoveSampleListener(token);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

struct CombineCase {
    const char* name;
    const char* axis;
    std::vector<KeyCode> keys;
    float pointerDx;
    // Kept apart from the amount because feeding zero is not the same as not feeding: a fed zero
    // still replaces pointer motion.
    bool fed;
    float feed;
    float expected;
};

class AxisSources : public InputTest, public ::testing::WithParamInterface<CombineCase> {};

// The pointer reports once in frame 0 to set a starting position, since a first report gives no
// motion. Its real move is in frame 30, the last of the 31 frames run, because motion is gone a
// frame later.
TEST_P(AxisSources, TheLargerSourceWinsAndAFeedStandsInForThePointer)
{
    const auto& c = GetParam();
    script().At(0).PointerMove({0, 0});
    for (KeyCode k : c.keys) script().At(0).KeyDown(k);
    script().At(30).PointerMove({c.pointerDx, 0});
    if (c.fed) input().AddSampleListener([&] { input().FeedAxis(c.axis, c.feed); });
    Frames(31);  // keys saturated by now
    EXPECT_FLOAT_EQ(Input::GetAxisRaw(c.axis), c.expected);
    EXPECT_FLOAT_EQ(Input::GetAxis(c.axis), c.expected);
}

// Keys and a feed compete by size regardless of sign, and are not added: 1 against -0.4 gives 1,
// and -1 against 1.5 gives 1.5, which also shows that feeds are not clamped. Pointer motion does
// not compete at all. Its 40 units would be worth 4, yet a feed of 1 or even 0 takes its place.
INSTANTIATE_TEST_SUITE_P(
    Sources, AxisSources,
    ::testing::Values(CombineCase{"FeedWithoutKeys", "Vertical", {}, 0, true, -0.4f, -0.4f},
                      CombineCase{"KeysBeatASmallerFeed", "Vertical", {KeyCode::W}, 0, true, -0.4f, 1.0f},
                      CombineCase{"FeedBeyondTheKeysWins", "Horizontal", {KeyCode::A}, 0, true, 1.5f, 1.5f},
                      CombineCase{"PointerAlone", "Mouse X", {}, 40, false, 0, 4.0f},
                      CombineCase{"FeedReplacesPointerMotion", "Mouse X", {}, 40, true, 1.0f, 1.0f},
                      CombineCase{"IdleFeedSilencesPointerMotion", "Mouse X", {}, 40, true, 0.0f, 0.0f},
                      CombineCase{"CustomFedAxis", "Look X", {}, 40, true, 2.5f, 2.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// Asks for the same unknown name through both queries, and the two together may log only one
// warning.
TEST_F(InputTest, UnknownAxisReadsZeroAndWarnsOnce)
{
    CaptureLog();
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Fire1"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Fire1"), 0.0f);
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_NE(captured[0].find("\"Fire1\""), std::string::npos);

    // A name once fed is known even in frames nobody feeds it.
    input().FeedAxis("Look X", 1.0f);
    // The feed was given between frames and is gone once the next one has run, so the axis reads
    // zero, but without a second warning.
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Look X"), 0.0f);
    EXPECT_EQ(captured.size(), 1u);
}

// The key state belongs to the input system and not to the backend, so it must survive the change
// from one backend to the next.
TEST_F(InputTest, ANewBackendReplacesTheScriptedOne)
{
    class Fixed : public InputBackend {
    public:
        // Reports the press on each poll and never a release.
        std::vector<InputEvent> Poll() override { return {KeyEvent{KeyCode::B, true}}; }
    };
    input().SetBackend(std::make_unique<Fixed>());
    EXPECT_EQ(input().scripted(), nullptr);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
    input().SetBackend(nullptr);  // back to an empty script
    ASSERT_NE(input().scripted(), nullptr);
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::B));
    // No backend ever reported a release, so B stays held after the swap, while its down edge
    // lasted only for the frame of the press.
    EXPECT_TRUE(Input::GetKey(KeyCode::B));
}

}  // namespace
