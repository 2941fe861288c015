/*
 * Drives the rating flow from the prompt event to the recorded answer. Prompt fires the
 * controller's static event, and the receiver on the controller's object opens a dialog that
 * pauses the game until it is closed. A star followed by the rate button decides whether the
 * rating is stored and the store review requested. The last tests cover the support panel, the
 * loading menu and the delayed review on their own, without a dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PromotionFixture.h"
#include "adapi/AdConstants.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "services/promotion/IOSRateMenuSupportManager.h"
#include "services/promotion/InAppLoadingMenu.h"
#include "services/promotion/NativeAndroidRateDialogListener.h"
#include "services/promotion/PluginCallbacksTest.h"

namespace {

using namespace engine;
using promotion_test::PromotionTest;

// The rating flow as the game runs it: the controller asks for the prompt,
// the standing receiver opens the dialog for the screen's orientation.
class RatingTest : public PromotionTest {
protected:
    RatingTest()
    {
        BuildController();
        // Must follow BuildController, which creates the object the receiver sits on.
        controller->gameObject()->AddComponent<PluginCallbacksTest>();
    }

    // Returns null if no dialog opened, which one test relies on. The pointer is good only until
    // the dialog closes, so later checks search for the dialog again.
    NativeAndroidRateDialogListener* Prompt()
    {
        AdController::reviewDialogMethod.Invoke();
        Frames(1);
        return engine().FindObjectOfType<NativeAndroidRateDialogListener>();
    }
    // The stars showing the lit picture.
    static int Lit(const NativeAndroidRateDialogListener& dialog)
    {
        // Compares sprite identity, so a star counts only if it holds the dialog's own lit
        // picture.
        int n = 0;
        for (const auto& star : dialog.stars) n += star->sprite() == dialog.activeStar;
        return n;
    }
    // number counts from 0, so 3 is the fourth star.
    Button& Star(const NativeAndroidRateDialogListener& dialog, int number)
    {
        return *dialog.stars[static_cast<size_t>(number)]->GetComponent<Button>();
    }
};

// The dialog must ignore rate until a star is chosen. The click on the disabled button therefore
// has to leave the dialog open and the rate menu still due.
TEST_F(RatingTest, TheDialogPausesTheGameAndWaitsForAStar)
{
    NativeAndroidRateDialogListener* dialog = Prompt();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->gameObject()->name, PluginCallbacksTest::kLandscapeRateDialog);
    EXPECT_EQ(Count("Rate event called"), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(dialog->title->text(), "Enjoying Checkpoint");
    EXPECT_FALSE(dialog->rateButton->interactable());

    Click(*dialog->rateButton);
    EXPECT_TRUE(engine().FindObjectOfType<NativeAndroidRateDialogListener>()) << "rate does nothing before a star";
    EXPECT_TRUE(AdConstants::shouldDisplayRateMenu());
}

// star counts from 0, so lit is one more than star. The cases 2 and 3 sit on either side of the
// limit for a high rating.
struct StarCase {
    const char* name;
    int star;
    int lit;
    bool highRating;
};

class RatingStarTest : public RatingTest, public ::testing::WithParamInterface<StarCase> {};

// Star 3 lights stars 0 to 3, four in all, and opens the final panel. Rate then closes the dialog,
// stores 0 under the rate key and requests the review. Star 2 lights three, and rate just closes
// the dialog.
TEST_P(RatingStarTest, TheStarPressedLightsItselfAndThoseBeforeAndOnlyAHighRatingIsRecorded)
{
    NativeAndroidRateDialogListener* dialog = Prompt();
    ASSERT_TRUE(dialog);
    Click(Star(*dialog, GetParam().star));
    EXPECT_EQ(dialog->index, GetParam().star);
    EXPECT_EQ(Lit(*dialog), GetParam().lit);
    // With the count above, this proves that exactly the first stars are lit and not some other
    // set of the same size.
    for (int i = 0; i < GetParam().lit; ++i) EXPECT_EQ(dialog->stars[static_cast<size_t>(i)]->sprite(), dialog->activeStar);
    EXPECT_TRUE(dialog->rateButton->interactable());
    EXPECT_EQ(dialog->finalPanel->activeSelf(), GetParam().highRating);

    Click(*dialog->rateButton);
    // Click has already run two frames, so the dialog is destroyed by now and must not be read
    // through the old pointer.
    EXPECT_FALSE(engine().FindObjectOfType<NativeAndroidRateDialogListener>()) << "rate always closes the dialog";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(AdConstants::shouldDisplayRateMenu(), !GetParam().highRating);
    // The default of 1 makes a key that was never written read as "still to be asked", which is
    // what a low rating must leave behind.
    EXPECT_EQ(PlayerPrefs::GetInt(AdConstants::kRateKey, 1), GetParam().highRating ? 0 : 1);
    // The review is requested a tenth of a second late. Waiting 0.2 seconds gives the low ratings
    // the same chance to produce one, so their empty list means something.
    Seconds(0.2);
    EXPECT_EQ(prompts, GetParam().highRating ? std::vector<std::string>{"store_review"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Stars, RatingStarTest,
                         ::testing::Values(StarCase{"Star3LightsFour", 3, 4, true},
                                           StarCase{"Star4LightsAll", 4, 5, true},
                                           StarCase{"Star2LightsThree", 2, 3, false},
                                           StarCase{"Star0LightsOne", 0, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatingTest, AfterRatingNoFurtherPromptOpensADialog)
{
    NativeAndroidRateDialogListener* dialog = Prompt();
    ASSERT_TRUE(dialog);
    Click(Star(*dialog, 4));
    Click(*dialog->rateButton);
    ASSERT_FALSE(AdConstants::shouldDisplayRateMenu());

    // The first prompt logged this line once. Clearing it makes the count of 0 speak for the
    // second prompt alone.
    lines.clear();
    EXPECT_FALSE(Prompt());
    EXPECT_EQ(Count("Rate event called"), 0);
}

TEST_F(RatingTest, LaterClosesWithoutRecordingAndThePromptMayComeAgain)
{
    NativeAndroidRateDialogListener* dialog = Prompt();
    ASSERT_TRUE(dialog);
    // A high star is chosen first to show that the choice alone stores nothing: only the rate
    // button does.
    Click(Star(*dialog, 4));
    dialog->laterBtnClicked();
    Frames(1);
    EXPECT_FALSE(engine().FindObjectOfType<NativeAndroidRateDialogListener>());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(AdConstants::shouldDisplayRateMenu());
    EXPECT_TRUE(Prompt());
}

TEST_F(RatingTest, APortraitScreenGetsThePortraitDialog)
{
    // Changed after the scene is built, so the orientation must be read when the dialog opens, not
    // when the receiver starts.
    engine().GetSystem<DeviceSystem>().SetScreenSize(720, 1280);
    NativeAndroidRateDialogListener* dialog = Prompt();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->gameObject()->name, PluginCallbacksTest::kPortraitRateDialog);
}

TEST_F(RatingTest, AStarNotNamedByItsNumberChangesNothing)
{
    NativeAndroidRateDialogListener* dialog = Prompt();
    ASSERT_TRUE(dialog);
    // The name begins with a digit on purpose. A parser that stopped at the first letter would
    // take it for star 3.
    GameObject* stray = GameObject::Create("3rd");
    dialog->starsClicked(stray);
    // 1 is the value before any choice. It does not mean that star 1 was pressed, as the zero lit
    // stars show.
    EXPECT_EQ(dialog->index, 1);
    EXPECT_EQ(Lit(*dialog), 0);
    EXPECT_FALSE(dialog->rateButton->interactable());
}

// ---- the small panels of the flow ----------------------------------------------

TEST_F(RatingTest, TheSupportPanelShowsOkAfterAboutFiveSixthsOfASecondOfRealTime)
{
    GameObject* go = GameObject::Create("SupportPanel");
    // Kept inactive until both labels are assigned, since the panel uses them as soon as it
    // starts.
    go->SetActive(false);
    auto* panel = go->AddComponent<IOSRateMenuSupportManager>();
    panel->txt_Loading = GameObject::Create("Loading", go->transform())->AddComponent<Text>();
    panel->txt_Ok = GameObject::Create("Ok", go->transform())->AddComponent<Text>();
    go->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(panel->txt_Loading->gameObject()->activeSelf());
    EXPECT_FALSE(panel->txt_Ok->gameObject()->activeSelf());

    // Another part of the game resumes time here, and the panel has to set it back to 0.
    Time::set_timeScale(1.0f);
    // With the frame above this makes about 0.80 seconds, just short of five sixths (0.833). The
    // further 0.1 seconds pass that mark.
    Seconds(0.78);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << "the panel keeps the game paused";
    EXPECT_FALSE(panel->txt_Ok->gameObject()->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(panel->txt_Ok->gameObject()->activeSelf());
    EXPECT_FALSE(panel->txt_Loading->gameObject()->activeSelf());

    // The time scale is checked before the next frame because the button resumes the game at once,
    // while the object is gone only after the frame.
    Ref<GameObject> object = go;
    panel->okButtonCLicked();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(RatingTest, TheLoadingMenuRemovesItsWholeHierarchy)
{
    // The menu sits two levels below the root, so destroying just its own object or its parent
    // would leave this Ref alive.
    GameObject* root = GameObject::Create("Overlay");
    GameObject* middle = GameObject::Create("Panel", root->transform());
    auto* menu = GameObject::Create("Spinner", middle->transform())->AddComponent<InAppLoadingMenu>();
    Ref<GameObject> kept = root;
    menu->destroyMe();
    Frames(1);
    EXPECT_FALSE(kept);
}

TEST_F(RatingTest, TheStoreReviewIsAskedForATenthOfASecondOfRealTimeLater)
{
    // Stops game time to prove that the delay runs in real time. The samples at 0.05 and 0.15
    // seconds lie on either side of the tenth.
    Time::set_timeScale(0.0f);
    review->showRateMenu();
    Seconds(0.05);
    EXPECT_TRUE(prompts.empty());
    Seconds(0.1);
    EXPECT_EQ(prompts, std::vector<std::string>{"store_review"});
}

}  // namespace
