/*
 * Checks which promotion an image or video widget picks and how its timed cycle shows it. Widgets
 * are built inactive so that their fields can be filled first. A test then either calls
 * CreateNewAdWidget itself to look at single choices, or activates the object and advances time to
 * watch the cycle. The choice depends on the installed packages and on static rotation counters
 * that widgets share, so the expected entries follow from where a counter starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PromotionFixture.h"
#include "platform/anim/VideoClip.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "services/promotion/AdWidget.h"
#include "services/promotion/VideoAdWidget.h"

namespace {

using namespace engine;
using promotion_test::PromotionTest;

const std::vector<std::string> kPackages = {"com.example.a", "com.example.b", "com.example.c"};

class PromotionWidgetTest : public PromotionTest {
protected:
    // Starts with no cards. The image widgets bring their own entries, and the one test of cards
    // fills the manager itself.
    PromotionWidgetTest() { BuildController(); }

    // An image widget with its own entries A, B, C (or `packages`), its
    // parts hidden and its cycle not yet started.
    AdWidget* ImageWidget(const std::vector<std::string>& packages = kPackages)
    {
        RectTransform* menu = RectTransform::Create("Menu");
        menu->gameObject()->AddComponent<Canvas>();
        GameObject* go = RectTransform::Create("ImageWidget", menu->transform())->gameObject();
        go->SetActive(false);
        auto* widget = go->AddComponent<AdWidget>();
        widget->isCustomWidget = true;
        // The sprite is named after the package, so a test can tell that picture and appId come
        // from the same entry.
        for (const auto& p : packages) widget->customAds.push_back({Sprite::Create(Texture(), p), p, ""});
        widget->renderImage = Part<Image>("Picture", go);
        widget->adLogo = Part<Image>("Logo", go);
        widget->downloadButton = Part<Image>("Download", go);
        widget->clickableButton = Part<Button>("Clickable", go);
        widget->clickableButton->gameObject()->AddComponent<Image>();
        // This is the part a test clicks, so it gets a real area around the point Click aims at.
        widget->clickableButton->GetComponent<RectTransform>()->set_sizeDelta({200, 100});
        // All parts start hidden, so a part that is shown later was switched on by the widget's
        // cycle.
        for (auto* part : {widget->renderImage->gameObject(), widget->adLogo->gameObject(),
                           widget->downloadButton->gameObject(), widget->clickableButton->gameObject()})
            part->SetActive(false);
        return widget;
    }

    template <class T>
    static T* Part(const std::string& name, GameObject* parent)
    {
        return RectTransform::Create(name, parent->transform())->gameObject()->AddComponent<T>();
    }
    static std::shared_ptr<Texture2D> Texture() { return std::make_shared<Texture2D>(2, 2); }

    // Reads the part's own flag, not whether its parents are active too.
    static bool Shown(const Component& part) { return part.gameObject()->activeSelf(); }
};

// ---- which entry a widget shows ------------------------------------------------

struct RotationCase {
    // start is the value of the shared counter before the first choice. The widget moves on before
    // it shows, so start 0 leads to entry 1.
    const char* name;
    std::vector<std::string> installed;
    int start;
    std::vector<std::string> shown;  // one per choice; empty once the widget removed itself
};

class WidgetRotationTest : public PromotionWidgetTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(WidgetRotationTest, EachChoiceMovesOnAndSkipsInstalledGames)
{
    Install(GetParam().installed);
    // The counter is static and outlives a widget, so each case sets it and does not rely on what
    // ran earlier.
    AdWidget::customWidetSequence = GetParam().start;
    AdWidget* widget = ImageWidget();
    std::vector<std::string> shown;
    // The widget stays inactive, so no cycle of its own moves the rotation between these calls.
    // The loop ends after four choices or at the first one that fails, which leaves a shorter list
    // to compare.
    for (int i = 0; i < 4 && widget->CreateNewAdWidget(); ++i) {
        shown.push_back(widget->appId);
        EXPECT_EQ(widget->renderImage->sprite()->name(), widget->appId);
    }
    EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, WidgetRotationTest,
    ::testing::Values(
        // The first widget of a run shows entry 1, not entry 0.
        RotationCase{"NothingInstalled", {}, 0, {"com.example.b", "com.example.c", "com.example.a", "com.example.b"}},
        // Rotation at A: B is reached, found installed, and A shown instead; C never comes up.
        RotationCase{"SecondInstalled",
                     {"com.example.b"},
                     0,
                     {"com.example.a", "com.example.a", "com.example.a", "com.example.a"}},
        RotationCase{"LastInstalledWrapsToTheFirst",
                     {"com.example.c"},
                     1,
                     {"com.example.a", "com.example.b", "com.example.a", "com.example.b"}},
        RotationCase{"EverythingInstalled", {"com.example.a", "com.example.b", "com.example.c"}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Goes through activation, not a direct call, so the widget's own cycle has to handle the failed
// choice. The Ref turns false when the object is destroyed, where a plain pointer would dangle.
TEST_F(PromotionWidgetTest, AWidgetWhoseGamesAreAllInstalledRemovesItself)
{
    Install(kPackages);
    AdWidget* widget = ImageWidget();
    Ref<GameObject> go = widget->gameObject();
    go->SetActive(true);
    Frames(2);
    EXPECT_FALSE(go);
}

// From 0 the rotation moves to entry 1, whose empty id matches no installed package, so it is
// shown. The second choice wraps to A, which is installed. The only other entry has no id and is
// not accepted as a replacement, so the choice fails.
TEST_F(PromotionWidgetTest, AnEntryWithoutAPackageIdIsShownButCannotStandInForAnInstalledGame)
{
    Install({"com.example.a"});
    AdWidget* widget = ImageWidget({"com.example.a", ""});
    ASSERT_TRUE(widget->CreateNewAdWidget());
    EXPECT_EQ(widget->appId, "");
    // Compares the sprites themselves, since this entry's sprite name is as empty as its id.
    EXPECT_EQ(widget->renderImage->sprite(), widget->customAds[1].adRender);
    EXPECT_FALSE(widget->CreateNewAdWidget()) << "A is installed and no other game is left to promote";
}

// The first widget moves the counter from 0 to 1 and the second from 1 to 2. With a counter for
// each widget, both would show B.
TEST_F(PromotionWidgetTest, ImageWidgetsShareOneRotation)
{
    AdWidget* first = ImageWidget();
    AdWidget* second = ImageWidget();
    ASSERT_TRUE(first->CreateNewAdWidget());
    ASSERT_TRUE(second->CreateNewAdWidget());
    EXPECT_EQ(first->appId, "com.example.b");
    EXPECT_EQ(second->appId, "com.example.c");
}

// ---- the image widget's cycle -----------------------------------------------

TEST_F(PromotionWidgetTest, TheImageCycleShowsTheButtonThenThePictureForAMinuteInRealTime)
{
    // With game time stopped, a cycle that waited in scaled time would never get past its first
    // wait.
    Time::set_timeScale(0.0f);
    AdWidget* widget = ImageWidget();
    widget->gameObject()->SetActive(true);
    Frames(1);
    // Taken after the frame that starts the cycle. The later wait is measured from here, so
    // rounding to whole frames does not add up.
    const double started = engine().time().realtimeSinceStartup;
    EXPECT_EQ(widget->appId, "com.example.b");
    EXPECT_FALSE(Shown(*widget->clickableButton));

    // Samples between the two steps: the button is out by 0.25 seconds, while the picture needs up
    // to a second more.
    Seconds(0.25);
    EXPECT_TRUE(Shown(*widget->clickableButton));
    EXPECT_FALSE(Shown(*widget->renderImage));
    Seconds(1.0);
    EXPECT_TRUE(Shown(*widget->renderImage));
    EXPECT_TRUE(Shown(*widget->adLogo));
    EXPECT_TRUE(Shown(*widget->downloadButton));

    // About 1.25 seconds have passed, so this runs roughly 60 more. The moment must lie after the
    // picture's minute and before the next picture comes out, because only in that gap are the
    // parts hidden while appId already names the next entry.
    Seconds(61.25 - (engine().time().realtimeSinceStartup - started));
    EXPECT_FALSE(Shown(*widget->renderImage));
    EXPECT_FALSE(Shown(*widget->adLogo));
    EXPECT_EQ(widget->appId, "com.example.c") << "the next entry is chosen at once";
    Seconds(1.25);
    EXPECT_TRUE(Shown(*widget->renderImage));
}

TEST_F(PromotionWidgetTest, PressingTheWidgetReportsItAndOpensTheShownGamesStorePage)
{
    AdWidget* widget = ImageWidget();
    int replaced = 0;
    // Added before activation, so it is in place when the widget sets up the button. A count of 0
    // after the click shows that it was dropped.
    widget->clickableButton->onClick.AddListener([&] { ++replaced; });
    widget->gameObject()->SetActive(true);
    Seconds(0.5);
    Click(*widget->clickableButton);
    EXPECT_EQ(replaced, 0) << "the widget replaces the button's handlers";
    EXPECT_EQ(analytics->adTypes, (std::vector<std::string>{"CP_WIDGET"}));
    // The link is the prefix set by the fixture followed by the id of entry 1, the first one
    // shown.
    EXPECT_EQ(urls, (std::vector<std::string>{"market://details?id=com.example.b"}));
}

TEST_F(PromotionWidgetTest, AWidgetOfCardsShowsTheCardsPromoPicture)
{
    // Cards and installed packages must be in place before activation, because the choice is made
    // within the first frame.
    manager->crossPromos = {Card("Alpha", "com.example.alpha"), Card("Beta", "com.example.beta")};
    Install({"com.example.beta"});
    AdWidget* widget = ImageWidget();
    // The three entries from ImageWidget are still there, but with this flag off the cards are
    // used. Beta is passed over, and the cards' counter ends on Alpha's index 0.
    widget->isCustomWidget = false;
    widget->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(widget->appId, "com.example.alpha") << "Beta is installed";
    EXPECT_EQ(widget->renderImage->sprite(), manager->crossPromos[0]->sprite_Promo);
    EXPECT_EQ(CrossPromoManager::seq_CrossPromo, 0);
}

// ---- the video widget ----------------------------------------------------------

TEST_F(PromotionWidgetTest, TheVideoCyclePlaysEachEntryToItsEndThenTheNext)
{
    GameObject* go = GameObject::Create("VideoWidget");
    go->SetActive(false);
    auto* widget = go->AddComponent<VideoAdWidget>();
    widget->videoplayer = go->AddComponent<VideoPlayer>();
    // The clip runs on unscaled time, so its end does not depend on the game's time scale.
    widget->videoplayer->set_timeUpdateMode(VideoTimeUpdateMode::UnscaledGameTime);
    widget->clickableButton = Part<Button>("Clickable", go);
    widget->adAread = RectTransform::Create("AdArea", go->transform())->gameObject();
    widget->videoArea = RectTransform::Create("VideoArea", go->transform())->gameObject();
    widget->adAread->SetActive(false);
    widget->videoArea->SetActive(false);
    const auto first = VideoClip::Create("first", 3.0);
    const auto second = VideoClip::Create("second", 5.0);
    // Listed in reverse because the rotation starts at entry 1: the clip called "first" plays
    // first, then it wraps to entry 0.
    widget->customAds = {{second, "com.example.second", ""}, {first, "com.example.first", ""}};
    go->SetActive(true);
    Frames(1);

    EXPECT_EQ(widget->videoplayer->clip(), first) << "the first video widget of a run shows entry 1";
    EXPECT_EQ(widget->appId, "com.example.first");
    EXPECT_TRUE(widget->videoplayer->isPlaying());
    EXPECT_FALSE(widget->adAread->activeSelf());
    // The areas stay hidden for about the first second of a clip, so this samples just after they
    // appear.
    Seconds(1.1);
    EXPECT_TRUE(widget->adAread->activeSelf());
    EXPECT_TRUE(widget->videoArea->activeSelf());
    // 1.1 and 2.1 make 3.2 seconds, just past the first clip's 3.0. The second clip is then some
    // 0.2 seconds in, too early for its areas, so the ad area must be hidden again.
    Seconds(2.1);
    EXPECT_EQ(widget->videoplayer->clip(), second) << "the first clip ended";
    EXPECT_FALSE(widget->adAread->activeSelf());
    EXPECT_TRUE(widget->videoplayer->isPlaying());
}

}  // namespace
