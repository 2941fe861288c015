/*
 * Checks how a ScrollRect turns a normalized position into a content offset and a pointer drag
 * back into a position. The fixture's content reaches 400 px beyond the viewport horizontally and
 * 200 px vertically, and a position from 0 to 1 on an axis covers that distance. Tests set a
 * position or drag, then read the content's screen rect, the position, or the changes logged by
 * the listener.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UITest.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"

using namespace engine;

namespace {

// A 200 x 100 viewport at (100, 100) over a 600 x 300 content.
class ScrollRectTest : public ui_test::UITest {
protected:
    ScrollRectTest()
    {
        Canvas* canvas = MakeCanvas("Canvas");
        Image* view = MakeImage("Scroll View", canvas->transform(), {100, 100, 200, 100});
        // Mask and ScrollRect share the object of the viewport image, so the viewport both clips
        // the content and receives the drags.
        view->gameObject()->AddComponent<Mask>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = MakeRect("Content", view->transform(), {0, 0, 600, 300});
        scroll->set_content(content);
        scroll->onValueChanged.AddListener([this](Vector2 p) { changes.push_back(p); });
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> changes;
};

// The axes are clamped separately: an x of -1 becomes 0 while a y of 0.5 beside it stays as it is.
struct ClampCase {
    Vector2 set;
    Vector2 expected;
};

class ScrollClampTest : public ScrollRectTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ScrollClampTest, PositionsStayWithinZeroAndOne)
{
    scroll->set_normalizedPosition(GetParam().set);
    EXPECT_EQ(GetParam().expected, scroll->normalizedPosition());
    EXPECT_FLOAT_EQ(GetParam().expected.x, scroll->horizontalNormalizedPosition());
    EXPECT_FLOAT_EQ(GetParam().expected.y, scroll->verticalNormalizedPosition());
}

INSTANTIATE_TEST_SUITE_P(Positions, ScrollClampTest,
                         ::testing::Values(ClampCase{{0.3f, 0.6f}, {0.3f, 0.6f}},
                                           ClampCase{{-1.0f, 0.5f}, {0.0f, 0.5f}},
                                           ClampCase{{1.5f, 2.0f}, {1.0f, 1.0f}},
                                           ClampCase{{0.0f, -0.2f}, {0.0f, 0.0f}},
                                           ClampCase{{1.0f, 1.0f}, {1.0f, 1.0f}}));

TEST_F(ScrollRectTest, PositionPlacesTheContentAgainstTheViewport)
{
    scroll->set_normalizedPosition({0, 0});
    Rect r = content->screenRect();
    EXPECT_FLOAT_EQ(100.0f, r.x);  // left edges together
    EXPECT_FLOAT_EQ(100.0f, r.y);  // bottom edges together

    scroll->set_normalizedPosition({1, 1});
    r = content->screenRect();
    EXPECT_FLOAT_EQ(300.0f, r.xMax());  // right edges together
    EXPECT_FLOAT_EQ(200.0f, r.yMax());  // top edges together

    scroll->set_horizontalNormalizedPosition(0.5f);
    // Half of the 400 px overhang is scrolled away: 100 - 0.5 * 400 = -100.
    EXPECT_FLOAT_EQ(-100.0f, content->screenRect().x);
}

TEST_F(ScrollRectTest, ReportsEachChange)
{
    scroll->set_verticalNormalizedPosition(0.25f);
    scroll->set_verticalNormalizedPosition(0.25f);
    scroll->set_horizontalNormalizedPosition(4.0f);
    // Setting the same 0.25 again reports nothing, and the 4 is reported as the clamped 1. Both
    // axes are passed along even when just one of them moved.
    EXPECT_EQ((std::vector<Vector2>{{0, 0.25f}, {1, 0.25f}}), changes);
}

TEST_F(ScrollRectTest, DraggingMovesAlongTheEnabledAxes)
{
    scroll->set_vertical(false);
    scroll->set_normalizedPosition({1, 0});
    // Drag the content 100 px to the right: a quarter of the 400 px it reaches beyond the view.
    input().PointerDrag({250, 150}, {350, 190}, 4);
    Frames(6);
    // Moving the content right lowers the position: 1 - 100 / 400. The pointer ends at x 350, past
    // the viewport's edge at 300, and that part of the drag counts as well.
    EXPECT_NEAR(0.75f, scroll->horizontalNormalizedPosition(), 1e-5f);
    // The pointer also rose by 40 px, which has no effect while vertical scrolling is off.
    EXPECT_FLOAT_EQ(0.0f, scroll->verticalNormalizedPosition());
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollRectTest, DragThatStartsOnAnItemScrollsInsteadOfClicking)
{
    int clicks = 0;
    MakeButton("Avatar", content->transform(), {0, 0, 100, 100}, &clicks);
    scroll->set_normalizedPosition({0, 0});

    input().PointerDrag({150, 150}, {110, 150}, 4);
    Frames(6);
    // The content moved along with the pointer, so the release at x 110 is still over the button,
    // now at 60..160. The drag itself is what rules out the click.
    EXPECT_EQ(0, clicks);
    EXPECT_NEAR(0.1f, scroll->horizontalNormalizedPosition(), 1e-5f);

    // A press without movement is still a click on the item.
    Click({120, 150});
    EXPECT_EQ(1, clicks);
}

TEST_F(ScrollRectTest, MaskKeepsHiddenContentFromThePointer)
{
    int clicks = 0;
    MakeButton("Far", content->transform(), {400, 0, 100, 100}, &clicks);
    scroll->set_normalizedPosition({0, 0});
    // The button lies at x 500..600, beyond the viewport's right edge at 300.
    Click({550, 150});
    // The click was within the button's own rect, so it is the clipping that has to stop it.
    EXPECT_EQ(0, clicks);
    // Scrolled to the end, the content starts at x -300 and the button shows at 100..200.
    scroll->set_normalizedPosition({1, 0});
    Click({150, 150});
    EXPECT_EQ(1, clicks);
}

TEST_F(ScrollRectTest, ContentThatFitsDoesNotMove)
{
    content->set_sizeDelta({150, 300});
    scroll->set_normalizedPosition({1, 0});
    Frames(1);
    // Content 150 wide leaves nothing to scroll in a 200 wide viewport, so it stays at the left
    // edge although the position is kept as 1.
    EXPECT_FLOAT_EQ(100.0f, content->screenRect().x);
    EXPECT_FLOAT_EQ(1.0f, scroll->horizontalNormalizedPosition());
}

TEST_F(ScrollRectTest, PositionHoldsWhenTheContentGrows)
{
    scroll->set_normalizedPosition({1, 0});
    content->set_sizeDelta({800, 300});
    // The new size is followed up in the next frame. The overhang is now 600, so the content
    // starts at -500 and its right edge meets the viewport's at 300 again.
    Frames(1);
    EXPECT_FLOAT_EQ(300.0f, content->screenRect().xMax());
}

}  // namespace
