/*
 * Checks how a Slider limits, rounds and reports its value, and how that value relates to the
 * pointer and to the fill and handle rects. MakeSlider builds a slider on a track spanning x
 * 100..300 and y 100..120 and logs value changes into changes. Pointer tests work with positions
 * on that track, so the values they expect depend on its place and width.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UITest.h"
#include "platform/ui/Slider.h"

using namespace engine;

namespace {

class SliderTest : public ui_test::UITest {
protected:
    Slider* MakeSlider(float min, float max, bool whole)
    {
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* track = MakeRect("Slider", canvas->transform(), {100, 100, 200, 20});
        track->gameObject()->AddComponent<Image>();  // the background the pointer hits
        auto* slider = track->gameObject()->AddComponent<Slider>();
        slider->set_maxValue(max);
        slider->set_minValue(min);
        slider->set_wholeNumbers(whole);
        // Added after the range and rounding are set, so adjustments those setters make to the
        // value are not logged.
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
        return slider;
    }
    std::vector<float> changes;
};

struct ValueCase {
    float min, max;
    bool whole;
    float set;
    float expected;
};

class SliderValueTest : public SliderTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SliderValueTest, ValueIsClampedAndRounded)
{
    const ValueCase& c = GetParam();
    Slider* slider = MakeSlider(c.min, c.max, c.whole);
    slider->set_value(c.set);
    EXPECT_FLOAT_EQ(c.expected, slider->value());
}

INSTANTIATE_TEST_SUITE_P(Values, SliderValueTest,
                         ::testing::Values(ValueCase{0, 1, false, 0.4f, 0.4f},
                                           ValueCase{0, 1, false, 1.5f, 1.0f},
                                           ValueCase{0, 1, false, -3.0f, 0.0f},
                                           ValueCase{0, 5, false, 5.5f, 5.0f},
                                           ValueCase{0, 100, true, 42.4f, 42.0f},
                                           ValueCase{0, 100, true, 42.6f, 43.0f},
                                           ValueCase{0, 100, true, 2.5f, 2.0f},   // halves go to the even neighbour
                                           ValueCase{0, 100, true, 3.5f, 4.0f},
                                           ValueCase{0, 100, true, 100.4f, 100.0f},
                                           ValueCase{-10, 10, false, -20.0f, -10.0f},
                                           ValueCase{2, 8, true, 0.0f, 2.0f}));

TEST_F(SliderTest, ChangesAreReportedOnceAndOnlyWhenTheValueMoves)
{
    Slider* slider = MakeSlider(0, 5, false);
    changes.clear();
    slider->set_value(3);
    slider->set_value(3);
    slider->set_value(9);   // clamps to 5
    slider->set_value(12);  // still 5: no change
    slider->SetValueWithoutNotify(1);
    // The comparison that decides on a report uses the clamped value, so 9 is logged as 5 and 12
    // is not logged. The final silent change to 1 leaves no entry.
    EXPECT_EQ((std::vector<float>{3, 5}), changes);
    EXPECT_FLOAT_EQ(1.0f, slider->value());
}

TEST_F(SliderTest, NarrowingTheRangeClampsTheValue)
{
    Slider* slider = MakeSlider(0, 100, false);
    slider->set_value(80);
    changes.clear();
    slider->set_maxValue(50);
    EXPECT_FLOAT_EQ(50.0f, slider->value());
    // The new minimum lies above the maximum of 50, and the value follows the minimum. Both range
    // changes are reported like any other change of value.
    slider->set_minValue(60);
    EXPECT_FLOAT_EQ(60.0f, slider->value());
    EXPECT_EQ((std::vector<float>{50, 60}), changes);
}

TEST_F(SliderTest, SwitchingToWholeNumbersRoundsTheValue)
{
    Slider* slider = MakeSlider(0, 10, false);
    slider->set_value(6.7f);
    slider->set_wholeNumbers(true);
    // Switching the mode rounds the stored value at once, without waiting for the next set_value.
    EXPECT_FLOAT_EQ(7.0f, slider->value());
}

TEST_F(SliderTest, NormalizedValueMapsTheRange)
{
    Slider* slider = MakeSlider(20, 120, false);
    slider->set_value(45);
    // 45 is 25 above the minimum in a range of 100, hence 0.25. The way back is 20 + 0.5 * 100 =
    // 70.
    EXPECT_FLOAT_EQ(0.25f, slider->normalizedValue());
    slider->set_normalizedValue(0.5f);
    EXPECT_FLOAT_EQ(70.0f, slider->value());
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer)
{
    Slider* slider = MakeSlider(0, 100, true);
    changes.clear();
    // The track spans x 100..300: a press at 150 is a quarter of the way.
    input().PointerDrag({150, 110}, {250, 110}, 2);
    // The first frame handles the press alone, which already moves the value to 25 before any
    // dragging.
    Frames(1);
    EXPECT_FLOAT_EQ(25.0f, slider->value());
    Frames(3);
    EXPECT_FLOAT_EQ(75.0f, slider->value());
    // The two drag steps put the pointer at x 200 and 250, which are 50 and 75 on the track.
    EXPECT_EQ((std::vector<float>{25, 50, 75}), changes);

    // Dragging past the end holds the value at the end.
    input().PointerDrag({290, 110}, {700, 110}, 1);
    Frames(3);
    EXPECT_FLOAT_EQ(100.0f, slider->value());
}

TEST_F(SliderTest, LockedSliderIgnoresThePointer)
{
    Slider* slider = MakeSlider(0, 1, false);
    slider->set_interactable(false);
    input().PointerDrag({150, 110}, {250, 110}, 2);
    Frames(4);
    // Neither the press nor the drag moves the value from its start at 0.
    EXPECT_FLOAT_EQ(0.0f, slider->value());
}

TEST_F(SliderTest, FillAndHandleFollowTheValue)
{
    Slider* slider = MakeSlider(0, 10, false);
    // The area is stretched over the whole track, so anchors set on its children are fractions of
    // the track.
    RectTransform* area = RectTransform::Create("Fill Area", slider->transform());
    area->set_anchorMin({0, 0});
    area->set_anchorMax({1, 1});
    area->set_sizeDelta({0, 0});
    RectTransform* fill = RectTransform::Create("Fill", area->transform());
    RectTransform* handle = RectTransform::Create("Handle", area->transform());
    slider->set_fillRect(fill);
    slider->set_handleRect(handle);

    slider->set_value(4);
    // At 4 of 10 the fill runs from 0 to 0.4 and the handle sits at 0.4. The slider writes the x
    // anchors alone; the 0.5 in y is the default the rects were created with.
    EXPECT_EQ(Vector2(0, 0.5f), fill->anchorMin());
    EXPECT_EQ(Vector2(0.4f, 0.5f), fill->anchorMax());
    EXPECT_EQ(Vector2(0.4f, 0.5f), handle->anchorMin());
    EXPECT_EQ(Vector2(0.4f, 0.5f), handle->anchorMax());

    slider->set_direction(Slider::Direction::TopToBottom);
    // Counted from the top, 0.4 lies at y = 1 - 0.4 = 0.6, so the fill covers 0.6..1. The x
    // anchors keep what the horizontal direction wrote, because a vertical slider sets just the y
    // anchors.
    EXPECT_EQ(Vector2(0, 0.6f), fill->anchorMin());
    EXPECT_EQ(Vector2(0.4f, 1.0f), fill->anchorMax());
    EXPECT_EQ(Vector2(0.4f, 0.6f), handle->anchorMin());
}

TEST_F(SliderTest, ReversedSliderReadsThePointerFromTheOtherEnd)
{
    Slider* slider = MakeSlider(0, 100, true);
    slider->set_direction(Slider::Direction::RightToLeft);
    input().Click({150, 110});
    Frames(2);
    // The press at x 150 is a quarter of the way from the left, and so three quarters of the way
    // from the right end, where this slider starts.
    EXPECT_FLOAT_EQ(75.0f, slider->value());
}

}  // namespace
