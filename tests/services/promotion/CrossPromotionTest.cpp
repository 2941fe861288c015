/*
 * Follows the cross-promotion dialog from opening to closing: the card it shows, what its buttons
 * do, the rewarded countdown, the events raised on closing and the place of its panel. Each test
 * builds a controller with its cards and then opens a dialog through the manager, whose CPObbject
 * holds the one that is open. The position in the card list is shared by dialogs and image
 * widgets, so the order in which they appear decides which card each one gets. A dialog has to be
 * closed or destroyed before another can open.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PromotionFixture.h"
#include "adapi/AdConstants.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Time.h"
#include "services/promotion/AdWidget.h"
#include "services/promotion/CrossPromotionDialog.h"

namespace {

using namespace engine;
using promotion_test::PromotionTest;

class CrossPromotionTest : public PromotionTest {
protected:
    // Gives null only when no dialog is open after the call. If one was open before, the manager
    // refuses the new one and this returns the old one, so a non-null result alone does not prove
    // that a dialog was opened.
    CrossPromotionDialog* OpenDialog(bool isRewarded)
    {
        manager->ShowCrossPromotion(isRewarded);
        return manager->CPObbject ? manager->CPObbject->GetComponent<CrossPromotionDialog>() : nullptr;
    }
    // The titles of `n` dialogs opened and closed one after the other.
    std::vector<std::string> TitlesOfDialogs(int n)
    {
        std::vector<std::string> titles;
        for (int i = 0; i < n; ++i) {
            CrossPromotionDialog* dialog = OpenDialog(false);
            // Ends with a shorter list, which fails the caller's comparison, instead of using a
            // null dialog.
            if (!dialog) break;
            titles.push_back(dialog->txt_Title->text());
            // The next pass can open a dialog only once this one is closed.
            dialog->CloseAd();
            Frames(1);
        }
        return titles;
    }
};

TEST_F(CrossPromotionTest, DialogsRotateThroughTheCards)
{
    BuildController({Card("Alpha", "com.example.alpha"), Card("Beta", "com.example.beta")});
    // Three dialogs over two cards show the wrap-around: positions 0, 1 and then 0 again.
    EXPECT_EQ(TitlesOfDialogs(3), (std::vector<std::string>{"Alpha", "Beta", "Alpha"}));
    EXPECT_EQ(analytics->adTypes, (std::vector<std::string>{"CP_INTERSTITIAL", "CP_INTERSTITIAL", "CP_INTERSTITIAL"}));
}

// The expected titles fit a position that a dialog uses and then advances, while a widget advances
// it first. Two dialogs take 0 and 1 and bring it back to 0; the widget moves it to 1 and takes
// Beta; the next dialog finds it still at 1 and shows Beta again.
TEST_F(CrossPromotionTest, AnImageWidgetStartedBetweenDialogsAdvancesTheSameRotation)
{
    BuildController({Card("Alpha", "com.example.alpha"), Card("Beta", "com.example.beta")});
    EXPECT_EQ(TitlesOfDialogs(2), (std::vector<std::string>{"Alpha", "Beta"}));

    GameObject* go = GameObject::Create("Widget");
    auto* widget = go->AddComponent<AdWidget>();
    // Assigned before the frame runs, so the picture is in place when the widget starts and fills
    // it.
    widget->renderImage = GameObject::Create("Picture", go->transform())->AddComponent<Image>();
    Frames(1);
    EXPECT_EQ(widget->appId, "com.example.beta") << "the widget took the next card";
    EXPECT_EQ(widget->renderImage->sprite(), manager->crossPromos[1]->sprite_Promo);

    EXPECT_EQ(TitlesOfDialogs(1), (std::vector<std::string>{"Beta"}));
}

TEST_F(CrossPromotionTest, OnlyOneDialogAtATimeAndNoneWithoutCards)
{
    BuildController({Card("Alpha", "com.example.alpha")});
    ASSERT_TRUE(OpenDialog(false));
    const GameObject* first = manager->CPObbject1();
    OpenDialog(true);
    // The same object as before shows that the second request neither replaced nor rebuilt the
    // open dialog, although it asked for a rewarded one.
    EXPECT_EQ(manager->CPObbject1(), first);
    EXPECT_EQ(analytics->adTypes.size(), 1u) << "a refused dialog reports nothing";

    // With the cards gone and the old dialog destroyed, the refusal below can only come from the
    // empty list, not from a dialog still open.
    manager->crossPromos.clear();
    manager->DestroyCrossPromotion();
    Frames(1);
    EXPECT_FALSE(OpenDialog(false));
    EXPECT_FALSE(manager->CPObbject);
    EXPECT_EQ(analytics->adTypes.size(), 1u);
}

TEST_F(CrossPromotionTest, ADialogGoneWithItsSceneCountsAsClosed)
{
    BuildController({Card("Alpha", "com.example.alpha")});
    // The manager has to survive the scene load so that it can be asked afterwards. The dialog is
    // left to go with its scene, without any call to CloseAd.
    Object::DontDestroyOnLoad(manager->gameObject());
    ASSERT_TRUE(OpenDialog(false));
    engine().scenes().Register("Next", [] {});
    engine().scenes().LoadScene("Next");
    Frames(1);
    EXPECT_FALSE(manager->CPObbject);
    EXPECT_TRUE(OpenDialog(false));
}

TEST_F(CrossPromotionTest, TheDialogShowsTheCardAndFallsBackToThePromoPictureForItsBackground)
{
    // The false gives Beta no background picture of its own, which is the case the second dialog
    // checks; Alpha has one and must show it.
    BuildController({Card("Alpha", "com.example.alpha"), Card("Beta", "com.example.beta", false)});
    // The flag is static and may be left set by an earlier dialog. Clearing it makes the check
    // below prove that this dialog set it.
    AdConstants::IsAdWasShowing = false;
    CrossPromotionDialog* dialog = OpenDialog(false);
    ASSERT_TRUE(dialog);
    const CrossPromoCreater& alpha = *manager->crossPromos[0];
    EXPECT_TRUE(dialog->crossPromoObj->gameObject()->activeSelf());
    EXPECT_TRUE(AdConstants::IsAdWasShowing);
    EXPECT_EQ(dialog->crossPromoBG->sprite(), alpha.sprite_BG);
    EXPECT_EQ(dialog->img_BG->sprite(), alpha.sprite_Promo);
    EXPECT_EQ(dialog->img_Icon->sprite(), alpha.sprite_Icon);
    EXPECT_EQ(dialog->txt_Discription->text(), alpha.game_Discription);
    EXPECT_EQ(dialog->bundleId, "com.example.alpha");
    EXPECT_EQ(dialog->appID, "ios.com.example.alpha");
    // A dialog without a reward has no countdown: the timer and the gift stay hidden, and the
    // close button works at once.
    EXPECT_FALSE(dialog->rewardedTimer->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->giftIcon->activeSelf());
    EXPECT_TRUE(dialog->btn_Cross->interactable());
    EXPECT_TRUE(dialog->closeText->gameObject()->activeSelf());
    dialog->CloseAd();
    Frames(1);

    dialog = OpenDialog(false);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->crossPromoBG->sprite(), manager->crossPromos[1]->sprite_Promo);
}

TEST_F(CrossPromotionTest, TheGetButtonOpensTheGamesStorePage)
{
    BuildController({Card("Alpha", "com.example.alpha")});
    CrossPromotionDialog* dialog = OpenDialog(false);
    ASSERT_TRUE(dialog);
    Frames(1);
    Click(*dialog->btn_Get);
    EXPECT_EQ(urls, (std::vector<std::string>{"market://details?id=com.example.alpha"}));
}

TEST_F(CrossPromotionTest, AnIdThatIsNoPackageNameOpensNothing)
{
    // A package name can hold neither an ampersand nor a space. The id must be refused as a whole,
    // so not even its well-formed beginning may open a page.
    BuildController({Card("Alpha", "com.example.alpha&referrer=x y")});
    CrossPromotionDialog* dialog = OpenDialog(false);
    ASSERT_TRUE(dialog);
    dialog->GetGame();
    EXPECT_TRUE(urls.empty());
}

// ---- the rewarded countdown ---------------------------------------------------

TEST_F(CrossPromotionTest, TheRewardedCloseButtonUnlocksAfterSixSecondsOfRealTimeAndGrantsTheReward)
{
    BuildController({Card("Alpha", "com.example.alpha")});
    int rewards = 0;
    // The event is static and outlives the test, while the listener refers to a local counter. The
    // token is kept so that the listener can be removed at the end.
    const DelegateToken token = AdController::gaveRewardMethod.Add([&] { ++rewards; });
    Time::set_timeScale(0.0f);  // a paused game does not hold the countdown

    CrossPromotionDialog* dialog = OpenDialog(true);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(analytics->adTypes, (std::vector<std::string>{"CP_REWARD"}));
    EXPECT_TRUE(manager->crossPromos[0]->isRewarded);
    EXPECT_TRUE(dialog->giftIcon->activeSelf());
    EXPECT_FALSE(dialog->closeText->gameObject()->activeSelf());
    EXPECT_TRUE(dialog->btn_Cross->gameObject()->activeSelf()) << "the close button stays visible";
    EXPECT_FLOAT_EQ(dialog->crossImage->color().a, 0.5f);

    // The timer text at each moment it changes.
    const double opened = engine().time().realtimeSinceStartup;
    // Begins with the text shown on opening, at time 0; the loop adds an entry for each change.
    std::vector<std::pair<std::string, double>> texts{{dialog->rewardedTimer->text(), 0.0}};
    // No frames are run here, so the loop relies on Click to move the time on. It stops at 5.9
    // seconds, just short of the unlocking, so the button must still be locked after every press.
    while (engine().time().realtimeSinceStartup - opened < 5.9) {
        Click(*dialog->btn_Cross);
        ASSERT_FALSE(dialog->btn_Cross->interactable());
        if (dialog->rewardedTimer->text() != texts.back().first)
            texts.emplace_back(dialog->rewardedTimer->text(), engine().time().realtimeSinceStartup - opened);
    }
    EXPECT_EQ(rewards, 0) << "presses before the end of the countdown do nothing";
    ASSERT_EQ(texts.size(), 6u);
    // The text numbered i shows 5 - i and must appear about i seconds after opening: "REWARD IN
    // 3s" belongs to i = 2 and may come between 1.9 and 2.1 seconds. The last text, with 0s, then
    // stands for the sixth second.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(texts[i].first, "REWARD IN " + std::to_string(5 - i) + "s");
        EXPECT_NEAR(texts[i].second, i, 0.1) << texts[i].first;  // a frame or two per wait
    }

    // Takes the clock from about 5.9 to 6.1 seconds, past the end of the countdown.
    Seconds(0.2);
    EXPECT_TRUE(dialog->btn_Cross->interactable());
    EXPECT_TRUE(dialog->btn_cross_Menu->interactable());
    EXPECT_FALSE(dialog->rewardedTimer->gameObject()->activeSelf());
    EXPECT_TRUE(dialog->closeText->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->giftIcon->activeSelf());
    EXPECT_FLOAT_EQ(dialog->crossImage->color().a, 1.0f);

    Click(*dialog->btn_Cross);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(manager->CPObbject);
    AdController::gaveRewardMethod.Remove(token);
}

// ---- closing tells the ad controller ---------------------------------------------------

struct CloseCase {
    const char* name;
    bool rewarded;
    AdController::AdType current;
    // How many times each of the three events must be raised by closing the dialog.
    int rewards, staticClosed, videoClosed;
};

class CrossPromotionCloseTest : public CrossPromotionTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CrossPromotionCloseTest, ClosingReportsWhatTheDialogStoodInFor)
{
    BuildController({Card("Alpha", "com.example.alpha")});
    int rewards = 0, staticClosed = 0, videoClosed = 0;
    const DelegateToken a = AdController::gaveRewardMethod.Add([&] { ++rewards; });
    const DelegateToken b = AdController::staticAdClosedMethod.Add([&] { ++staticClosed; });
    const DelegateToken c = AdController::videoAdClosedMethod.Add([&] { ++videoClosed; });
    // Set before the dialog opens, as it names the kind of ad the dialog stands in for and so
    // decides which closing event is expected.
    controller->cur_AdType = GetParam().current;

    CrossPromotionDialog* dialog = OpenDialog(GetParam().rewarded);
    ASSERT_TRUE(dialog);
    // Called directly instead of through the button, so the rewarded row does not have to sit out
    // the countdown.
    dialog->CloseAd();
    Frames(1);
    EXPECT_EQ(rewards, GetParam().rewards);
    EXPECT_EQ(staticClosed, GetParam().staticClosed);
    EXPECT_EQ(videoClosed, GetParam().videoClosed);
    EXPECT_FALSE(manager->CPObbject);
    AdController::gaveRewardMethod.Remove(a);
    AdController::staticAdClosedMethod.Remove(b);
    AdController::videoAdClosedMethod.Remove(c);
}

// In the last row the current type is STATIC, yet only the reward is expected: a rewarded dialog
// does not also report a closed static ad. OPEN_AD stands for a kind that has no closing event
// among the three.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CrossPromotionCloseTest,
    ::testing::Values(CloseCase{"InPlaceOfAStaticAd", false, AdController::AdType::STATIC, 0, 1, 0},
                      CloseCase{"InPlaceOfAnInterstitial", false, AdController::AdType::INTERSTITIAL, 0, 0, 1},
                      CloseCase{"InPlaceOfAnotherKind", false, AdController::AdType::OPEN_AD, 0, 0, 0},
                      CloseCase{"InPlaceOfARewardedAd", true, AdController::AdType::STATIC, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- layout beside the native banner ------------------------------------------------

struct LayoutCase {
    const char* name;
    Screen::ScreenOrientation orientation;
    AdPosition nativePosition;
    Vector2 anchor;
    Vector2 offset;
    bool hidesNativeBanner;
};

class CrossPromotionLayoutTest : public CrossPromotionTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CrossPromotionLayoutTest, ThePanelSitsBesideABottomCornerNativeBannerInLandscapeLeft)
{
    // The orientation has to be in place before the dialog opens, because the panel is checked
    // right after opening without a frame in between.
    DeviceProfile profile = engine().GetSystem<DeviceSystem>().profile();
    profile.orientation = GetParam().orientation;
    engine().GetSystem<DeviceSystem>().set_profile(profile);
    BuildController({Card("Alpha", "com.example.alpha")});
    controller->nativebannerPosition = GetParam().nativePosition;
    // Other listeners may already be subscribed, so the test compares with this count instead of
    // expecting 0 or 1.
    const int listeners = AdController::nativeBannerShowMethod.count();

    CrossPromotionDialog* dialog = OpenDialog(false);
    ASSERT_TRUE(dialog);
    // Both anchors and the pivot share one point, and the offset is measured from it. Anchor {1,
    // 0.5} with offset -60 puts the panel's right edge 60 units inside the right border, centred
    // vertically.
    const RectTransform& panel = *dialog->crossPromoObj;
    EXPECT_EQ(panel.anchorMin(), GetParam().anchor);
    EXPECT_EQ(panel.anchorMax(), GetParam().anchor);
    EXPECT_EQ(panel.pivot(), GetParam().anchor);
    EXPECT_EQ(panel.anchoredPosition(), GetParam().offset);
    // While the dialog covers the middle, a native banner shown again is hidden again.
    EXPECT_EQ(AdController::nativeBannerShowMethod.count(), listeners + (GetParam().hidesNativeBanner ? 1 : 0));

    dialog->CloseAd();
    Frames(1);
    EXPECT_EQ(AdController::nativeBannerShowMethod.count(), listeners) << "the dialog lets go of the event";
}

// A banner in a bottom corner sends the panel to the opposite side, and both can stay visible. In
// the last two rows the panel keeps the centre, so the dialog must listen for the native banner in
// order to hide it; LandscapeRight does so even with the banner at the bottom left.
INSTANTIATE_TEST_SUITE_P(
    Orientations, CrossPromotionLayoutTest,
    ::testing::Values(
        LayoutCase{"LandscapeLeftBannerBottomLeft", Screen::ScreenOrientation::LandscapeLeft, AdPosition::BottomLeft,
                   {1.0f, 0.5f}, {-60.0f, 0.0f}, false},
        LayoutCase{"LandscapeLeftBannerBottomRight", Screen::ScreenOrientation::LandscapeLeft, AdPosition::BottomRight,
                   {0.0f, 0.5f}, {60.0f, 0.0f}, false},
        LayoutCase{"LandscapeLeftBannerAtTheTop", Screen::ScreenOrientation::LandscapeLeft, AdPosition::Top,
                   {0.5f, 0.5f}, {0.0f, 0.0f}, true},
        LayoutCase{"LandscapeRightBannerBottomLeft", Screen::ScreenOrientation::LandscapeRight, AdPosition::BottomLeft,
                   {0.5f, 0.5f}, {0.0f, 0.0f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
