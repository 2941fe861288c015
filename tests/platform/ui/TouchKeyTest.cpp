// On-screen buttons that hold keys: what a finger or the pointer does on
// them reaches code that reads the keyboard.
#include <gtest/gtest.h>

#include "UITest.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TouchKey.h"

using namespace engine;

namespace {

// Two buttons on an 800 x 600 screen: the left arrow at the lower left, the
// up arrow at the lower right.
class TouchKeyTest : public ui_test::UITest {
protected:
    // The canvas group sits on the canvas object, above both buttons, so one switch locks or
    // unlocks the two together.
    TouchKeyTest()
    {
        canvas = MakeCanvas("Canvas");
        group = canvas->gameObject()->AddComponent<CanvasGroup>();
        left = Key("Left", {0, 0, 200, 200}, KeyCode::LeftArrow);
        up = Key("Up", {600, 0, 200, 200}, KeyCode::UpArrow);
    }
    // Adds the key component to an image, whose rect is the area that takes the press.
    TouchKey* Key(const std::string& name, Rect r, KeyCode key)
    {
        auto* k = MakeImage(name, canvas->transform(), r)->gameObject()->AddComponent<TouchKey>();
        k->key = key;
        return k;
    }
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    TouchKey* left = nullptr;
    TouchKey* up = nullptr;
};

// Frame by frame: what the finger does, then which keys read held.
struct Moment {
    // Empty means that no touch event is sent in this frame. A finger already down then simply
    // stays down.
    std::optional<TouchPhase> phase;
    Vector2 at;
    bool leftHeld, upHeld;
};

// The name is also the suffix of the generated test, so it must be unique and made of letters and
// digits.
struct FingerCase {
    const char* name;
    std::vector<Moment> moments;
};

class TouchKeyFinger : public TouchKeyTest, public ::testing::WithParamInterface<FingerCase> {};

// Plays one moment per frame. The event is queued before the frame runs and the keys are read
// after it, so each row states what holds at the end of its own frame, with no delay of a frame
// allowed.
TEST_P(TouchKeyFinger, HoldsItsKeyFromAPressBegunInsideUntilTheFingerLifts)
{
    int frame = 0;
    for (const Moment& m : GetParam().moments) {
        if (m.phase) input().Next().Touch(0, *m.phase, m.at);
        Frames(1);
        EXPECT_EQ(Input::GetKey(KeyCode::LeftArrow), m.leftHeld) << "frame " << frame;
        EXPECT_EQ(Input::GetKey(KeyCode::UpArrow), m.upHeld) << "frame " << frame;
        // The button's own state has to agree with the key it feeds.
        EXPECT_EQ(left->pressed(), m.leftHeld) << "frame " << frame;
        ++frame;
    }
}

// The second case ends on top of the up button at (700, 100), yet the up key stays free: a press
// belongs to the button where it began. The third starts between the buttons and slides onto the
// left one, which must not count as a press.
INSTANTIATE_TEST_SUITE_P(
    Presses, TouchKeyFinger,
    ::testing::Values(
        FingerCase{"HeldWhileDown",
                   {{TouchPhase::Began, {100, 100}, true, false},
                    {std::nullopt, {}, true, false},
                    {TouchPhase::Ended, {100, 100}, false, false},
                    {std::nullopt, {}, false, false}}},
        FingerCase{"SlidingOffKeepsIt",
                   {{TouchPhase::Began, {100, 100}, true, false},
                    {TouchPhase::Moved, {400, 300}, true, false},
                    {TouchPhase::Moved, {700, 100}, true, false},
                    {TouchPhase::Ended, {700, 100}, false, false}}},
        FingerCase{"BegunOutsideTakesNothing",
                   {{TouchPhase::Began, {400, 300}, false, false},
                    {TouchPhase::Moved, {100, 100}, false, false},
                    {TouchPhase::Ended, {100, 100}, false, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchKeyTest, TwoFingersHoldTwoKeysAndTheKeyAxesFollowInTheSameFrame)
{
    // Both touches are queued for the same frame under different finger numbers, so each button
    // follows a finger of its own.
    input().Next().Touch(0, TouchPhase::Began, Vector2{100, 100}).Touch(1, TouchPhase::Began, Vector2{700, 100});
    Frames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftArrow)) << "a fed key makes no edge";
    // Only finger 1 lifts. The left key must stay held by finger 0, which sends nothing in this
    // frame.
    input().Next().Touch(1, TouchPhase::Ended, Vector2{700, 100});
    Frames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
}

TEST_F(TouchKeyTest, ThePointerPressesThemToo)
{
    // (700, 50) lies within the up button, which spans x 600..800 and y 0..200.
    input().Next().PointerDown(0, Vector2{700, 50});
    Frames(2);
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
    input().Next().PointerUp(0, Vector2{700, 50});
    Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
}

TEST_F(TouchKeyTest, ALockedHudTakesNoPressAndLetsGoOfAHeldOne)
{
    group->set_interactable(false);
    input().Next().Touch(0, TouchPhase::Began, Vector2{100, 100});
    Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    group->set_interactable(true);
    // Finger 0 is still down from the refused press, so the press after unlocking uses finger 1
    // and the other button.
    input().Next().Touch(1, TouchPhase::Began, Vector2{700, 100});
    Frames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
    // No end of touch is sent. The lock alone has to free the key while the finger is still on the
    // screen.
    group->set_interactable(false);
    Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
    EXPECT_FALSE(up->pressed());
}

TEST_F(TouchKeyTest, ADisabledKeyLetsGo)
{
    input().Next().Touch(0, TouchPhase::Began, Vector2{100, 100});
    Frames(1);
    ASSERT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    // The whole object is switched off with the finger still down. The key must not stay held just
    // because its button no longer gets the release.
    left->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
}

}  // namespace
