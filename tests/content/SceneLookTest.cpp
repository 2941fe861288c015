// How the gameplay scene looks level by level, as data the window draws:
// the night lamps and the weather of each level, the patrol car's light bar,
// the runner's marker, and what the inspector sees at a level's start (the
// terminal in front, outlined, with the hand's word and a lit crosshair).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/BannerInset.h"
#include "content/Content.h"
#include "content/GameplayHud.h"
#include "content/GameplayScene.h"
#include "content/HudIcons.h"
#include "content/Lamps.h"
#include "content/LightBar.h"
#include "content/LookHighlight.h"
#include "content/PatrolRig.h"
#include "content/TargetMarker.h"
#include "content/UiKit.h"
#include "core/ProgressKeys.h"
#include "game/checkpoint/FPS.h"
#include "platform/anim/Outline.h"
#include "platform/anim/Precipitation.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Loads real levels and reads the state that drawing starts from, such as enabled lights, emission
// colours, outlines and HUD texts, so no picture has to be compared. The table tests further down
// need no scene and call the calculating functions directly.
class SceneLookTest : public testing_support::EngineTest {
protected:
    SceneLookTest()
    {
        content::RegisterScenes(engine().scenes());
        content::RegisterAssets(engine());
    }
    void LoadLevel(int mode, int level)
    {
        PlayerPrefs::SetInt(ProgressKeys::ModeNumber, mode);
        PlayerPrefs::SetInt(ProgressKeys::LevelOfMode(mode), level);
        // The unlock key counts modes from 1, while the other two keys count from 0: level 7 of
        // mode 0 is unlocked under UnlockLevel(1, 7).
        PlayerPrefs::SetInt(ProgressKeys::UnlockLevel(mode + 1, level), 1);
        engine().scenes().LoadScene(content::GameplayScene::kName);
        // The HUD fades in over the first seconds; the highlight shows with it.
        Seconds(3.0);
    }
    // Counts lamps whose light would really shine, with both the component and its object on. A
    // NightLamp without a light is passed over.
    static int LitLamps()
    {
        int lit = 0;
        for (content::NightLamp* lamp : FindObjectsOfType<content::NightLamp>())
            if (lamp->light && lamp->light->isActiveAndEnabled()) ++lit;
        return lit;
    }
    // Null stands for dry weather, so the tests can compare "has weather" with the rain column.
    static Precipitation* Weather()
    {
        for (Precipitation* p : FindObjectsOfType<Precipitation>())
            if (p->isActiveAndEnabled()) return p;
        return nullptr;
    }
};

struct LookCase {
    int mode;
    int level;
    bool night;
    bool rain;
    bool lightning;
};
void PrintTo(const LookCase& c, std::ostream* os) { *os << "mode " << c.mode << " level " << c.level; }

class LevelLook : public SceneLookTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LevelLook, LampsShineAtNightAndTheLevelsWeatherIsOver)
{
    const LookCase c = GetParam();
    LoadLevel(c.mode, c.level);
    // By night the number of lamps may differ between levels, so only a minimum is asked for; by
    // day a single lit lamp is a failure.
    if (c.night)
        EXPECT_GE(LitLamps(), 3) << "headlights, street lights, the booth";
    else
        EXPECT_EQ(LitLamps(), 0);
    Precipitation* weather = Weather();
    // Works both ways: a wet level must have running precipitation and a dry one must not.
    // Lightning is a property of that weather, so it is compared only when there is some.
    ASSERT_EQ(weather != nullptr, c.rain);
    if (weather) EXPECT_EQ(weather->lightning, c.lightning);
}

// The columns after mode and level are night, rain and lightning. The last row has all three at
// once.
INSTANTIATE_TEST_SUITE_P(Table, LevelLook,
                         ::testing::Values(LookCase{0, 0, false, false, false}, LookCase{0, 7, false, true, false},
                                           LookCase{0, 9, true, false, false}, LookCase{1, 0, false, false, false},
                                           LookCase{1, 5, false, true, false}, LookCase{1, 7, true, false, false},
                                           LookCase{1, 9, true, true, true}));

TEST(LightBarTest, RedAndBlueTakeTurnsAndEachFlashesTwiceARound)
{
    int redFlashes = 0, blueFlashes = 0;
    bool redWas = false, blueWas = false;
    for (int i = 0; i < 800; ++i) {
        // Steps through one round in 800 even samples, from 0 up to just before the end, with no
        // scene or clock involved.
        const float t = content::LightBar::kRoundSeconds * static_cast<float>(i) / 800.0f;
        const bool red = content::LightBar::RedOn(t), blue = content::LightBar::BlueOn(t);
        EXPECT_FALSE(red && blue) << "both lit at " << t;
        // Adds one only where a flash begins, that is lit now and dark a sample ago. Off, on, on,
        // off, on counts two. Both colours start as dark, so a flash already lit at time 0 is
        // counted.
        redFlashes += red && !redWas;
        blueFlashes += blue && !blueWas;
        redWas = red;
        blueWas = blue;
    }
    EXPECT_EQ(redFlashes, 2);
    EXPECT_EQ(blueFlashes, 2);
}

TEST_F(SceneLookTest, ThePatrolCarsLightBarGlowsInTurn)
{
    LoadLevel(1, 0);
    GameObject* car = GameObject::Find(content::PatrolRig::kCar);
    ASSERT_NE(car, nullptr);
    auto* bar = car->GetComponent<content::LightBar>();
    ASSERT_NE(bar, nullptr);
    bool sawRed = false, sawBlue = false;
    // Watches frame by frame, since one look could fall in a dark moment. Sixty frames must be
    // enough to catch each colour at least once; a slower round would need more.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        const bool red = bar->red->emission.r > 0.5f, blue = bar->blue->emission.b > 0.5f;
        EXPECT_FALSE(red && blue);
        // The red light must go on and off together with the red glow, or the car would light its
        // surroundings while the lamp looks dark.
        EXPECT_EQ(bar->redLight->intensity > 0.0f, red);
        sawRed |= red;
        sawBlue |= blue;
    }
    EXPECT_TRUE(sawRed && sawBlue);
}

// In onScreen, x and y are pixels and z is the depth in front of the camera; a negative z means
// the target is behind.
struct PlaceCase {
    const char* name;
    Vector3 onScreen;
    Vector2 expected;
};

class MarkerPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(MarkerPlace, OnScreenItSitsOverTheTargetElseOnTheEdgeTowardsIt)
{
    // A margin of 70 on a 1280 x 720 screen leaves x from 70 to 1210 and y from 70 to 650 for the
    // marker.
    const Vector2 p = content::TargetMarker::Place(GetParam().onScreen, {1280, 720}, 70);
    EXPECT_NEAR(p.x, GetParam().expected.x, 0.5f);
    EXPECT_NEAR(p.y, GetParam().expected.y, 0.5f);
}

// Off screen, the point slides along the line to the centre (640, 360). AboveAndLeft is (-1280,
// 720) away; the height allows only 290 of 720, a factor of 0.403, giving x 124.4 and y 650.
// Behind the camera the sides swap: x 1000 becomes 1280 - 1000 = 280, set on the lower margin.
INSTANTIATE_TEST_SUITE_P(Table, MarkerPlace,
                         ::testing::Values(PlaceCase{"InView", {400, 300, 20}, {400, 300}},
                                           PlaceCase{"OffTheRight", {2540, 360, 20}, {1210, 360}},
                                           PlaceCase{"AboveAndLeft", {-640, 1080, 20}, {124.4f, 650}},
                                           PlaceCase{"BehindOnTheLeft", {1000, 360, -5}, {280, 70}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLookTest, TheChaseMarksTheNextTargetOnTheHud)
{
    LoadLevel(1, 4);
    auto* marker = FindObjectOfType<content::TargetMarker>();
    ASSERT_NE(marker, nullptr);
    ASSERT_FALSE(marker->targets.empty());
    EXPECT_TRUE(marker->marker->gameObject()->activeSelf());
    // Looks for the unit only, because the distance itself depends on where the cars are.
    EXPECT_NE(marker->distance->text().find(" m"), std::string::npos);
    EXPECT_EQ(GameObject::Find(content::LookHighlight::kCrosshair), nullptr) << "no crosshair at the wheel";
}

class CareerStart : public SceneLookTest, public ::testing::WithParamInterface<int> {};

TEST_P(CareerStart, TheInspectorStartsFacingTheTerminalOutlinedWithTheHandsWord)
{
    LoadLevel(0, GetParam());
    // The look target is found by the running game, not by the test, so this also shows that the
    // start position and direction of the player are right.
    FPS* inspector = FPS::instance.get();
    ASSERT_NE(inspector, nullptr);
    GameObject* terminal = inspector->lookTarget.get();
    ASSERT_NE(terminal, nullptr) << "nothing to act on in front at the start";
    // The tag is matched letter by letter, in this spelling, also in the list of usable tags
    // further down; changing it in one place breaks the look.
    EXPECT_EQ(terminal->tag, "Attandance");
    EXPECT_TRUE(inspector->HandButton->activeSelf());
    auto* outline = terminal->GetComponent<Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->isActiveAndEnabled());
    auto* highlight = FindObjectOfType<content::LookHighlight>();
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->hint->text(), "ATTEND");
    EXPECT_EQ(highlight->crosshair->color(), content::UiKit::kAccent);
}

INSTANTIATE_TEST_SUITE_P(Levels, CareerStart, ::testing::Values(0, 2, 7));

TEST_F(SceneLookTest, TheOutlineGoesAndTheCrosshairDimsWhenTheLookLeaves)
{
    LoadLevel(0, 0);
    // Kept in a reference of its own, because the inspector's lookTarget becomes null once the eye
    // turns away.
    Ref<GameObject> terminal = FPS::instance->lookTarget;
    ASSERT_TRUE(terminal);
    ASSERT_NE(terminal->GetComponent<Outline>(), nullptr);
    EXPECT_TRUE(terminal->GetComponent<Outline>()->enabled());
    auto* highlight = FindObjectOfType<content::LookHighlight>();
    Transform* eye = GameObject::Find(content::GameplayScene::kPlayerCamera)->transform();
    // Pitches the eye by 80 degrees, so the terminal is no longer in front; two frames let the
    // look and the highlight catch up.
    eye->set_localRotation(Quaternion::Euler(-80, 0, 0));
    Frames(2);
    EXPECT_EQ(FPS::instance->lookTarget.get(), nullptr);
    // The component must still be there, only switched off. Looking back enables it again instead
    // of adding another one.
    ASSERT_NE(terminal->GetComponent<Outline>(), nullptr);
    EXPECT_FALSE(terminal->GetComponent<Outline>()->enabled());
    EXPECT_EQ(highlight->crosshair->color(), content::LookHighlight::kIdle);
    eye->LookAt(terminal->transform()->position());
    Frames(2);
    EXPECT_EQ(FPS::instance->lookTarget.get(), terminal.get());
    EXPECT_TRUE(terminal->GetComponent<Outline>()->enabled()) << "the same outline comes back";
}

TEST(LookHighlightWords, EveryUsableTagHasOneWordAndOthersNone)
{
    // Usable and Word have to agree: a tag the hand can act on needs a word to show, and one
    // without spaces. A tag added to one belongs in the other and in this list.
    for (const char* tag : {"Attandance", "handButton", "CarDoor", "Driver", "Box", "Computer", "Criminal"}) {
        EXPECT_TRUE(FPS::Usable(tag)) << tag;
        const std::string word = content::LookHighlight::Word(tag);
        EXPECT_FALSE(word.empty()) << tag;
        EXPECT_EQ(word.find(' '), std::string::npos) << tag << ": " << word;
    }
    EXPECT_FALSE(FPS::Usable("Untagged"));
    EXPECT_EQ(content::LookHighlight::Word("Untagged"), "");
}

struct InsetCase {
    const char* name;
    std::vector<Rect> banners;
    float bottom, top;
};

class BannerInsets : public ::testing::TestWithParam<InsetCase> {};

TEST_P(BannerInsets, TheInterfaceStopsAtTheBannersAlongTheEdges)
{
    // An inset is as deep as the banner touching that edge, with y counted from the bottom.
    // Rect(0, 630, 1280, 90) ends at 630 + 90 = 720, the top of the screen, so the top inset is
    // 90. The one at 300 to 550 touches neither edge and takes nothing away.
    const auto in = content::BannerInset::Measure(GetParam().banners, 720.0f);
    EXPECT_FLOAT_EQ(in.bottom, GetParam().bottom);
    EXPECT_FLOAT_EQ(in.top, GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(Table, BannerInsets,
                         ::testing::Values(InsetCase{"None", {}, 0, 0},
                                           InsetCase{"Bottom", {Rect(480, 0, 320, 50)}, 50, 0},
                                           InsetCase{"TopAndBottom", {Rect(0, 630, 1280, 90), Rect(0, 0, 320, 100)}, 100, 90},
                                           InsetCase{"Centre", {Rect(480, 300, 320, 250)}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each icon is ink at a point of its own shape and clear at the corners, so
// it reads as a shape on its round button and not as a filled square.
struct IconCase {
    const char* name;
    content::HudIcons::Icon icon;
    float x, y;  // a point inside the shape
};

class IconShapes : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconShapes, InkWhereTheShapeIsAndClearCorners)
{
    const IconCase c = GetParam();
    // Distance is below zero inside the ink and above zero outside, with x and y as fractions of
    // the icon's size. If a shape is redrawn, its sample point in the table must still lie within
    // it.
    EXPECT_LT(content::HudIcons::Distance(c.icon, c.x, c.y), 0.0f);
    for (float x : {0.02f, 0.98f})
        for (float y : {0.02f, 0.98f}) EXPECT_GT(content::HudIcons::Distance(c.icon, x, y), 0.0f) << x << "," << y;
    auto picture = content::HudIcons::Picture(c.icon);
    ASSERT_TRUE(picture && picture->texture());
    // The distance checks cover the formula; this one covers the finished texture, whose corner
    // pixel must be fully transparent.
    EXPECT_EQ(picture->texture()->GetPixel(0, 0).a, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Icons, IconShapes,
                         ::testing::Values(IconCase{"Hand", content::HudIcons::Icon::Hand, 0.5f, 0.36f},
                                           IconCase{"Paw", content::HudIcons::Icon::Paw, 0.5f, 0.33f},
                                           IconCase{"Scanner", content::HudIcons::Icon::Scanner, 0.3f, 0.3f},
                                           IconCase{"Files", content::HudIcons::Icon::Files, 0.3f, 0.5f},
                                           IconCase{"Box", content::HudIcons::Icon::Box, 0.5f, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
