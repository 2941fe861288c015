// The renderer in a real window: what each part of the scene and the UI puts
// on screen, read back from the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <set>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "support/window/WindowTest.h"
#include "platform/anim/Outline.h"
#include "platform/anim/VideoClip.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/camera/Camera.h"
#include "platform/core/Light.h"
#include "platform/core/RenderSettings.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/core/Transform.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/ShadowCasters.h"
#include "platform/render/ShadowMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using render_test::Near;
using render_test::WindowTest;

constexpr int kBox = 0, kSphere = 1, kCylinder = 2, kCapsule = 3, kPlane = 4;

// The component is returned so that callers can parent images to its transform or reach its game
// object. Canvases with a higher sorting order draw over lower ones.
engine::Canvas* MakeCanvas(int sortingOrder)
{
    engine::RectTransform* rt = engine::RectTransform::Create("Canvas");
    auto* canvas = rt->gameObject()->AddComponent<engine::Canvas>();
    canvas->set_sortingOrder(sortingOrder);
    return canvas;
}

// An image whose lower-left corner and size in screen pixels are `r`.
engine::Image* MakeImage(engine::Transform* parent, Rect r, Color color)
{
    engine::RectTransform* rt = engine::RectTransform::Create("Image", parent);
    // Anchors and pivot at zero make the position an offset from the parent's lower-left corner.
    // That equals screen pixels directly under a canvas; under another image it is relative to
    // that image, as the mask test uses.
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({0, 0});
    rt->set_pivot({0, 0});
    rt->set_anchoredPosition({r.x, r.y});
    rt->set_sizeDelta({r.width, r.height});
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->set_color(color);
    return image;
}

// Compares channels instead of an exact colour, because lighting changes the shade. The bytes are
// promoted to int, so adding 60 cannot wrap round.
bool Reddish(const std::uint8_t* p) { return p[0] > p[1] + 60 && p[0] > p[2] + 60; }

class RendererTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A skip or fatal failure in the base set-up returns from that function alone, so it has
        // to be tested here before going on to the scene.
        if (IsSkipped() || HasFatalFailure()) return;
        // A flat sky, so whatever is not sky shows plainly.
        auto sky = engine::MakeMaterial("Sky", Color::white());
        // Three equal stops leave no gradient, so one colour comparison recognises sky anywhere in
        // the frame.
        sky->skyTop = sky->skyHorizon = sky->skyBottom = kSky;
        engine::RenderSettings::set_skybox(sky);
    }
    // Cuts the position down to whole pixels, so results of WorldToScreenPoint can be passed on
    // directly. Where the image is a temporary, as in At(Render(2), center)[0], the pixel is read
    // before the full expression ends.
    const std::uint8_t* At(const engine::PixelImage& image, Vector2 p) const
    {
        return image.AtScreen(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    static constexpr Color kSky{0.2f, 0.3f, 0.4f, 1.0f};
};

// A small scene with shapes of every kind and a HUD button, run for 120 frames.
TEST_F(RendererTest, SceneAndHudButtonShowWhereTheyAre)
{
    engine::GameObject* cameraObject = MakeCamera({0, 3, -8}, {0, 0, 0});
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->AddComponent<engine::Light>()->intensity = 1.1f;
    sun->transform()->set_eulerAngles({50, 30, 0});
    MakeShape("Ground", kPlane, {0, 0, 0}, {30, 1, 30}, Color(0.35f, 0.5f, 0.3f));
    engine::GameObject* box = MakeShape("Box", kBox, {-2.5f, 0.5f, 0}, {1, 1, 1}, Color(0.9f, 0.1f, 0.1f));
    MakeShape("Ball", kSphere, {0, 0.6f, 1}, {1.2f, 1.2f, 1.2f}, Color(0.1f, 0.3f, 0.9f));
    MakeShape("Post", kCylinder, {2.5f, 1, 0}, {0.6f, 2, 0.6f}, Color(0.9f, 0.8f, 0.1f));
    MakeShape("Guard", kCapsule, {1.2f, 1, -2}, {0.5f, 2, 0.5f}, Color(0.6f, 0.2f, 0.7f));

    engine::Canvas* hud = MakeCanvas(10);
    const Rect buttonRect(width_ - 150.0f, 40.0f, 110.0f, 70.0f);
    const Color buttonColor(0.1f, 0.85f, 0.35f);
    engine::Image* hand = MakeImage(hud->transform(), buttonRect, buttonColor);
    int clicks = 0;
    hand->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });

    const engine::PixelImage image = Render(120);
    ASSERT_EQ(image.width, width_);
    ASSERT_EQ(image.height, height_);

    // Not blank: many colours, and more than the sky.
    std::set<std::uint32_t> colours;
    int sky = 0;
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        // Packs each channel's upper four bits into one key, so (255, 128, 0) becomes 15, 8, 0, or
        // 0xF80. Slight differences in shade mostly share a key, and passing 20 keys takes real
        // variety.
        colours.insert((image.rgba[i] / 16u) << 8 | (image.rgba[i + 1] / 16u) << 4 | (image.rgba[i + 2] / 16u));
        if (Near(&image.rgba[i], kSky, 4)) ++sky;
    }
    EXPECT_GT(colours.size(), 20u);
    EXPECT_LT(sky, width_ * height_ / 2);

    // The button covers its rectangle, and only that.
    for (Vector2 p : {buttonRect.center(), Vector2{buttonRect.x + 3, buttonRect.y + 3},
                      Vector2{buttonRect.xMax() - 3, buttonRect.yMax() - 3}})
        EXPECT_TRUE(Near(At(image, p), buttonColor)) << p.x << "," << p.y << ": " << render_test::Describe(At(image, p));
    // Four pixels beyond the left and the top edge. With the probes three pixels inside the
    // corners, this pins those edges to within a few pixels.
    for (Vector2 p : {Vector2{buttonRect.x - 4, buttonRect.center().y}, Vector2{buttonRect.center().x, buttonRect.yMax() + 4}})
        EXPECT_FALSE(Near(At(image, p), buttonColor)) << p.x << "," << p.y;

    // The box is where the camera says it is.
    auto* camera = cameraObject->GetComponent<engine::Camera>();
    // Ties the picture to the camera's own conversion: the pixel where the box's centre projects
    // must show the box.
    Vector3 onScreen = camera->WorldToScreenPoint(box->transform()->position());
    EXPECT_TRUE(Reddish(At(image, {onScreen.x, onScreen.y}))) << render_test::Describe(At(image, {onScreen.x, onScreen.y}));
    // The box's top is at y = 1, and this point is at y = 2, a full unit above it.
    Vector3 beside = camera->WorldToScreenPoint(box->transform()->position() + Vector3{0, 1.5f, 0});
    EXPECT_FALSE(Reddish(At(image, {beside.x, beside.y})));
    // The ground, box, ball, post and guard; the HUD's image does not count as a shape.
    EXPECT_EQ(renderer().stats().shapeRenderers, 5);
}

TEST_F(RendererTest, LightIntensityAndFog)
{
    MakeCamera({0, 0, -6}, {0, 0, 0});
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    auto* light = sun->AddComponent<engine::Light>();
    // The light travels along +z, the way the camera looks, so it meets the wall's near face head
    // on and brightness follows the intensity directly.
    sun->transform()->set_forward({0, 0, 1});  // straight onto the faces the camera sees
    MakeShape("Wall", kBox, {0, 0, 0}, {2, 2, 0.2f}, Color(0.5f, 0.5f, 0.5f));
    const Vector2 center(width_ * 0.5f, height_ * 0.5f);

    light->intensity = 0.2f;
    // One channel is enough, since the wall is an even grey. The value is kept as an int, so the
    // sums below are ordinary integer arithmetic.
    int dim = At(Render(2), center)[0];
    light->intensity = 1.0f;
    int bright = At(Render(2), center)[0];
    EXPECT_GT(bright, dim + 40) << dim << " vs " << bright;

    const Color fog(0.9f, 0.6f, 0.3f);
    engine::RenderSettings::set_fog(true);
    engine::RenderSettings::set_fogColor(fog);
    // The wall's near face is at z = -0.1, 5.9 units from the camera. At this density the pixel
    // must be the fog's colour, and at the tiny one below it must return to the brightness
    // measured without fog.
    engine::RenderSettings::set_fogDensity(2.0f);
    EXPECT_TRUE(Near(At(Render(2), center), fog, 6)) << "dense fog hides the wall";
    engine::RenderSettings::set_fogDensity(0.0001f);
    EXPECT_NEAR(At(Render(2), center)[0], bright, 3) << "thin fog leaves it";
}

// The shadow map keeps what stands still and draws what moves over it: the
// shadows must still follow a caster that moves, one that moves once after
// standing, and the sun when it turns, from one frame to the next.
TEST_F(RendererTest, ShadowsFollowTheirCasterAndTheSunFrameByFrame)
{
    auto* camera = MakeCamera({0, 8, -8}, {0, 0, 0})->GetComponent<engine::Camera>();
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->AddComponent<engine::Light>();
    // Straight down, so a shadow lies right under its caster: the box at (-2, 2, 0) darkens the
    // ground at (-2, 0, 0).
    sun->transform()->set_forward({0, -1, 0});
    MakeShape("Ground", kPlane, {0, 0, 0}, {30, 1, 30}, Color(0.6f, 0.6f, 0.6f));
    engine::GameObject* box = MakeShape("Box", kBox, {-2, 2, 0}, {1.5f, 1.5f, 1.5f}, Color(0.9f, 0.1f, 0.1f));
    engine::GameObject* ball = MakeShape("Ball", kSphere, {0, 2, 3}, {1.2f, 1.2f, 1.2f}, Color(0.1f, 0.3f, 0.9f));
    // Samples the frame where a ground point appears. The ground is grey, so the green channel
    // alone tells shade from light.
    const auto groundAt = [&](const engine::PixelImage& image, Vector3 p) {
        const Vector3 s = camera->WorldToScreenPoint(p);
        return static_cast<int>(At(image, {s.x, s.y})[1]);
    };
    // Taken from the renderer's own constant, so the waiting steps still outlast the settling time
    // if that number changes.
    constexpr int kSettle = engine::ShadowCasters::kSettleFrames;
    struct Step {
        const char* what;
        int frames;
        // Called once per frame, not once per step: six frames with a shift of 1 carry the ball
        // from x = 0 to x = 6.
        std::function<void()> change;  // before each frame
        std::vector<Vector3> shaded, lit;
    };
    // The steps run in order on one scene, and each starts from where the last left it. After the
    // third the ball is at (6, 2, 3), after the fourth the box is at (2, 2, 0). The lit points
    // include places a caster has left, such as (0, 0, 3), so a stale shadow fails the step.
    const Step steps[] = {
        {"first frame", 1, [] {}, {{-2, 0, 0}, {0, 0, 3}}, {{2, 0, 0}}},
        {"both stood still long enough to be kept", kSettle + 1, [] {}, {{-2, 0, 0}, {0, 0, 3}}, {{2, 0, 0}}},
        {"the ball moves every frame",
         6,
         [&] { ball->transform()->set_position(ball->transform()->position() + Vector3{1, 0, 0}); },
         {{-2, 0, 0}, {6, 0, 3}},
         {{0, 0, 3}, {3, 0, 3}, {2, 0, 0}}},
        {"the box, long kept, moved once", 1, [&] { box->transform()->set_position({2, 2, 0}); },
         {{2, 0, 0}, {6, 0, 3}}, {{-2, 0, 0}, {0, 0, 3}}},
        {"nothing moved", kSettle + 1, [] {}, {{2, 0, 0}, {6, 0, 3}}, {{-2, 0, 0}, {0, 0, 3}}},
        // Slanted 45° towards +x: the shadows fall two metres on, past the casters' feet.
        {"the sun turned", 1, [&] { sun->transform()->set_forward({1, -1, 0}); }, {{4, 0, 0}, {8, 0, 3}},
         {{2, 0, 0}, {6, 0, 3}}},
    };
    for (const Step& step : steps) {
        engine::PixelImage image;
        for (int f = 0; f < step.frames; ++f) {
            step.change();
            // Each frame replaces the last, so the step's final frame alone is judged. With
            // one-frame steps, a shadow that lags by a frame is caught.
            image = Render(1);
        }
        // Each shaded point must be more than 40 levels darker than each lit one in the same
        // frame. Comparing within the frame avoids fixing absolute brightness, which changes as
        // the sun turns.
        for (Vector3 shaded : step.shaded)
            for (Vector3 lit : step.lit)
                EXPECT_LT(groundAt(image, shaded) + 40, groundAt(image, lit))
                    << step.what << ": " << shaded.x << "," << shaded.z << " against " << lit.x << "," << lit.z;
    }
}

// The sun's square stays where it is while the view wanders within a few
// metres of it, so a slowly moving camera keeps the still shadows it drew.
TEST_F(RendererTest, TheShadowMapsSquareFollowsTheViewOnlyOnceItHasWandered)
{
    std::string error;
    auto shadow = engine::ShadowMap::Create(engine::ShadowMap::kDefaultSize, &error);
    // Fatal, because the map is dereferenced below; the error text says why creation failed.
    ASSERT_TRUE(shadow) << error;
    const float drift = engine::ShadowMap::kDrift;
    const Vector3 sun = Vector3{0.3f, -1, 0.2f}.normalized();
    struct Step {
        const char* what;
        Vector3 position;
        Vector3 forward;
        Vector3 sun;
        bool moved;
    };
    // One map goes through the steps in order, and moved tells whether its matrix changes from the
    // step before. The asides start from the first fit at x = 0: 0.8 of the drift must leave the
    // square alone, twice the drift must shift it. The last two steps keep the position and change
    // just the view direction or the sun.
    const Step steps[] = {
        {"first fit", {0, 2, 0}, {0, 0, 1}, sun, true},
        {"a step aside", {1, 2, 0}, {0, 0, 1}, sun, false},
        {"nearly as far as it may drift", {0.8f * drift, 2, 0.5f}, {0, 0, 1}, sun, false},
        {"past the drift", {2.0f * drift, 2, 0}, {0, 0, 1}, sun, true},
        {"turned round: the square lies behind", {2.0f * drift, 2, 0}, {0, 0, -1}, sun, true},
        {"the sun turned a little", {2.0f * drift, 2, 0}, {0, 0, -1}, Vector3{0.3f, -1, 0.25f}.normalized(), true},
    };
    // A default matrix, which the first fit must differ from; that is why the first step counts as
    // moved.
    engine::Matrix4 last;
    for (const Step& step : steps) {
        engine::CameraView view;
        view.position = step.position;
        view.rotation = engine::Quaternion::LookRotation(step.forward, Vector3::up());
        engine::SceneLighting lighting;
        lighting.lightDirection = step.sun;
        shadow->Fit(view, lighting);
        // An exact comparison on purpose: shadows kept from earlier frames fit only if the matrix
        // is identical, not merely close.
        EXPECT_EQ(shadow->viewProjection().m != last.m, step.moved) << step.what;
        last = shadow->viewProjection();
    }
}

TEST_F(RendererTest, SkyGradientFollowsTheSkyMaterial)
{
    // A level view puts the horizon at mid-height, so the three samples fall near the top colour,
    // on the horizon and near the bottom colour.
    MakeCamera({0, 0, 0}, {0, 0, 10});
    auto sky = engine::MakeMaterial("Sky", Color::white());
    sky->skyTop = Color(0, 0, 1);
    sky->skyHorizon = Color(1, 1, 1);
    sky->skyBottom = Color(0, 1, 0);
    engine::RenderSettings::set_skybox(sky);
    const engine::PixelImage image = Render(1);
    // Screen rows count up from the bottom, so height_ - 2 is close to the top edge.
    const std::uint8_t* top = image.AtScreen(width_ / 2, height_ - 2);
    const std::uint8_t* middle = image.AtScreen(width_ / 2, height_ / 2);
    const std::uint8_t* bottom = image.AtScreen(width_ / 2, 1);
    // Between the horizon's white and the top's blue, red fades while blue stays full, so the gap
    // between them shows how far the blend has gone.
    EXPECT_GT(top[2], top[0] + 60) << render_test::Describe(top);
    EXPECT_TRUE(Near(middle, Color::white(), 20)) << render_test::Describe(middle);
    EXPECT_GT(bottom[1], bottom[0] + 60) << render_test::Describe(bottom);
}

TEST_F(RendererTest, CheckerPatternShowsBothColours)
{
    MakeCamera({0, 0, -3}, {0, 0, 0});
    engine::GameObject* board = MakeShape("Board", kBox, {0, 0, 0}, {2, 2, 0.1f}, Color::white());
    auto* r = board->GetComponent<engine::ShapeRenderer>();
    r->material()->checker = 2;
    r->material()->checkerColor = Color::black();
    const engine::PixelImage image = Render(1);
    auto* camera = engine::Camera::main();
    auto at = [&](Vector3 world) {
        Vector3 s = camera->WorldToScreenPoint(world);
        return image.AtScreen(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // The probes lie on the near face, at z = -0.05 for a board 0.1 deep, and at the middle of
    // three of its quarters.
    const std::uint8_t* a = at({-0.5f, -0.5f, -0.05f});
    const std::uint8_t* b = at({0.5f, -0.5f, -0.05f});
    // The threshold sorts each pixel into dark or light. Neighbouring squares must differ and
    // diagonal ones agree, with no say about which corner starts white.
    EXPECT_NE(a[0] > 60, b[0] > 60) << render_test::Describe(a) << " " << render_test::Describe(b);
    EXPECT_EQ(a[0] > 60, at({0.5f, 0.5f, -0.05f})[0] > 60) << "diagonal squares match";
}

TEST_F(RendererTest, CanvasesDrawInSortOrderWithGroupAlpha)
{
    MakeCamera({0, 0, -5}, {0, 0, 0});
    const Rect r(100, 100, 200, 100);
    engine::Canvas* high = MakeCanvas(5);
    engine::Canvas* low = MakeCanvas(1);  // made later, drawn first
    // Both images cover the same rectangle, so the centre pixel shows which canvas was drawn last.
    MakeImage(high->transform(), r, Color(0, 1, 0));
    MakeImage(low->transform(), r, Color(1, 0, 0));
    EXPECT_TRUE(Near(At(Render(1), r.center()), Color(0, 1, 0)));

    // Half of green over red gives (0.5, 0.5, 0). The red part shows that the lower canvas is
    // really drawn beneath, which the opaque case cannot tell.
    high->gameObject()->AddComponent<engine::CanvasGroup>()->set_alpha(0.5f);
    EXPECT_TRUE(Near(At(Render(1), r.center()), Color(0.5f, 0.5f, 0), 6)) << render_test::Describe(At(Render(1), r.center()));
}

TEST_F(RendererTest, FilledImagesShowOnlyTheirFill)
{
    MakeCamera({0, 0, -5}, {0, 0, 0});
    engine::Canvas* canvas = MakeCanvas(0);
    const Rect bar(50, 50, 200, 40);
    engine::Image* gauge = MakeImage(canvas->transform(), bar, Color(1, 1, 0));
    gauge->set_type(engine::Image::Type::Filled);
    gauge->set_fillMethod(engine::Image::FillMethod::Horizontal);
    gauge->set_fillAmount(0.25f);
    const Rect dial(350, 50, 100, 100);
    engine::Image* pie = MakeImage(canvas->transform(), dial, Color(0, 1, 1));
    pie->set_type(engine::Image::Type::Filled);
    pie->set_fillMethod(engine::Image::FillMethod::Radial360);
    pie->set_fillOrigin(2);  // from the top, clockwise: the right half at one half
    pie->set_fillAmount(0.5f);
    const engine::PixelImage image = Render(1);
    // A quarter of 200 pixels fills x from 50 to 100, so the probe at 70 is yellow and the one at
    // 230 shows sky.
    EXPECT_TRUE(Near(At(image, {bar.x + 20, bar.center().y}), Color(1, 1, 0)));
    EXPECT_TRUE(Near(At(image, {bar.x + 180, bar.center().y}), kSky));
    // The dial's centre is 50 pixels in, so 80 falls in its right half and 20 in its left.
    EXPECT_TRUE(Near(At(image, {dial.x + 80, dial.center().y}), Color(0, 1, 1)));
    EXPECT_TRUE(Near(At(image, {dial.x + 20, dial.center().y}), kSky));
}

TEST_F(RendererTest, TextDrawsInsideItsRectangle)
{
    MakeCamera({0, 0, -5}, {0, 0, 0});
    // Without a font no letters can be drawn, and the pixel counts below would fail for a reason
    // outside the renderer.
    if (!renderer().fonts().available()) GTEST_SKIP() << "no UI font";
    engine::Canvas* canvas = MakeCanvas(0);
    const Rect panel(40, 40, 300, 80);
    MakeImage(canvas->transform(), panel, Color::black());
    engine::RectTransform* rt = engine::RectTransform::Create("Label", canvas->transform());
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({0, 0});
    rt->set_pivot({0, 0});
    rt->set_anchoredPosition({panel.x, panel.y});
    rt->set_sizeDelta({panel.width, panel.height});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->set_text("CHECKPOINT");
    text->set_fontSize(32);
    text->set_alignment(engine::TextAnchor::MiddleCenter);
    text->set_color(Color::white());
    const engine::PixelImage image = Render(1);
    int inside = 0, outside = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // The tolerance of 40 lets in slightly softened stroke pixels. The black panel and the
            // sky are far from white, so what is counted comes from the text.
            if (!Near(image.AtScreen(x, y), Color::white(), 40)) continue;
            (panel.Contains({static_cast<float>(x), static_cast<float>(y)}) ? inside : outside)++;
        }
    EXPECT_GT(inside, 300) << "the letters' strokes";
    // At most half of the panel's 300 × 80 pixels, or 12000. Together with the lower bound this
    // rules out both missing letters and solid blocks in their place.
    EXPECT_LT(inside, static_cast<int>(panel.width * panel.height) / 2);
    EXPECT_EQ(outside, 0);
}

// Draws one fixed rectangle through the immediate-mode interface. The test sets the texture after
// adding the component and before the first frame is rendered.
class GuiDrawer final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Texture2D> texture;
    void OnGUI() override { engine::GUI::DrawTexture(Rect(10, 20, 60, 30), texture); }
};

TEST_F(RendererTest, ImmediateModeRectanglesRunFromTheTopLeft)
{
    MakeCamera({0, 0, -5}, {0, 0, 0});
    auto* drawer = engine::GameObject::Create("Gui")->AddComponent<GuiDrawer>();
    drawer->texture = std::make_shared<engine::Texture2D>(4, 4);
    drawer->texture->Fill(Color(1, 0, 1));
    // Applied after the fill and before rendering, so the drawn texture has the new pixels.
    drawer->texture->Apply();
    const engine::PixelImage image = Render(1);
    // 10..70 across, 20..50 down from the top.
    EXPECT_TRUE(Near(image.AtScreen(40, height_ - 35), Color(1, 0, 1)));
    // The same distance from the bottom instead of the top. A rectangle measured from the wrong
    // edge would cover this pixel.
    EXPECT_TRUE(Near(image.AtScreen(40, 35), kSky));
    EXPECT_TRUE(Near(image.AtScreen(80, height_ - 35), kSky));
}

TEST_F(RendererTest, OutlineRingsItsObject)
{
    engine::GameObject* cam = MakeCamera({0, 0, -6}, {0, 0, 0});
    engine::GameObject* crate = MakeShape("Crate", kBox, {0, 0, 0}, {1, 1, 1}, Color(0.3f, 0.3f, 0.3f));
    auto* outline = crate->AddComponent<engine::Outline>();
    outline->set_outlineColor(Color(1, 1, 0));
    outline->set_outlineWidth(6.0f);
    const engine::PixelImage image = Render(1);
    auto* camera = cam->GetComponent<engine::Camera>();
    // The middle of the near face's right edge. The camera looks straight at the box, so the sides
    // are hidden behind this face and its edge is the silhouette on screen.
    Vector3 edge = camera->WorldToScreenPoint({0.5f, 0, -0.5f});
    Vector3 center = camera->WorldToScreenPoint({0, 0, -0.5f});
    // Three pixels out is about the middle of the 6 pixel ring, and 20 pixels out is well past it.
    // The face's centre must keep its own colour, so the outline may not fill the object.
    EXPECT_TRUE(Near(image.AtScreen(static_cast<int>(edge.x) + 3, static_cast<int>(edge.y)), Color(1, 1, 0), 20));
    EXPECT_FALSE(Near(image.AtScreen(static_cast<int>(center.x), static_cast<int>(center.y)), Color(1, 1, 0), 60));
    EXPECT_TRUE(Near(image.AtScreen(static_cast<int>(edge.x) + 20, static_cast<int>(edge.y)), kSky));

    outline->set_enabled(false);
    // The ring's pixel goes back to sky in the next frame once the component is disabled.
    EXPECT_TRUE(Near(Render(1).AtScreen(static_cast<int>(edge.x) + 3, static_cast<int>(edge.y)), kSky));
}

TEST_F(RendererTest, VideoOverTheViewUnderTheUi)
{
    MakeCamera({0, 0, -5}, {0, 0, 0});
    MakeShape("Box", kBox, {0, 0, 0}, {1, 1, 1}, Color::red());
    engine::GameObject* screen = engine::GameObject::Create("Video");
    auto* player = screen->AddComponent<engine::VideoPlayer>();
    // The frame function ignores its argument, so the expected colour does not depend on which
    // video frame is showing.
    player->set_clip(engine::VideoClip::Create("news", 5.0, 10.0, [](long) { return Color(0.1f, 0.2f, 0.9f, 1); }));
    player->Play();
    engine::Canvas* canvas = MakeCanvas(0);
    MakeImage(canvas->transform(), Rect(10, 10, 40, 40), Color(1, 1, 1));
    const engine::PixelImage image = Render(2);
    // The red box is at the view's centre, so blue here means the video covers the scene; the
    // white image stays visible on top of it.
    EXPECT_TRUE(Near(image.AtScreen(width_ / 2, height_ / 2), Color(0.1f, 0.2f, 0.9f)));
    EXPECT_TRUE(Near(image.AtScreen(30, 30), Color::white()));
}

TEST_F(RendererTest, ControlLooksMasksAndRawImages)
{
    MakeCamera({0, 0, -5}, {0, 0, 0});
    engine::Canvas* canvas = MakeCanvas(0);
    // A disabled button shows dimmed and see-through, as its colours say.
    const Rect on(20, 20, 80, 40), off(120, 20, 80, 40);
    MakeImage(canvas->transform(), on, Color::white())->gameObject()->AddComponent<engine::Button>();
    auto* disabled = MakeImage(canvas->transform(), off, Color::white())->gameObject()->AddComponent<engine::Button>();
    // The image keeps its white colour; the change on screen comes from the button's state alone.
    disabled->set_interactable(false);
    // A viewport that clips its content: only the part inside shows.
    const Rect viewport(250, 20, 100, 100);
    engine::Image* port = MakeImage(canvas->transform(), viewport, Color(0, 0, 0));
    port->gameObject()->AddComponent<engine::Mask>();
    // Placed relative to the viewport's corner, this covers 300..500 by 70..270 on screen. The
    // mask leaves 300..350 by 70..120 of it.
    MakeImage(port->transform(), Rect(50, 50, 200, 200), Color(1, 0.5f, 0));
    // A raw image shows the part of its texture its uv rectangle picks: here the right half (blue).
    engine::RectTransform* rt = engine::RectTransform::Create("Raw", canvas->transform());
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({0, 0});
    rt->set_pivot({0, 0});
    rt->set_anchoredPosition({400, 20});
    rt->set_sizeDelta({100, 50});
    auto* raw = rt->gameObject()->AddComponent<engine::RawImage>();
    auto texture = std::make_shared<engine::Texture2D>(2, 1);
    texture->SetPixel(0, 0, Color(1, 0, 0));
    texture->SetPixel(1, 0, Color(0, 0, 1));
    texture->Apply();
    raw->set_texture(texture);
    // The blue texel covers u from 0.5 to 1, and this rectangle picks 0.75 to 1, entirely within
    // it.
    raw->set_uvRect(Rect(0.75f, 0, 0.25f, 1));

    const engine::PixelImage image = Render(2);
    const std::uint8_t* lit = At(image, on.center());
    const std::uint8_t* dim = At(image, off.center());
    EXPECT_TRUE(Near(lit, Color::white(), 4)) << render_test::Describe(lit);
    // 0.78 grey at half alpha over the sky.
    Color expected(0.78f * 0.5f + kSky.r * 0.5f, 0.78f * 0.5f + kSky.g * 0.5f, 0.78f * 0.5f + kSky.b * 0.5f);
    // The blend comes to about (0.49, 0.54, 0.59), with the sky's tint still visible through the
    // grey.
    EXPECT_TRUE(Near(dim, expected, 6)) << render_test::Describe(dim);
    // (340, 110) lies in both the content and the viewport.
    EXPECT_TRUE(Near(At(image, {viewport.xMax() - 10, viewport.yMax() - 10}), Color(1, 0.5f, 0), 4));
    // (360, 110) is still inside the content but past the viewport's right edge, so it is the mask
    // that hides it.
    EXPECT_TRUE(Near(At(image, {viewport.xMax() + 10, viewport.yMax() - 10}), kSky)) << "clipped by the mask";
    // (260, 30) lies in the viewport but left of and below the content, so the viewport's own
    // black shows: a masking image is still drawn itself.
    EXPECT_TRUE(Near(At(image, {viewport.x + 10, viewport.y + 10}), Color(0, 0, 0), 4));
    EXPECT_TRUE(Near(At(image, {450, 45}), Color(0, 0, 1), 4));
}

TEST_F(RendererTest, ScreenshotsAreThePngOfTheFrame)
{
    MakeCamera({0, 0, -5}, {0, 0, 0});
    MakeImage(MakeCanvas(0)->transform(), Rect(0, 0, 50, 30), Color(1, 0, 0));
    const engine::PixelImage image = Render(1);
    const auto path = dataDir() / "shot.png";
    std::string error;
    ASSERT_TRUE(engine::ScreenshotWriter::WritePng(image, path, &error)) << error;
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels gives RGBA whatever the file holds, in the same layout as the captured
    // image. The deleter hands the pixels back to stb when the test ends.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(path.c_str(), &w, &h, &n, 4), stbi_image_free);
    ASSERT_TRUE(pixels);
    // The sizes are asserted first because the comparison below reads as many bytes from the
    // decoded pixels as the frame has.
    ASSERT_EQ(w, width_);
    ASSERT_EQ(h, height_);
    // PNG is lossless, so the bytes must match exactly, alpha included.
    EXPECT_TRUE(std::equal(image.rgba.begin(), image.rgba.end(), pixels.get()));
    // The file's first row is the top of the screen: the red box sits in the bottom-left corner.
    const stbi_uc* bottomLeft = pixels.get() + (static_cast<size_t>(h - 5) * w + 5) * 4;
    EXPECT_TRUE(Near(bottomLeft, Color(1, 0, 0)));
    EXPECT_TRUE(Near(pixels.get() + 5 * 4, kSky));

    // The writer does not create the missing folder. It returns false, and its message must name
    // the path that could not be written.
    EXPECT_FALSE(engine::ScreenshotWriter::WritePng(image, dataDir() / "missing" / "shot.png", &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

}  // namespace
