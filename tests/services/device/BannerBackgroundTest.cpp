/*
 * Checks the background drawn behind ad banners by reading the draw commands, textures and log
 * lines it leaves, not a rendered image. A test first sets a device profile, then builds a scene
 * that holds the background and its ad controller, sets positions and colours on the two, asks for
 * a size and runs frames. That order matters, because the screen is read as early as the build and
 * a placed background does not follow later screen changes. The remaining tests change the profile
 * under a running scene, or simulate a device, and check the safe area that results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdController.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/AdSize.h"
#include "platform/services/BannerView.h"
#include "platform/ui/GUISystem.h"
#include "services/device/BannerBgManager.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

// A phone screen, an ad controller that owns a banner background (its own
// start-up switched off) and the background itself.
class BannerBackgroundTest : public testing_support::EngineTest {
protected:
    // Starts from the current profile, so fields not listed here keep their values. The two
    // optional arguments are written even when left out, so a call without them clears a safe area
    // or orientation set by an earlier call.
    void UseScreen(int width, int height, float dpi, std::optional<Rect> safeArea = std::nullopt,
                   std::optional<Screen::ScreenOrientation> orientation = std::nullopt)
    {
        DeviceProfile profile = engine().GetSystem<DeviceSystem>().profile();
        profile.platform = "Android";
        profile.width = width;
        profile.height = height;
        profile.dpi = dpi;
        profile.safeArea = safeArea;
        profile.orientation = orientation;
        engine().GetSystem<DeviceSystem>().set_profile(profile);
    }

    // Call UseScreen first: the background has already recorded the screen size when this returns.
    // The log listener is added after the scene is loaded, so lines logged during the load are not
    // in the recorded list.
    void Build(bool showBannerBackground = true)
    {
        LoadScene("Banners", [this, showBannerBackground] {
            GameObject* go = GameObject::Create("AdController");
            background = go->AddComponent<BannerBgManager>();
            background->Logging = true;
            controller = go->AddComponent<AdController>();
            // Disabling the controller leaves its fields readable, so the background can still
            // take its settings and positions from it.
            controller->set_enabled(false);
            controller->showBannerBackground = showBannerBackground;
        });
        engine().log().AddListener([this](const std::string& text, LogType) { lines.push_back(text); });
    }

    // The immediate-mode drawing of the last frame.
    const std::vector<GUIDrawCommand>& Drawn() { return engine().GetSystem<GUISystem>().commands(); }
    // Returns copies in drawing order, so an index into the result says which background was drawn
    // first, second or third.
    std::vector<GUIDrawCommand> DrawnOf(GUIDrawCommand::Kind kind)
    {
        std::vector<GUIDrawCommand> out;
        for (const auto& c : Drawn())
            if (c.kind == kind) out.push_back(c);
        return out;
    }
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test. Each match adds 1 and each other line adds 0.
    int SafeAreaLines() const
    {
        int n = 0;
        for (const auto& l : lines) n += l.rfind("New safe area applied to ", 0) == 0;
        return n;
    }

    // Both pointers are null until Build has run. The game object in the scene holds the
    // components, and the fixture never deletes them.
    BannerBgManager* background = nullptr;
    AdController* controller = nullptr;
    std::vector<std::string> lines;
};

// Textures keep 8 bits per channel.
void ExpectColor(Color actual, Color expected, const std::string& what)
{
    // The tolerance is one 8-bit level, about 0.0039. A channel of 0.5 falls between levels 127
    // and 128, that is 0.498 and 0.502, and either one passes.
    constexpr float kStep = 1.0f / 255.0f;
    EXPECT_NEAR(actual.r, expected.r, kStep) << what;
    EXPECT_NEAR(actual.g, expected.g, kStep) << what;
    EXPECT_NEAR(actual.b, expected.b, kStep) << what;
    EXPECT_NEAR(actual.a, expected.a, kStep) << what;
}

// The label text goes into each message, so a failure tells which rectangle differed as well as
// which edge.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.width, expected.width) << what;
    EXPECT_FLOAT_EQ(actual.height, expected.height) << what;
}

// ---- one background drawn from a banner view ------------------------------------

struct PlacementCase {
    const char* name;
    int width, height;
    float dpi;
    // The test looks only at whether the width is zero. A non-zero width selects the standard
    // banner size, and zero selects an adaptive size of width 0.
    int viewWidthDp, viewHeightDp;  // 0 wide: a view that has not measured itself yet
    bool smart;
    AdPosition position;
    // Height in pixels cut from the bottom of the safe area; 0 means the profile reports no safe
    // area at all. With 40 on a 1080 high screen the area is y 40, height 1040.
    float bottomInset;
    Rect background;  // where the texture is drawn, at its own size
    // Top-left corner of the label in pixels; its size is fixed at 20 x 20.
    Vector2 label;
    int fontSize = 12;
};

class BannerPlacementTest : public BannerBackgroundTest, public ::testing::WithParamInterface<PlacementCase> {};

// Position, smart setting and font size are set before the sizing call and the frame, because the
// place is worked out from them when the background is built.
TEST_P(BannerPlacementTest, TheBackgroundAndItsLabelSitWhereThePositionPutsThem)
{
    const PlacementCase& c = GetParam();
    UseScreen(c.width, c.height, c.dpi,
              c.bottomInset > 0 ? std::optional<Rect>(Rect(0, c.bottomInset, c.width, c.height - c.bottomInset)) : std::nullopt);
    Build();
    controller->HasSmartbanner = c.smart;
    controller->banner_Position = c.position;
    background->label_FontSize = c.fontSize;
    // Only the unmeasured view makes the background fall back on its default size, so the
    // assertion below confirms that the chosen view really is of the intended kind.
    auto view = BannerView::Create("unit", c.viewWidthDp ? AdSize::Banner() : AdSize::LandscapeAnchoredAdaptive(0),
                                   c.position);
    ASSERT_EQ(view->GetWidthInPixels() > 0, c.viewWidthDp > 0);
    background->SetBannerSize(*view);
    Frames(1);

    const auto textures = DrawnOf(GUIDrawCommand::Kind::Texture);
    const auto labels = DrawnOf(GUIDrawCommand::Kind::Label);
    // Exactly one of each is required before index 0 is used; a second texture would mean that
    // another kind of background was drawn too.
    ASSERT_EQ(textures.size(), 1u);
    ASSERT_EQ(labels.size(), 1u);
    ExpectRect(textures[0].rect, c.background, "background");
    ASSERT_TRUE(textures[0].texture);
    // The texture must have the same size as the rectangle it is drawn into, so that its border is
    // not stretched.
    EXPECT_EQ(textures[0].texture->width(), static_cast<int>(c.background.width));
    EXPECT_EQ(textures[0].texture->height(), static_cast<int>(c.background.height));
    ExpectRect(labels[0].rect, Rect(c.label.x, c.label.y, 20, 20), "label");
    EXPECT_EQ(labels[0].text, "AD");
    EXPECT_EQ(labels[0].style.fontSize, c.fontSize);
    EXPECT_EQ(labels[0].style.fontStyle, FontStyle::Bold);
}

// The first case traced: x is 2400/2 - 990/2 = 705 and y is 1080 - 170 = 910. Its label ends at
// the right edge, 705 + 990 - 20 = 1675, and starts 3 below the top, 913. At the top the label
// hangs from the lower edge instead: 80 - 12 - 3 = 65. On the right-hand positions it starts 3 in
// from the left edge, 1410 + 3 = 1413.
INSTANTIATE_TEST_SUITE_P(
    Banners, BannerPlacementTest,
    ::testing::Values(
        // 320 x 50 points at 480 dpi are 960 x 150 pixels; the background adds 30 x 20.
        PlacementCase{"BottomOfALandscapePhone", 2400, 1080, 480, 320, 50, false, AdPosition::Bottom, 0,
                      Rect(705, 910, 990, 170), {1675, 913}},
        // A smart banner keeps its label clear of the border and the font: 3 + 12 further left.
        PlacementCase{"SmartBannerLabelMovesLeft", 2400, 1080, 480, 320, 50, true, AdPosition::Bottom, 0,
                      Rect(705, 910, 990, 170), {1660, 913}},
        // No measured width: the default 290 x 30 points, 580 x 60 pixels at 320 dpi.
        PlacementCase{"DefaultSizeAtTheTop", 1280, 720, 320, 0, 0, false, AdPosition::Top, 0,
                      Rect(335, 0, 610, 80), {925, 65}},
        // Top-left lifts its label by 12 whatever the font size; top-right by the font size.
        PlacementCase{"TopLeftLabelUsesTwelve", 2400, 1080, 480, 320, 50, false, AdPosition::TopLeft, 0,
                      Rect(0, 0, 990, 170), {970, 155}, 16},
        PlacementCase{"TopRightLabelUsesTheFontSize", 2400, 1080, 480, 320, 50, false, AdPosition::TopRight, 0,
                      Rect(1410, 0, 990, 170), {1413, 151}, 16},
        // Only bottom-left is lifted by the bottom inset ...
        PlacementCase{"BottomLeftAboveTheInset", 2400, 1080, 480, 320, 50, false, AdPosition::BottomLeft, 40,
                      Rect(0, 870, 990, 170), {970, 873}},
        // ... bottom-right is not.
        PlacementCase{"BottomRightIgnoresTheInset", 2400, 1080, 480, 320, 50, false, AdPosition::BottomRight, 40,
                      Rect(1410, 910, 990, 170), {1413, 913}},
        // Odd sizes halve toward zero, each term on its own: 1001/2 - 991/2 = 500 - 495.
        PlacementCase{"CentreHalvesEachTerm", 1001, 601, 480, 320, 50, false, AdPosition::Center, 0,
                      Rect(5, 215, 990, 170), {975, 370}}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected shift of 200 is the full width the safe area loses, 2400 - 2200, and not its left
// edge of 100. The label moves by the same amount, so it keeps its place on the background.
TEST_F(BannerBackgroundTest, ANarrowerSafeAreaShiftsTheBannerBackgroundRight)
{
    UseScreen(2400, 1080, 480, Rect(100, 0, 2200, 1080));
    Build();
    controller->banner_Position = AdPosition::Bottom;
    background->SetBannerSize(*BannerView::Create("unit", AdSize::Banner(), AdPosition::Bottom));
    Frames(1);
    const auto textures = DrawnOf(GUIDrawCommand::Kind::Texture);
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_FLOAT_EQ(textures[0].rect.x, 705 + 200);
    EXPECT_FLOAT_EQ(DrawnOf(GUIDrawCommand::Kind::Label)[0].rect.x, 1675 + 200);
}

// Samples sit on both sides of each border edge, so a border one pixel too wide or too narrow
// fails. The colours must be set before the frame that fills the texture.
TEST_F(BannerBackgroundTest, TheTextureIsFilledWithItsColourAndFramedByTheBorder)
{
    UseScreen(2400, 1080, 480);
    Build();
    background->BannerColor = Color(0.2f, 0.4f, 0.6f, 0.8f);
    background->bannerBorderColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    background->SetBannerSize(*BannerView::Create("unit", AdSize::Banner(), AdPosition::Bottom));
    Frames(1);
    ASSERT_TRUE(background->bannerTexture);
    const Texture2D& t = *background->bannerTexture;
    EXPECT_FALSE(t.mipChain());
    EXPECT_EQ(t.format(), TextureFormat::RGBA32);
    EXPECT_GT(t.version(), 0u) << "uploaded";
    // Here w is 990 and h is 170. The border width is read from the component, so the sample
    // points follow if it changes.
    const int w = t.width(), h = t.height(), b = background->borderWidth;
    // These points belong to the border: the outermost left column, then the innermost border
    // pixel on the left, right, low and high side. The other coordinate is held at the middle to
    // stay clear of the corners.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, h / 2}, {b - 1, h / 2}, {w - b, h / 2}, {w / 2, b - 1}, {w / 2, h - b}})
        ExpectColor(t.GetPixel(x, y), background->bannerBorderColor, std::to_string(x) + "," + std::to_string(y));
    // Each of these lies one pixel further in than the border points above and must already show
    // the fill colour.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{b, h / 2}, {w - b - 1, h / 2}, {w / 2, b}, {w / 2, h - b - 1}})
        ExpectColor(t.GetPixel(x, y), background->BannerColor, std::to_string(x) + "," + std::to_string(y));
}

TEST_F(BannerBackgroundTest, TheAdaptiveBackgroundSpansTheScreenWithThinSideBorders)
{
    UseScreen(2400, 1080, 480);
    Build();
    controller->adaptiveBannerPosition = AdPosition::Bottom;
    background->SetDefaultAdaptiveBannerSize();
    // Read before the first frame, while the height is still the bare 20 x 480/160 = 60. The drawn
    // height below is 90, as building the background adds 30.
    EXPECT_FLOAT_EQ(background->adaptiveBannerHeight, 60.0f) << "20 points at 480 dpi";
    Frames(1);
    const auto textures = DrawnOf(GUIDrawCommand::Kind::Texture);
    ASSERT_EQ(textures.size(), 1u);
    ExpectRect(textures[0].rect, Rect(0, 1080 - 90, 2400, 90), "adaptive");
    const Texture2D& t = *textures[0].texture;
    // Columns 0 and 2399 are border and column 1 is fill, while along the bottom rows 0 to 2 are
    // border and row 3 is fill. The side and bottom borders therefore have different widths.
    ExpectColor(t.GetPixel(0, 45), background->adaptiveBorderColor, "left column");
    ExpectColor(t.GetPixel(1, 45), background->adaptiveColor, "the side borders are one pixel wide");
    ExpectColor(t.GetPixel(2399, 45), background->adaptiveBorderColor, "right column");
    ExpectColor(t.GetPixel(1200, 2), background->adaptiveBorderColor, "bottom rows");
    ExpectColor(t.GetPixel(1200, 3), background->adaptiveColor, "inside");
    // Full width starts at x 0, so the label's place follows the bottom rule from there.
    ExpectRect(DrawnOf(GUIDrawCommand::Kind::Label)[0].rect, Rect(2380, 993, 20, 20), "label");
}

// No frame runs here, so these are the plain sizes without the additions made for drawing. At 320
// dpi a point is 2 pixels: the native size is 270 x 2 = 540 by 230 x 2 = 460.
TEST_F(BannerBackgroundTest, DefaultSizesFollowTheDensityAndTheSmartSetting)
{
    UseScreen(1600, 900, 320);
    Build();
    background->SetDefaultNativeSize();
    EXPECT_FLOAT_EQ(background->nativeWidht, 540.0f);
    EXPECT_FLOAT_EQ(background->nativeHeight, 460.0f);
    // The setting is read while a size is being set, so both calls are needed after the change.
    // The widths become the screen width of 1600, while the banner height stays at 30 x 2 = 60.
    controller->HasSmartbanner = true;
    background->SetDefaultBannerSize();
    background->SetDefaultNativeSize();
    EXPECT_FLOAT_EQ(background->defaultBannerWidht, 1600.0f);
    EXPECT_FLOAT_EQ(background->defaultBannerHeight, 60.0f);
    EXPECT_FLOAT_EQ(background->defaultNativeWidht, 1600.0f);
}

// Two frames run before the first check because the additions must be made once, not per frame:
// 960 + 30 stays 990 and does not grow to 1020.
TEST_F(BannerBackgroundTest, ClearingRemovesTheBackgroundAndSizingAgainBuildsANewTexture)
{
    UseScreen(2400, 1080, 480);
    Build();
    background->SetBannerSize(*BannerView::Create("unit", AdSize::Banner(), AdPosition::Bottom));
    Frames(2);
    ASSERT_EQ(DrawnOf(GUIDrawCommand::Kind::Texture).size(), 1u);
    const std::uint64_t first = background->bannerTexture->id();
    EXPECT_EQ(DrawnOf(GUIDrawCommand::Kind::Texture)[0].texture->id(), first) << "built once, drawn every frame";
    EXPECT_FLOAT_EQ(background->bannerWidht, 990.0f) << "the additions are kept";

    background->DestroyBannerBG();
    // The draw commands are those of the last frame, so a new frame has to run before the list can
    // be empty.
    Frames(1);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_FALSE(background->showBannerBg);

    background->SetBannerSize(*BannerView::Create("unit", AdSize::Banner(), AdPosition::Bottom));
    Frames(1);
    ASSERT_EQ(DrawnOf(GUIDrawCommand::Kind::Texture).size(), 1u);
    // A new id proves that the old texture was not reused, and the width of 990 shows that sizing
    // started again from 960 and not from the enlarged value.
    EXPECT_NE(background->bannerTexture->id(), first);
    EXPECT_FLOAT_EQ(background->bannerWidht, 990.0f);
}

// If the place were worked out anew on the 1080 x 2400 screen, it would be x 540 - 495 = 45 and y
// 2400 - 170 = 2230. The old values show that drawing uses the stored place until a size is set
// again.
TEST_F(BannerBackgroundTest, RotatingWithoutResizingKeepsTheOldPlace)
{
    UseScreen(2400, 1080, 480);
    Build();
    controller->banner_Position = AdPosition::Bottom;
    background->SetBannerSize(*BannerView::Create("unit", AdSize::Banner(), AdPosition::Bottom));
    Frames(1);
    UseScreen(1080, 2400, 480);
    Frames(1);
    ExpectRect(DrawnOf(GUIDrawCommand::Kind::Texture)[0].rect, Rect(705, 910, 990, 170), "kept");
}

TEST_F(BannerBackgroundTest, WithTheSettingOffNothingIsDrawnButSizesAreStillRecorded)
{
    UseScreen(2400, 1080, 480);
    Build(false);
    background->SetBannerSize(*BannerView::Create("unit", AdSize::Banner(), AdPosition::Bottom));
    background->SetDefaultNativeSize();
    Frames(2);
    EXPECT_TRUE(Drawn().empty());
    // The width is 960 and not 990 because the 30 is added when a background is built, which does
    // not happen with the setting off.
    EXPECT_FLOAT_EQ(background->bannerWidht, 960.0f);
    EXPECT_GT(background->nativeWidht, 0.0f);
}

// The native background is the third texture, so it is drawn last. Its size is 270 x 3 + 30 = 840
// by 230 x 3 + 20 = 710, and half of each, 420 and 355, is taken from the screen centre.
TEST_F(BannerBackgroundTest, AllThreeKindsAreDrawnTogether)
{
    UseScreen(2400, 1080, 480);
    Build();
    controller->nativebannerPosition = AdPosition::Center;
    background->SetDefaultBannerSize();
    background->SetDefaultAdaptiveBannerSize();
    background->SetDefaultNativeSize();
    Frames(1);
    EXPECT_EQ(DrawnOf(GUIDrawCommand::Kind::Texture).size(), 3u);
    EXPECT_EQ(DrawnOf(GUIDrawCommand::Kind::Label).size(), 3u);
    // 270 x 230 points at 480 dpi plus the additions, centred.
    ExpectRect(DrawnOf(GUIDrawCommand::Kind::Texture)[2].rect, Rect(1200 - 420, 540 - 355, 840, 710), "native");
}

// ---- safe area --------------------------------------------------------------

TEST_F(BannerBackgroundTest, EachChangeOfSafeAreaSizeOrOrientationLogsOneLine)
{
    // The profile is changed one property at a time, each step keeping the values of the step
    // before, so every extra line can be traced to a single cause.
    UseScreen(2400, 1080, 480);
    Build();
    EXPECT_EQ(background->LastScreenSize, (std::array<int, 2>{2400, 1080}));
    Frames(5);
    // Lines logged in the first frames are taken as the baseline, so the test does not depend on
    // how many there are.
    const int atStart = SafeAreaLines();

    UseScreen(2400, 1080, 480, Rect(80, 40, 2240, 1040));
    // Three frames run after each change, to show that one change gives one line and not one for
    // every frame.
    Frames(3);
    EXPECT_EQ(SafeAreaLines(), atStart + 1) << "a new safe area";
    EXPECT_FLOAT_EQ(background->LastSafeArea.y, 40.0f);

    UseScreen(1080, 2400, 480, Rect(80, 40, 2240, 1040));
    Frames(3);
    EXPECT_EQ(SafeAreaLines(), atStart + 2) << "a new screen size";

    UseScreen(1080, 2400, 480, Rect(80, 40, 2240, 1040), Screen::ScreenOrientation::PortraitUpsideDown);
    Frames(3);
    EXPECT_EQ(SafeAreaLines(), atStart + 3) << "a new orientation";
    Frames(10);
    EXPECT_EQ(SafeAreaLines(), atStart + 3);
}

// The area changes after Build so that the listener hears the line. With both conform flags false,
// the insets of 80 and 40 are dropped on both axes and the full 2400 x 1080 is logged.
TEST_F(BannerBackgroundTest, TheLogLineShowsTheAreaWidenedToTheFullScreen)
{
    UseScreen(2400, 1080, 480);
    Build();
    UseScreen(2400, 1080, 480, Rect(80, 40, 2240, 1040));
    Frames(1);
    // Calling back() on an empty vector is undefined, so the test must stop here if nothing was
    // logged.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "New safe area applied to AdController: x=0, y=0, w=2400, h=1080 on full extents w=2400, h=1080");
    EXPECT_FALSE(background->ConformX);
    EXPECT_FALSE(background->ConformY);
}

struct SimCase {
    const char* name;
    SimDevice device;
    int width, height;
    Rect expected;
};

class SimulatedSafeAreaTest : public BannerBackgroundTest, public ::testing::WithParamInterface<SimCase> {};

// The same background is asked twice, first on a desktop platform and then on a phone, with the
// simulated device still selected. The desktop must give the simulated area and the phone its own.
TEST_P(SimulatedSafeAreaTest, OnTheDevelopmentMachineASimulatedDeviceGivesItsScaledArea)
{
    UseScreen(GetParam().width, GetParam().height, 480);
    Build();
    DeviceProfile desktop = engine().GetSystem<DeviceSystem>().profile();
    desktop.platform = "LinuxPlayer";
    engine().GetSystem<DeviceSystem>().set_profile(desktop);
    // Sim is static and so not tied to this background; each case assigns it before asking for the
    // area.
    BannerBgManager::Sim = GetParam().device;
    const Rect r = background->GetSafeArea();
    // The simulated area is scaled to the screen and may come out with fractions, so half a pixel
    // of difference is allowed.
    EXPECT_NEAR(r.x, GetParam().expected.x, 0.5f);
    EXPECT_NEAR(r.y, GetParam().expected.y, 0.5f);
    EXPECT_NEAR(r.width, GetParam().expected.width, 0.5f);
    EXPECT_NEAR(r.height, GetParam().expected.height, 0.5f);

    desktop.platform = "Android";
    engine().GetSystem<DeviceSystem>().set_profile(desktop);
    ExpectRect(background->GetSafeArea(), Screen::safeArea(), "a phone reports its own");
}

// The shape of the screen selects the portrait or landscape area of a device. Portrait leaves 102
// pixels at the bottom and 2436 - 102 - 2202 = 132 at the top. Landscape loses 132 on both sides
// and 63 at the bottom. The last case loses 171 on the left only, since 171 + 2789 = 2960.
INSTANTIATE_TEST_SUITE_P(
    Devices, SimulatedSafeAreaTest,
    ::testing::Values(SimCase{"None", SimDevice::None, 1125, 2436, Rect(0, 0, 1125, 2436)},
                      SimCase{"IPhoneXPortrait", SimDevice::iPhoneX, 1125, 2436, Rect(0, 102, 1125, 2202)},
                      SimCase{"IPhoneXLandscape", SimDevice::iPhoneX, 2436, 1125, Rect(132, 63, 2172, 1062)},
                      SimCase{"PixelRightLandscape", SimDevice::Pixel3XL_LSR, 2960, 1440, Rect(171, 0, 2789, 1440)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
