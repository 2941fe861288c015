/*
 * Runs two small story controls in a live scene and counts the events they raise. Each derived
 * fixture first lets the base SetUp load the scene, then adds its component and hooks listeners
 * that bump counters in the fixture. A test arms or presses the control, either by calling its
 * methods or by scripting a pointer, advances whole frames, and then compares the counters with
 * the fill amount or the active state. Frames matter because the gauge moves by a fixed step per
 * frame, not by elapsed time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/story/FillImageEvent.h"
#include "game/story/SimpleEventButton.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// An 800 x 600 screen with one canvas; controls sit in its lower-left corner.
class ControlEventsTest : public testing_support::EngineTest {
protected:
    static constexpr Vector2 kOnControl{50, 50};

    void SetUp() override
    {
        engine().GetSystem<DeviceSystem>().SetScreenSize(800, 600);
        engine().GetSystem<InputSystem>();
        engine().GetSystem<EventSystem>();
        LoadScene("Controls", [this] {
            RectTransform* canvas = RectTransform::Create("Canvas");
            canvas->gameObject()->AddComponent<Canvas>();
            control = RectTransform::Create("Control", canvas->transform());
            // Anchors and pivot all sit at the lower-left corner, so the size delta is the real
            // size: the control covers 0 to 100 on both axes and the test point (50, 50) hits its
            // middle.
            control->set_anchorMin({0, 0});
            control->set_anchorMax({0, 0});
            control->set_pivot({0, 0});
            control->set_sizeDelta({100, 100});
            control->gameObject()->AddComponent<Image>();
        });
    }

    ScriptedInput& input() { return *engine().GetSystem<InputSystem>().scripted(); }

    Ref<RectTransform> control;
};

class SimpleEventButtonTest : public ControlEventsTest {
protected:
    void SetUp() override
    {
        ControlEventsTest::SetUp();
        button = control->gameObject()->AddComponent<Button>();
        // Counts clicks that reach a listener present before arming; it is expected to stay at 0,
        // because arming replaces what was there.
        button->onClick.AddListener([this] { ++oldListenerCalls; });
        // Starts hidden so that a test can see arming show it again.
        control->gameObject()->SetActive(false);
        auto* once = GameObject::Create("Once")->AddComponent<SimpleEventButton>();
        once->simpleButton = button.get();
        once->callevent.AddListener([this] { ++raised; });
        simple = once;
    }
    void Click()
    {
        input().Click(kOnControl);
        // Gives the scripted click time to be played out before the caller reads the counters.
        Frames(2);
    }

    Ref<Button> button;
    Ref<SimpleEventButton> simple;
    int raised = 0;
    int oldListenerCalls = 0;
};

TEST_F(SimpleEventButtonTest, AnArmedButtonRaisesItsEventOnceAndThenStopsActing)
{
    simple->AssignButtonEvent();
    simple->AssignButtonEvent();  // arming twice still leaves one listener
    EXPECT_TRUE(control->gameObject()->activeSelf());
    Click();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(oldListenerCalls, 0);
    EXPECT_FALSE(button->enabled());
    // The button is disabled by now, so the same click must leave the count at 1.
    Click();
    EXPECT_EQ(raised, 1);
}

TEST_F(SimpleEventButtonTest, OffbuttonHidesTheButton)
{
    simple->AssignButtonEvent();
    simple->Offbutton();
    EXPECT_FALSE(control->gameObject()->activeSelf());
    Click();
    EXPECT_EQ(raised, 0);
}

class FillImageEventTest : public ControlEventsTest {
protected:
    void SetUp() override
    {
        ControlEventsTest::SetUp();
        gaugeImage = GameObject::Create("Gauge")->AddComponent<Image>();
        gaugeImage->set_type(Image::Type::Filled);
        gaugeImage->set_fillAmount(0.0f);
        gauge = GameObject::Create("Hold")->AddComponent<FillImageEvent>();
        gauge->fillimage = gaugeImage.get();
        // Four steps of 0.25 add up to exactly 1 in floating point, so filling can be compared for
        // equality. Steps of 0.1 are inexact, which is why draining is checked with a tolerance.
        gauge->plusValue = 0.25f;
        gauge->minusValue = 0.1f;
        gauge->FinalEvent.AddListener([this] { ++finals; });
    }

    Ref<Image> gaugeImage;
    Ref<FillImageEvent> gauge;
    int finals = 0;
};

TEST_F(FillImageEventTest, HeldFromEmptyTheGaugeIsFullInTheFourthFrameAndRaisesEveryFrameAfter)
{
    struct FrameState {
        float fill;
        int finals;
    };
    const std::vector<FrameState> expected{{0.25f, 0}, {0.5f, 0}, {0.75f, 0}, {1.0f, 1}, {1.0f, 2}, {1.0f, 3}};
    gauge->DownClick();
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        Frames(1);
        EXPECT_EQ(gaugeImage->fillAmount(), expected[frame].fill) << "frame " << frame + 1;
        EXPECT_EQ(finals, expected[frame].finals) << "frame " << frame + 1;
    }
}

TEST_F(FillImageEventTest, LetGoTheGaugeDrainsPerFrameAndStaysAtZero)
{
    gaugeImage->set_fillAmount(0.25f);
    gauge->UpClick();
    Frames(1);
    EXPECT_NEAR(gaugeImage->fillAmount(), 0.15f, 1e-6f);
    Frames(1);
    EXPECT_NEAR(gaugeImage->fillAmount(), 0.05f, 1e-6f);
    // The next step would go from 0.05 to -0.05; the fill must stop at exactly 0 and stay there
    // for the remaining frames.
    Frames(3);
    EXPECT_EQ(gaugeImage->fillAmount(), 0.0f);
    EXPECT_EQ(finals, 0);
}

TEST_F(FillImageEventTest, ThePointerHeldOnTheControlFillsTheGauge)
{
    auto* trigger = control->gameObject()->AddComponent<EventTrigger>();
    trigger->pointerDown.AddListener([this](const PointerEventData&) { gauge->DownClick(); });
    trigger->pointerUp.AddListener([this](const PointerEventData&) { gauge->UpClick(); });
    input().Next().PointerDown(0, kOnControl);
    // The press has to count in the first of these frames, since 4 x 0.25 just reaches full.
    Frames(4);
    EXPECT_EQ(gaugeImage->fillAmount(), 1.0f);
    EXPECT_EQ(finals, 1);
    input().Next().PointerUp(0, kOnControl);
    // The release acts in this same frame: 1.0 - 0.1 = 0.9, with no further final event.
    Frames(1);
    EXPECT_NEAR(gaugeImage->fillAmount(), 0.9f, 1e-6f);
    EXPECT_EQ(finals, 1);
}

}  // namespace
