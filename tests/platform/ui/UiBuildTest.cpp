/*
 * Builds small widget trees with the UiBuild helpers on a test canvas and compares the resulting
 * screen rectangles with values worked out by hand. Screen coordinates start at the bottom left
 * and y grows upwards. Layout is read back from nodes that already exist, so several tests change
 * the parent or the screen after building and expect the same nodes to follow. The later tests
 * cover clicks reaching a button and pictures whose pixels come from a callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UITest.h"
#include "platform/core/DeviceSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuild.h"

using namespace engine;

namespace {

using ui_test::ExpectRect;

class UiBuildTest : public ui_test::UITest {};

struct NodeCase {
    const char* name;
    Vector2 anchor, pivot, position, size;
    Rect expected;  // on the 800 x 600 screen, canvas scale 1
};

TEST_F(UiBuildTest, NodesSitTheirPivotAtTheAnchorPlusThePosition)
{
    // Left = anchor x + position x - pivot share of the width, and the same for the bottom. For
    // "centre moved" the anchor is (400, 300), the pivot lands on (270, 260), and half the size
    // taken off gives (160, 225). For "left edge, right pivot" the pivot lands on (100, 300), so
    // the node spans x 20 to 100.
    const NodeCase cases[] = {
        {"centre", UiBuild::kCenter, UiBuild::kCenter, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        {"centre moved", UiBuild::kCenter, UiBuild::kCenter, {-130, -40}, {220, 70}, {160, 225, 220, 70}},
        {"top-left corner", UiBuild::kTopLeft, UiBuild::kTopLeft, {14, -14}, {250, 60}, {14, 526, 250, 60}},
        {"centred on the top-right", UiBuild::kTopRight, UiBuild::kCenter, {-50, -50}, {40, 40}, {730, 530, 40, 40}},
        {"above the bottom", UiBuild::kBottom, UiBuild::kCenter, {0, 30}, {200, 40}, {300, 10, 200, 40}},
        {"left edge, right pivot", UiBuild::kLeft, UiBuild::kRight, {100, 0}, {80, 20}, {20, 290, 80, 20}},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    for (const NodeCase& c : cases) {
        RectTransform* node = UiBuild::Node(c.name, canvas->transform(), c.anchor, c.position, c.size, c.pivot);
        ExpectRect(c.expected, node->screenRect(), c.name);
    }
}

TEST_F(UiBuildTest, StretchedNodesFollowTheirParentInsetFromEachEdge)
{
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* parent = MakeRect("Parent", canvas->transform(), {100, 100, 400, 200});
    RectTransform* full = UiBuild::Stretch("Full", parent->transform());
    RectTransform* inset = UiBuild::Stretch("Inset", parent->transform(), 10);
    ExpectRect({100, 100, 400, 200}, full->screenRect(), "full");
    ExpectRect({110, 110, 380, 180}, inset->screenRect(), "inset");

    // Only the size changes; the lower left corner stays at (100, 100). The inset takes 10 off
    // both sides of each axis, so 300 x 60 leaves 280 x 40.
    parent->set_sizeDelta({300, 60});
    ExpectRect({100, 100, 300, 60}, full->screenRect(), "full after the parent shrank");
    ExpectRect({110, 110, 280, 40}, inset->screenRect(), "inset after the parent shrank");
}

struct ScreenCase {
    int width, height;
    float cornerSize;  // a 100-unit node, in pixels
};

TEST_F(UiBuildTest, ScaledCanvasesFillAnyScreenAndScaleByWidthAndHeightAlike)
{
    // The scale is the geometric mean of the width and height ratios to 1280 x 720. For 2560 x 360
    // that is sqrt(2 * 0.5) = 1, so the node stays 100 pixels; for 1280 x 960 it is sqrt(1 *
    // 1.3333) = 1.1547.
    const ScreenCase cases[] = {
        {1280, 720, 100}, {640, 360, 50}, {2560, 1440, 200}, {2560, 360, 100}, {1280, 960, 115.47f},
    };
    // The tree is built once, ahead of the loop, so every size after the first also proves that
    // existing nodes are laid out again.
    GameObject* root = UiBuild::CanvasRoot("Root", 3, {1280, 720});
    RectTransform* backdrop = UiBuild::Panel("Backdrop", root->transform(), Color::black())->rectTransform();
    RectTransform* corner =
        UiBuild::Node("Corner", root->transform(), UiBuild::kTopRight, {0, 0}, {100, 100}, UiBuild::kTopRight);
    for (const ScreenCase& c : cases) {
        engine().GetSystem<DeviceSystem>().SetScreenSize(c.width, c.height);
        const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height);
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        ExpectRect({0, 0, w, h}, backdrop->screenRect(), what);
        ExpectRect({w - c.cornerSize, h - c.cornerSize, c.cornerSize, c.cornerSize}, corner->screenRect(), what);
    }
}

TEST_F(UiBuildTest, ACaptionIsABoldLabelCoveringItsButton)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = UiBuild::Button("Play", canvas->transform(), UiBuild::kBottomLeft, {150, 120}, {200, 60},
                                     Color::white());
    Text* caption = UiBuild::Caption(button, "Caption", "PLAY", 24);
    // With no pivot given the button is centred on its position: 150 - 200 / 2 = 50 and 120 - 60 /
    // 2 = 90.
    ExpectRect({50, 90, 200, 60}, caption->rectTransform()->screenRect(), "caption");
    EXPECT_EQ(button->transform(), caption->transform()->parent());
    EXPECT_TRUE(caption->bold());
    EXPECT_EQ(TextAnchor::MiddleCenter, caption->alignment());
}

TEST_F(UiBuildTest, LabelsLetClicksThroughToWhatLiesUnder)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = UiBuild::Button("Play", canvas->transform(), UiBuild::kCenter, {0, 0}, {200, 60}, Color::white());
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    // A sibling drawn over the button, not a child it could pass the click up to.
    UiBuild::Label("Over", canvas->transform(), UiBuild::kCenter, {0, 0}, {400, 200}, "over", 20);

    // The point is the centre of both the button and the larger label, so the click counts only if
    // the label is passed over.
    Click({400, 300});
    EXPECT_EQ(1, clicks);
}

TEST_F(UiBuildTest, PicturesColourEachPixelFromTheBottomRow)
{
    // Red runs 0, 0.5, 1 along x and green is 0 in row 0 and 1 in row 1, so a flipped or
    // transposed picture fails the check.
    SpriteRef sprite = UiBuild::Picture(3, 2, [](int x, int y) { return Color(x / 2.0f, static_cast<float>(y), 0, 1); },
                                        "ramp");
    ASSERT_TRUE(sprite);
    const Texture2D& texture = *sprite->texture();
    EXPECT_EQ("ramp", sprite->name());
    EXPECT_EQ("ramp", texture.name);
    EXPECT_GT(texture.version(), 0u) << "applied";
    ExpectRect({0, 0, 3, 2}, sprite->rect(), "whole texture");
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const Color c = texture.GetPixel(x, y);
            // The tolerance of one 255th leaves room for 0.5, which has no exact eight-bit value.
            EXPECT_NEAR(x / 2.0f, c.r, 1.0f / 255) << x << "," << y;
            EXPECT_NEAR(static_cast<float>(y), c.g, 1.0f / 255) << x << "," << y;
        }
}

TEST_F(UiBuildTest, PicturesArePaintedWhenFirstReadNotWhenBuilt)
{
    // The painter holds its own reference to the counter, so the count stays valid however long
    // the sprite keeps the callback.
    auto painted = std::make_shared<int>(0);
    SpriteRef sprite = UiBuild::Picture(
        2, 2,
        [painted](int, int) {
            ++*painted;
            return Color::white();
        },
        "counted");
    EXPECT_EQ(0, *painted);
    EXPECT_EQ(Color::white(), sprite->texture()->GetPixel(1, 1));
    // Reading one pixel paints the whole 2 x 2 picture, hence four calls.
    EXPECT_EQ(4, *painted);
}

}  // namespace
