/*
 * Checks where RectTransforms land on an 800 x 600 screen, with y growing upwards from the bottom
 * edge. One table covers a single rect under a canvas, another the scale a canvas derives from its
 * reference resolution, and the remaining tests cover nesting, transform scale and movement,
 * offsets and screen resizing. Rects are set up in canvas units and compared in screen pixels,
 * which are the same as long as the canvas scale is 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UITest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

using ui_test::ExpectRect;

// One layout and the screen rect it must give. The size is the anchor span times the parent size,
// plus sizeDelta. The pivot point sits at anchoredPosition from the point that lies pivot of the
// way between the two anchors, and the lower left corner is the pivot point minus pivot times the
// size.
struct LayoutCase {
    // Used as the test name suffix, so it has to be unique and made of letters and digits.
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // on an 800 x 600 canvas of scale 1
};

class RectLayoutTest : public ui_test::UITest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayoutTest, ScreenRectFollowsAnchorsPivotAndOffsets)
{
    const LayoutCase& c = GetParam();
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = RectTransform::Create("Item", canvas->transform());
    rt->set_anchorMin(c.anchorMin);
    rt->set_anchorMax(c.anchorMax);
    rt->set_pivot(c.pivot);
    rt->set_anchoredPosition(c.anchoredPosition);
    rt->set_sizeDelta(c.sizeDelta);
    ExpectRect(c.expected, rt->screenRect());
}

// Two rows worked through: offCentrePivotMoved has its anchor at (400, 300), so its pivot point is
// (440, 280); taking off 0.25 * 100 and 0.75 * 40 gives the corner (415, 250). In
// stretchedWithMargins the anchors span the whole canvas, so the size is 800 - 20 by 600 - 40, and
// centring it leaves margins of 10 and 20.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayoutTest,
    ::testing::Values(
        LayoutCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        LayoutCase{"bottomLeft", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        LayoutCase{"topRight", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {690, 530, 100, 50}},
        LayoutCase{"topLeftPivot", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 50}, {5, 545, 50, 50}},
        LayoutCase{"bottomCentre", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {200, 40}, {300, 30, 200, 40}},
        LayoutCase{"stretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 780, 560}},
        LayoutCase{"topBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 520, 800, 80}},
        LayoutCase{"middleQuarter", {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {0, 0}, {0, 0}, {200, 150, 400, 300}},
        LayoutCase{"offCentrePivotMoved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {40, -20}, {100, 40}, {415, 250, 100, 40}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

class RectTransformTest : public ui_test::UITest {};

TEST_F(RectTransformTest, NestedRectsLayOutInTheirParents)
{
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas->transform(), {100, 100, 400, 200});
    RectTransform* inner = RectTransform::Create("Inner", panel->transform());
    inner->set_anchorMin({0, 0});
    inner->set_anchorMax({1, 1});
    inner->set_sizeDelta({-20, -20});
    RectTransform* dot = RectTransform::Create("Dot", inner->transform());
    dot->set_sizeDelta({50, 50});

    // The sizeDelta of -20 takes 10 off each side of the 400 x 200 panel, because the pivot is in
    // the middle by default.
    ExpectRect({110, 110, 380, 180}, inner->screenRect());
    // Default anchors centre the dot on the inner rect's middle, (300, 200).
    ExpectRect({275, 175, 50, 50}, dot->screenRect());
    // rect() is measured from the rect's own pivot, so a centred 50 x 50 box starts at -25
    // whatever its place on the screen.
    ExpectRect({-25, -25, 50, 50}, dot->rect());
    EXPECT_EQ(canvas, dot->canvas());
}

TEST_F(RectTransformTest, TransformScaleAndPositionApplyOnTop)
{
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = RectTransform::Create("Panel", canvas->transform());
    panel->set_sizeDelta({100, 100});
    RectTransform* child = MakeRect("Child", panel->transform(), {10, 10, 10, 10});
    ExpectRect({360, 260, 10, 10}, child->screenRect());

    panel->transform()->set_localScale({2, 2, 1});
    // Scaling works about the pivot at (400, 300). The child's corner was 40 left of and below
    // that point and is now 80 away, at (320, 220).
    ExpectRect({300, 200, 200, 200}, panel->screenRect());
    ExpectRect({320, 220, 20, 20}, child->screenRect());

    // A tween moving the transform moves the rect with it.
    child->transform()->set_localPosition({30, -10, 0});
    // The local position is added to the place the layout gives, in the panel's scaled units: 320
    // + 2 * 30 = 380 and 220 - 2 * 10 = 200.
    ExpectRect({380, 200, 20, 20}, child->screenRect());
}

TEST_F(RectTransformTest, ObjectWithoutRectFillsItsParent)
{
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas->transform(), {50, 60, 200, 100});
    // This object gets no RectTransform, so the child below is laid out against the panel as if it
    // were the direct parent.
    GameObject* group = GameObject::Create("Group", panel->transform());
    RectTransform* child = MakeRect("Child", group->transform(), {10, 10, 20, 20});
    ExpectRect({60, 70, 20, 20}, child->screenRect());
}

TEST_F(RectTransformTest, OffsetsMoveTheCornersOnly)
{
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = RectTransform::Create("Item", canvas->transform());
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({1, 1});
    rt->set_offsetMin({10, 20});
    rt->set_offsetMax({-30, -40});
    // With anchors on the canvas corners, the offsets are the distances of the rect's corners from
    // them: 800 - 10 - 30 = 760 wide and 600 - 20 - 40 = 540 high.
    ExpectRect({10, 20, 760, 540}, rt->screenRect());
    EXPECT_EQ(Vector2(10, 20), rt->offsetMin());
    EXPECT_EQ(Vector2(-30, -40), rt->offsetMax());

    rt->set_offsetMin({0, 0});
    // Moving the lower left corner leaves the upper right one at (770, 560), so the rect grows.
    ExpectRect({0, 0, 770, 560}, rt->screenRect());
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsIgnoresTheAnchorSpan)
{
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = RectTransform::Create("Bar", canvas->transform());
    rt->set_anchorMin({0, 0.5f});
    rt->set_anchorMax({1, 0.5f});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40);
    // The anchors already span 800, so a width of 300 needs a sizeDelta of 300 - 800. Vertically
    // the anchors coincide and the 40 is used as it is.
    EXPECT_NEAR(-500.0f, rt->sizeDelta().x, 1e-4f);
    ExpectRect({250, 280, 300, 40}, rt->screenRect());
}

TEST_F(RectTransformTest, StretchedRectsFollowTheScreenSize)
{
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = RectTransform::Create("Full", canvas->transform());
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({1, 1});
    rt->set_sizeDelta({0, 0});
    engine().GetSystem<DeviceSystem>().SetScreenSize(1024, 768);
    // No frame is run after the resize, so the rect has to reflect the new size as soon as it is
    // read.
    ExpectRect({0, 0, 1024, 768}, rt->screenRect());
}

// A match of 0 takes the width ratio, 1 the height ratio, and values between blend them
// geometrically: for a 1600 x 600 reference on 800 x 600 the ratios are 0.5 and 1, and a match of
// 0.5 gives the square root of 0.5. A zero reference leaves the scale at 1.
struct ScaleCase {
    Vector2 reference;
    float match;
    float expectedScale;
};

class CanvasScaleTest : public ui_test::UITest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, ReferenceResolutionScalesTheCanvas)
{
    const ScaleCase& c = GetParam();
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->set_referenceResolution(c.reference);
    canvas->set_matchWidthOrHeight(c.match);
    EXPECT_NEAR(c.expectedScale, canvas->scaleFactor(), 1e-4f);

    // Layout is in canvas units: a 100 x 50 box at (10, 10) covers scale times as many pixels.
    RectTransform* box = MakeRect("Box", canvas->transform(), {10, 10, 100, 50});
    float s = c.expectedScale;
    ExpectRect({10 * s, 10 * s, 100 * s, 50 * s}, box->screenRect());
    // The canvas itself still covers the whole screen.
    ExpectRect({0, 0, 800, 600}, canvas->GetComponent<RectTransform>()->screenRect());
}

INSTANTIATE_TEST_SUITE_P(Scales, CanvasScaleTest,
                         ::testing::Values(ScaleCase{{0, 0}, 0.0f, 1.0f},          // constant pixel size
                                           ScaleCase{{400, 300}, 0.0f, 2.0f},
                                           ScaleCase{{1600, 600}, 0.0f, 0.5f},    // matches the width
                                           ScaleCase{{1600, 600}, 1.0f, 1.0f},    // matches the height
                                           ScaleCase{{1600, 600}, 0.5f, std::sqrt(0.5f)}));

TEST_F(RectTransformTest, NestedCanvasUsesItsRootsScale)
{
    Canvas* root = MakeCanvas("Root");
    root->set_referenceResolution({400, 300});
    Canvas* nested = MakeCanvas("Nested", 5, root->transform());
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(root, nested->rootCanvas());
    EXPECT_FLOAT_EQ(2.0f, nested->scaleFactor());
    // 100 x 100 canvas units at scale 2, centred.
    ExpectRect({300, 200, 200, 200}, nested->GetComponent<RectTransform>()->screenRect());
}

TEST_F(RectTransformTest, ManualScaleFactorRejectsNonPositiveValues)
{
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->set_scaleFactor(1.5f);
    canvas->set_scaleFactor(0.0f);
    canvas->set_scaleFactor(-2.0f);
    // The zero and negative factors are ignored, so the last valid one stays in force.
    EXPECT_FLOAT_EQ(1.5f, canvas->scaleFactor());
}

}  // namespace
