/*
 * Lays out widgets, calls BuildUIDrawList and checks the items it returns, so nothing has to be
 * rendered. The list has one entry per canvas that sorts on its own, and each entry holds its
 * visible widgets in drawing order with rect, colour, texture area and clip worked out in screen
 * pixels. Most cases look up a single item by its object's name. Because the list is a snapshot,
 * it is built again after each change that a case wants to see.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UITest.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDrawList.h"

using namespace engine;

namespace {

class UIDrawListTest : public ui_test::UITest {
protected:
    // Object names in the order of the items, which is the drawing order the tests compare.
    static std::vector<std::string> Names(const UICanvasDraw& c)
    {
        std::vector<std::string> out;
        for (const UIDrawItem& i : c.items) out.push_back(i.gameObject->name);
        return out;
    }
    // Returns a copy, so the result stays valid when the list passed in is a temporary. The first
    // match wins, so a widget that is looked up needs a name of its own.
    static std::optional<UIDrawItem> Find(const std::vector<UICanvasDraw>& list, const std::string& name)
    {
        for (const auto& c : list)
            for (const auto& i : c.items)
                if (i.gameObject->name == name) return i;
        return std::nullopt;
    }
};

TEST_F(UIDrawListTest, CanvasesBySortingOrderWidgetsByHierarchy)
{
    // Made first but sorted at 10, after the canvas at -1, so the order of creation cannot pass
    // for the sorting order.
    Canvas* top = MakeCanvas("Top", 10);
    MakeImage("Dialog", top->transform(), {0, 0, 10, 10});
    Canvas* hud = MakeCanvas("Hud", -1);
    Image* panel = MakeImage("Panel", hud->transform(), {0, 0, 10, 10});
    MakeImage("Icon", panel->transform(), {0, 0, 5, 5});
    MakeImage("Badge", hud->transform(), {0, 0, 10, 10});
    // A nested canvas that sorts on its own forms a group of its own.
    Canvas* popup = MakeCanvas("Popup", 20, hud->transform());
    popup->set_overrideSorting(true);
    MakeImage("PopupBody", popup->transform(), {0, 0, 10, 10});

    auto list = BuildUIDrawList();
    ASSERT_EQ(3u, list.size());
    EXPECT_EQ(hud, list[0].canvas);
    // A child follows its parent and comes before the parent's next sibling. PopupBody is missing
    // although its canvas lies below this one, since that canvas sorts on its own.
    EXPECT_EQ((std::vector<std::string>{"Panel", "Icon", "Badge"}), Names(list[0]));
    EXPECT_EQ((std::vector<std::string>{"Dialog"}), Names(list[1]));
    EXPECT_EQ(20, list[2].sortingOrder);
    EXPECT_EQ((std::vector<std::string>{"PopupBody"}), Names(list[2]));
}

// Every widget but the first has one reason to draw nothing: an inactive object, a disabled
// component, a clear colour, no width, no text, a group alpha of 0 or a fill of 0. All of them
// must be gone from the list, not merely present with zero alpha.
TEST_F(UIDrawListTest, HiddenWidgetsAreLeftOut)
{
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Shown", canvas->transform(), {0, 0, 10, 10});
    MakeImage("Inactive", canvas->transform(), {0, 0, 10, 10})->gameObject()->SetActive(false);
    MakeImage("Disabled", canvas->transform(), {0, 0, 10, 10})->set_enabled(false);
    MakeImage("Clear", canvas->transform(), {0, 0, 10, 10})->set_color(Color::clear());
    MakeImage("Empty", canvas->transform(), {0, 0, 0, 10});
    MakeRect("NoText", canvas->transform(), {0, 0, 10, 10})->gameObject()->AddComponent<Text>();
    Image* faded = MakeImage("FadedOut", canvas->transform(), {0, 0, 10, 10});
    faded->gameObject()->AddComponent<CanvasGroup>()->set_alpha(0.0f);
    Image* unfilled = MakeImage("Unfilled", canvas->transform(), {0, 0, 10, 10});
    unfilled->set_type(Image::Type::Filled);
    unfilled->set_fillAmount(0.0f);

    auto list = BuildUIDrawList();
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ((std::vector<std::string>{"Shown"}), Names(list[0]));
}

// `expected` is the alpha of the drawn item: the group alphas multiplied together and then by the
// image's own.
struct AlphaCase {
    float outer, inner;
    bool innerIgnores;
    float imageAlpha;
    float expected;
};

class GroupAlphaTest : public UIDrawListTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(GroupAlphaTest, NestedGroupsMultiplyTheirAlpha)
{
    const AlphaCase& c = GetParam();
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* outer = GameObject::Create("Outer", canvas->transform());
    outer->AddComponent<CanvasGroup>()->set_alpha(c.outer);
    GameObject* inner = GameObject::Create("Inner", outer->transform());
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->set_alpha(c.inner);
    // When set, the outer group's alpha is left out, so 0.2 outside and 0.5 inside give 0.5 and
    // not 0.1.
    innerGroup->set_ignoreParentGroups(c.innerIgnores);
    Image* image = MakeImage("Image", inner->transform(), {0, 0, 10, 10});
    image->set_color(Color(0.2f, 0.4f, 0.6f, c.imageAlpha));

    std::optional<UIDrawItem> item = Find(BuildUIDrawList(), "Image");
    ASSERT_TRUE(item.has_value());
    EXPECT_NEAR(c.expected, item->color.a, 1e-6f);
    // Groups fade the alpha alone; the colour channels pass through unchanged.
    EXPECT_FLOAT_EQ(0.4f, item->color.g);
    // Effective covers the groups but not the image, so the image's alpha is multiplied in here to
    // reach the same number.
    EXPECT_NEAR(c.expected, CanvasGroup::Effective(image->gameObject()).alpha * c.imageAlpha, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Alphas, GroupAlphaTest,
                         ::testing::Values(AlphaCase{1, 1, false, 1, 1},
                                           AlphaCase{0.5f, 1, false, 1, 0.5f},
                                           AlphaCase{0.5f, 0.5f, false, 1, 0.25f},
                                           AlphaCase{0.5f, 0.5f, false, 0.5f, 0.125f},
                                           AlphaCase{0.2f, 0.5f, true, 1, 0.5f},
                                           AlphaCase{2.0f, 1, false, 1, 1}));  // alpha is kept within 0..1

TEST_F(UIDrawListTest, DisabledGroupHasNoEffect)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Image", canvas->transform(), {0, 0, 10, 10});
    auto* group = image->gameObject()->AddComponent<CanvasGroup>();
    group->set_alpha(0.3f);
    group->set_interactable(false);
    // Had the group counted, the alpha would be 0.3 and the image locked. Switching the component
    // off has to cancel both.
    group->set_enabled(false);
    EXPECT_FLOAT_EQ(1.0f, Find(BuildUIDrawList(), "Image")->color.a);
    EXPECT_TRUE(CanvasGroup::Effective(image->gameObject()).interactable);
}

TEST_F(UIDrawListTest, ControlTintMultipliesTheColour)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Button", canvas->transform(), {0, 0, 10, 10}, nullptr);
    // A green of 0.5 tells a product from a replacement: the item must show half of the tint's
    // green, not the tint's green itself.
    button->targetGraphic()->set_color(Color(1, 0.5f, 1, 1));
    button->set_interactable(false);
    std::optional<UIDrawItem> item = Find(BuildUIDrawList(), "Button");
    Color d = button->colors().disabledColor;
    EXPECT_FLOAT_EQ(d.r, item->color.r);
    EXPECT_FLOAT_EQ(0.5f * d.g, item->color.g);
    EXPECT_FLOAT_EQ(d.a, item->color.a);
}

// A way and an end to fill from, with the part of the screen and of the texture that should remain
// at a quarter fill.
struct FillCase {
    Image::FillMethod method;
    int origin;
    Rect expectedRect;
    Rect expectedUv;
};

class LinearFillTest : public UIDrawListTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(LinearFillTest, LinearFillIsCutToTheFilledPart)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Image* bar = MakeImage("Bar", canvas->transform(), {100, 100, 200, 40});
    // The sprite covers its whole texture, so the unfilled image would use coordinates 0..1 and a
    // quarter fill shows directly as 0.25.
    bar->set_sprite(Sprite::Create(std::make_shared<Texture2D>(8, 8)));
    bar->set_type(Image::Type::Filled);
    bar->set_fillMethod(GetParam().method);
    bar->set_fillOrigin(GetParam().origin);
    bar->set_fillAmount(0.25f);
    std::optional<UIDrawItem> item = Find(BuildUIDrawList(), "Bar");
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(GetParam().expectedRect, item->screenRect);
    EXPECT_EQ(GetParam().expectedUv, item->uvRect);
    // The cut is already in the rect and the texture coordinates, so the renderer has no fill left
    // to work out.
    EXPECT_FALSE(item->radialFill);
}

// The bar is 200 x 40 at (100, 100). A quarter of its width is 50, which from the far end starts
// at 100 + 200 - 50 = 250 and at 0.75 in the texture. A quarter of its height is 10, which from
// the far end starts at 100 + 40 - 10 = 130. Cutting both rects alike keeps the picture from being
// squeezed.
INSTANTIATE_TEST_SUITE_P(
    Fills, LinearFillTest,
    ::testing::Values(FillCase{Image::FillMethod::Horizontal, 0, {100, 100, 50, 40}, {0, 0, 0.25f, 1}},
                      FillCase{Image::FillMethod::Horizontal, 1, {250, 100, 50, 40}, {0.75f, 0, 0.25f, 1}},
                      FillCase{Image::FillMethod::Vertical, 0, {100, 100, 200, 10}, {0, 0, 1, 0.25f}},
                      FillCase{Image::FillMethod::Vertical, 1, {100, 130, 200, 10}, {0, 0.75f, 1, 0.25f}}));

TEST_F(UIDrawListTest, FillAmountIsKeptWithinRange)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Image* gauge = MakeImage("Gauge", canvas->transform(), {0, 0, 10, 10});
    float amounts[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.25f};
    // Steps up past the end, as a gauge fed by a running sum might. The last step, 1.25, must be
    // stored as 1.
    for (float a : amounts) gauge->set_fillAmount(a);
    EXPECT_FLOAT_EQ(1.0f, gauge->fillAmount());
    gauge->set_fillAmount(-0.5f);
    EXPECT_FLOAT_EQ(0.0f, gauge->fillAmount());
}

// A radial part is no rectangle, so the item keeps the full rect and passes the amount and the
// origin on.
TEST_F(UIDrawListTest, RadialFillIsLeftToTheRenderer)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Image* gauge = MakeImage("Gauge", canvas->transform(), {100, 100, 50, 50});
    gauge->set_type(Image::Type::Filled);
    gauge->set_fillMethod(Image::FillMethod::Radial360);
    gauge->set_fillOrigin(2);
    gauge->set_fillAmount(0.6f);
    std::optional<UIDrawItem> item = Find(BuildUIDrawList(), "Gauge");
    EXPECT_TRUE(item->radialFill);
    EXPECT_EQ(Rect(100, 100, 50, 50), item->screenRect);
    EXPECT_FLOAT_EQ(0.6f, item->fillAmount);
    EXPECT_EQ(2, item->fillOrigin);
    // An image without a sprite is still listed, with a null sprite.
    EXPECT_EQ(nullptr, item->sprite);
}

TEST_F(UIDrawListTest, PreserveAspectFitsTheSpriteAroundThePivot)
{
    Canvas* canvas = MakeCanvas("Canvas");
    auto tex = std::make_shared<Texture2D>(64, 32);
    SpriteRef wide = Sprite::Create(tex);
    Image* avatar = MakeImage("Avatar", canvas->transform(), {100, 100, 100, 100});
    avatar->set_sprite(wide);
    avatar->set_preserveAspect(true);
    avatar->rectTransform()->set_pivot({0.5f, 0.5f});
    // MakeRect put the pivot in the lower-left corner. With the pivot now in the middle, the
    // position has to move to (150, 150) for the rect to stay at (100, 100, 100, 100).
    avatar->rectTransform()->set_anchoredPosition({150, 150});

    std::optional<UIDrawItem> item = Find(BuildUIDrawList(), "Avatar");
    // The sprite is 2 to 1, so at the full width of 100 it is 50 high. It shrinks around the pivot
    // at y = 150, which puts the lower edge at 125.
    EXPECT_EQ(Rect(100, 125, 100, 50), item->screenRect);
    EXPECT_EQ(wide, item->sprite);
    EXPECT_EQ(tex, item->texture);
}

TEST_F(UIDrawListTest, RawImageShowsItsTexture)
{
    Canvas* canvas = MakeCanvas("Canvas");
    auto frame = std::make_shared<Texture2D>(16, 9);
    auto* screen = MakeRect("VideoScreen", canvas->transform(), {0, 0, 160, 90})->gameObject()->AddComponent<RawImage>();
    screen->set_texture(frame);
    // Half of the texture is shown in the full rect: the area is passed on as set and does not
    // change the size on screen.
    screen->set_uvRect(Rect(0, 0, 0.5f, 1));
    std::optional<UIDrawItem> item = Find(BuildUIDrawList(), "VideoScreen");
    EXPECT_EQ(UIDrawItem::Kind::RawImage, item->kind);
    EXPECT_EQ(frame, item->texture);
    EXPECT_EQ(Rect(0, 0, 0.5f, 1), item->uvRect);
}

TEST_F(UIDrawListTest, TextCarriesItsFormatScaledToPixels)
{
    Canvas* canvas = MakeCanvas("Canvas");
    // Half of the 800 x 600 screen each way, so the canvas scales by 2: font size 16 becomes 32,
    // and the rect (10, 10, 100, 20) becomes (20, 20, 200, 40).
    canvas->set_referenceResolution({400, 300});
    Text* label = MakeRect("Cash", canvas->transform(), {10, 10, 100, 20})->gameObject()->AddComponent<Text>();
    label->set_text("$1250");
    label->set_fontSize(16);
    label->set_fontStyle(FontStyle::Bold);
    label->set_alignment(TextAnchor::MiddleRight);
    label->set_richText(true);
    label->set_color(Color(1, 1, 1, 0.7f));

    auto list = BuildUIDrawList();
    EXPECT_FLOAT_EQ(2.0f, list[0].scaleFactor);
    std::optional<UIDrawItem> item = Find(list, "Cash");
    EXPECT_EQ(UIDrawItem::Kind::Text, item->kind);
    EXPECT_EQ("$1250", item->text);
    EXPECT_FLOAT_EQ(32.0f, item->fontSize);
    EXPECT_EQ(FontStyle::Bold, item->fontStyle);
    EXPECT_TRUE(label->bold());
    EXPECT_EQ(TextAnchor::MiddleRight, item->alignment);
    EXPECT_TRUE(item->richText);
    EXPECT_FLOAT_EQ(0.7f, item->color.a);
    EXPECT_EQ(Rect(20, 20, 200, 40), item->screenRect);
    // -1 stands for no caret, here because the text belongs to no focused field.
    EXPECT_EQ(-1, item->caret);
}

TEST_F(UIDrawListTest, FocusedFieldShowsItsCaret)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Image* box = MakeImage("Field", canvas->transform(), {100, 100, 200, 40});
    auto* field = box->gameObject()->AddComponent<InputField>();
    Text* label = MakeRect("Label", box->transform(), {0, 0, 200, 40})->gameObject()->AddComponent<Text>();
    field->set_textComponent(label);
    // The last letter takes two bytes in UTF-8, so a caret of 3 after the click shows that it
    // counts characters, not bytes.
    field->set_text("Zoë");
    EXPECT_EQ(-1, Find(BuildUIDrawList(), "Label")->caret);

    Click({150, 120});
    EXPECT_EQ(3, Find(BuildUIDrawList(), "Label")->caret);

    // An empty focused field still shows where typing goes.
    field->set_text("");
    // The same empty text without focus would be left out of the list, as NoText is above.
    EXPECT_EQ(0, Find(BuildUIDrawList(), "Label")->caret);
}

TEST_F(UIDrawListTest, MaskClipsWhatLiesBelowIt)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Image* view = MakeImage("View", canvas->transform(), {100, 100, 200, 100});
    auto* mask = view->gameObject()->AddComponent<Mask>();
    // Reaches from x = 250 to 350 on screen, past the mask's right edge at 300. The item's clip is
    // the mask's whole rect, not the part of the item that shows.
    MakeImage("Item", view->transform(), {150, 0, 100, 100});
    Image* inner = MakeImage("InnerView", view->transform(), {-50, 50, 100, 100});
    inner->gameObject()->AddComponent<Mask>();
    MakeImage("Deep", inner->transform(), {0, 0, 10, 10});

    auto list = BuildUIDrawList();
    std::optional<UIDrawItem> view_ = Find(list, "View");
    // A mask clips what is below it, not the graphic on its own object.
    EXPECT_FALSE(view_->clipped);
    std::optional<UIDrawItem> item = Find(list, "Item");
    EXPECT_TRUE(item->clipped);
    EXPECT_EQ(Rect(100, 100, 200, 100), item->clipRect);
    // Nested masks narrow each other.
    EXPECT_EQ(Rect(100, 150, 50, 50), Find(list, "Deep")->clipRect);

    // Hiding the mask's graphic removes its item from the list.
    mask->set_showMaskGraphic(false);
    EXPECT_FALSE(Find(BuildUIDrawList(), "View").has_value());
}

TEST_F(UIDrawListTest, SafeAreaFitsItsRectIntoTheUncoveredScreen)
{
    // A changed copy of the profile is put back, so the other device settings stay as they were.
    DeviceProfile profile = engine().GetSystem<DeviceSystem>().profile();
    profile.safeArea = Rect(40, 0, 720, 560);
    engine().GetSystem<DeviceSystem>().set_profile(profile);
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* area = RectTransform::Create("Safe", canvas->transform());
    // With no size of its own, the rect is exactly the area between its anchors, which is what the
    // safe area sets.
    area->set_sizeDelta({0, 0});
    auto* safe = area->gameObject()->AddComponent<SafeArea>();
    EXPECT_EQ(Rect(40, 0, 720, 560), safe->safeArea());
    EXPECT_EQ(Rect(40, 0, 720, 560), area->screenRect());

    safe->set_conformY(false);
    // Stretches the anchors over the whole canvas again, so that a height of 600 is not spoiled by
    // the earlier fit to 560. The next frame narrows x once more to 40..760 and leaves y alone.
    area->set_anchorMin({0, 0});
    area->set_anchorMax({1, 1});
    Frames(1);
    EXPECT_EQ(Rect(40, 0, 720, 600), area->screenRect());
}

}  // namespace
