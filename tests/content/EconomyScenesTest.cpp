// The economy as the scenes bind it: a won level's cash on the saved total
// and the complete panel, doubled once by the rewarded offer and not at all
// by an ad closed early; the failed panel's reason and retry; the garage's
// refusal and the bought colour on the patrol car; NEW only on levels never
// played; the rate button through the rating prompt; the speaker's gestures
// through a conversation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adapi/AdConstants.h"
#include "ads/AdController.h"
#include "content/Content.h"
#include "content/GameplayHud.h"
#include "content/GameplayScene.h"
#include "content/GaragePanel.h"
#include "content/LevelSelectionScene.h"
#include "content/MainMenuScene.h"
#include "content/PatrolRig.h"
#include "content/ResultScreens.h"
#include "content/SpeakerGestures.h"
#include "core/ProgressKeys.h"
#include "game/checkpoint/CarDetector.h"
#include "game/progression/EconomyKeys.h"
#include "game/progression/GameManager.h"
#include "game/progression/LevelSelection.h"
#include "game/progression/UIManager.h"
#include "game/story/CoversationManager.h"
#include "game/story/DialogAction.h"
#include "game/story/HumanBehaviour.h"
#include "game/vehicles/CarColors.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "SceneTest.h"

using namespace engine;

namespace {

// The ad controller with the rewarded ad's request recorded instead of shown.
class AskedAds : public AdController {
public:
    int rewardedAsked = 0;
    // Shows nothing and reports nothing back, so a test settles how the ad ended by invoking
    // gaveRewardMethod or cancelRewardedAdMethod itself.
    void ShowAd(AdType type) override
    {
        if (type == AdType::REWARDED_INTERSTITIAL) ++rewardedAsked;
    }
};

class EconomyScenesTest : public content_test::SceneTest {
protected:
    EconomyScenesTest()
    {
        // A link the game opens appears in the trace as a "url" event; collecting these lets a
        // test tell an opened store page from a rating prompt.
        engine().trace().SetObserver([this](const std::string& type, const JsonValue& line) {
            if (type == "url") urls.push_back(line.Get("url").AsString());
        });
    }
    AskedAds* AddAds()
    {
        GameObject* go = GameObject::Create("AdController");
        // Tests add the controller first and load their scene afterwards; without this the load
        // would destroy it.
        Object::DontDestroyOnLoad(go);
        return go->AddComponent<AskedAds>();
    }
    // Runs the button's handlers directly, without a pointer, so neither the button's place on
    // screen nor what covers it matters here.
    static void Press(const std::string& name)
    {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<Button>()->onClick.Invoke();
    }
    static std::string TextOf(const std::string& panel, const std::string& child)
    {
        GameObject* p = GameObject::Find(panel);
        Transform* t = p ? p->transform()->Find(child) : nullptr;
        // A missing panel or child gives "(none)", so the comparison fails with a readable value
        // instead of following a null pointer.
        return t ? t->gameObject()->GetComponent<Text>()->text() : "(none)";
    }
    // Usable only once a level is loaded and GameManager::instance is set.
    static UIManager& Ui() { return *GameManager::instance->uIManager; }
    // A level-selection visit past the profile popup and the first-visit hint.
    void OpenLevelSelection()
    {
        // Both values are saved before the load, so the scene finds them when it starts.
        PlayerPrefs::SetInt(ProgressKeys::ModeInstruction, 1);
        PlayerPrefs::SetString("IsRegistered", "true");
        Load(content::LevelSelectionScene::kName);
    }

    std::vector<std::string> urls;
};

struct DoubleCase {
    const char* name;
    bool watched;    // the ad layer reports the reward, else an ad closed early
    int cashAfter;   // of a level paying 100
    bool offerGone;  // the offer's button is hidden once spent
};
void PrintTo(const DoubleCase& c, std::ostream* os) { *os << c.name; }

class DoubleCash : public EconomyScenesTest, public ::testing::WithParamInterface<DoubleCase> {};

TEST_P(DoubleCash, TheRewardedOfferDoublesAWinsCashOnceAndAClosedAdAddsNone)
{
    const DoubleCase& c = GetParam();
    AskedAds* ads = AddAds();
    // A starting balance other than zero keeps the total and the earnings apart: 40 + 100 gives
    // 140 saved, while the panel shows just the +$100.
    PlayerPrefs::SetInt(ProgressKeys::Cash, 40);
    LoadLevel(1, 0);
    Ui().ObjectiveComplete();
    Frames(1);
    const std::string panel = content::GameplayHud::kCompletePanel;
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::Cash), 140);
    EXPECT_EQ(TextOf(panel, "CashEarned"), "+$100");
    EXPECT_EQ(TextOf(panel, "LevelName"), "First patrol");

    Press(content::ResultScreens::kDoubleCashButton);
    EXPECT_EQ(ads->rewardedAsked, 1);
    if (c.watched)
        AdController::gaveRewardMethod.Invoke();
    else
        AdController::cancelRewardedAdMethod.Invoke();
    Frames(1);
    // A second reward event, as from an ad shown for something else, pays nothing more.
    AdController::gaveRewardMethod.Invoke();
    Frames(1);
    // Watched ends at 40 + 200 = 240, closed early at 40 + 100 = 140. In the second case the late
    // reward also proves that closing the ad withdrew the claim, and did not merely delay the
    // payment.
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::Cash), 40 + c.cashAfter);
    EXPECT_EQ(TextOf(panel, "CashEarned"), "+$" + std::to_string(c.cashAfter));
    // Find passes over hidden objects, so null here means the offer's button is no longer shown.
    // After an ad closed early it has to stay, as the offer is not yet spent.
    EXPECT_EQ(GameObject::Find(content::ResultScreens::kDoubleCashButton) == nullptr, c.offerGone);
    // The HUD's cash labels show the saved total.
    for (const auto& label : Ui().cash)
        if (label) EXPECT_EQ(label->text(), "$" + std::to_string(40 + c.cashAfter));
}

INSTANTIATE_TEST_SUITE_P(Ads, DoubleCash,
                         ::testing::Values(DoubleCase{"Watched", true, 200, true}, DoubleCase{"ClosedEarly", false, 100, false}),
                         [](const ::testing::TestParamInfo<DoubleCase>& info) { return std::string(info.param.name); });

TEST_F(EconomyScenesTest, AWrongVerdictPaysNothingAndTheFailedPanelSaysWhyWithRetryFirst)
{
    AddAds();
    LoadLevel(0, 2);
    CarDetector* detector = nullptr;
    for (CarDetector* d : engine().FindObjectsOfType<CarDetector>()) detector = d;
    ASSERT_NE(detector, nullptr);
    // Raises the detector's verdict event directly, which spares the test from playing through the
    // whole check of the car.
    detector->IsNotcriminalEvent.Invoke();
    Frames(1);
    const std::string panel = content::GameplayHud::kFailPanel;
    ASSERT_NE(GameObject::Find(panel), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::Cash), 0);
    EXPECT_EQ(TextOf(panel, "CashEarned"), "+$0");
    // Calling rfind with position 0 can match only at the start, so this checks the prefix and
    // leaves the wording of the reason open.
    EXPECT_EQ(TextOf(panel, "FailureReason").rfind("Wrong verdict: ", 0), 0u) << TextOf(panel, "FailureReason");
    EXPECT_EQ(TextOf(panel, "LevelName"), "Papers");
    EXPECT_EQ(PlayerPrefs::GetInt(EconomyKeys::FailedAttempts(0, 2)), 1);
    // The main button, the larger one beside the retry bought with an ad, restarts the level.
    const std::string restart = content::GameplayHud::RestartButton(panel);
    EXPECT_EQ(TextOf(restart, "Caption"), "RETRY");
    EXPECT_NE(GameObject::Find(content::ResultScreens::kSecondChanceButton), nullptr);
}

TEST_F(EconomyScenesTest, TheGarageRefusesAboveTheBalanceAndTheBoughtColourIsOnThePatrolCar)
{
    using G = content::GaragePanel;
    // 350 lies between the two prices used below: too little for the colour at 450, enough for the
    // one at 300, with 50 left over.
    PlayerPrefs::SetInt(ProgressKeys::Cash, 350);
    OpenLevelSelection();
    Press(G::kOpenButton);
    Frames(1);
    ASSERT_NE(GameObject::Find(G::kPanel), nullptr);
    // The refused purchase comes first, so the $50 left after the second one also shows that the
    // refusal took no money.
    Press(G::ColourButton(2));
    EXPECT_EQ(TextOf(G::kPanel, G::kMessage), "Not enough cash: Highway white costs $450, you have $350.");
    Press(G::ColourButton(1));
    EXPECT_EQ(TextOf(G::kPanel, G::kMessage), "Bought Pursuit black for $300.");
    EXPECT_EQ(TextOf(G::kPanel, G::kBalance), "$50");
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::Cash), 50);
    EXPECT_EQ(TextOf(G::ColourButton(1), "Price"), "ON CAR");
    // The refused colour still shows its price, so it was not marked as owned.
    EXPECT_EQ(TextOf(G::ColourButton(2), "Price"), "$450");

    LoadLevel(1, 0);
    CarColors* paint = nullptr;
    for (CarColors* p : engine().FindObjectsOfType<CarColors>()) paint = p;
    ASSERT_NE(paint, nullptr);
    // The level is a new scene, so the choice has to be carried over from the garage; index 1 is
    // the same number that ColourButton(1) was given.
    EXPECT_EQ(paint->skinColorCurrentIndex, 1);
}

TEST_F(EconomyScenesTest, NewStandsOnlyOnOpenLevelsNeverPlayed)
{
    using S = content::LevelSelectionScene;
    // UnlockLevel counts modes from 1 and PlayedLevel from 0, so both lines concern the first
    // mode. Levels are counted from 0 in both.
    for (int level : {1, 2, 4}) PlayerPrefs::SetInt(ProgressKeys::UnlockLevel(1, level), 1);
    for (int level : {0, 2}) PlayerPrefs::SetInt(EconomyKeys::PlayedLevel(0, level), 1);
    OpenLevelSelection();
    Press(S::kPlayButton);
    Frames(1);
    Press(S::LevelsButton(0));
    Frames(1);
    ASSERT_NE(GameObject::Find(S::LevelPanel(0)), nullptr);
    for (int level = 0; level < S::kLevelsPerMode; ++level) {
        GameObject* button = GameObject::Find(S::LevelButton(0, level));
        ASSERT_NE(button, nullptr) << level;
        // Level 0 is open without a saved key, so 0, 1, 2 and 4 are open. Of these 0 and 2 have
        // been played, which leaves the badge on 1 and 4; level 3 is locked and must not show it.
        const bool open = level <= 2 || level == 4;
        const bool fresh = open && level != 0 && level != 2;
        EXPECT_EQ(button->GetComponent<Button>()->interactable(), open) << level;
        // The badge is found as the button's second child, so the order in which the scene builds
        // the children matters.
        EXPECT_EQ(button->transform()->GetChild(1)->gameObject()->activeSelf(), fresh) << level << " badge";
    }
}

TEST_F(EconomyScenesTest, TheRateButtonAsksThroughTheRatingPromptUntilRatedThenOpensTheStorePage)
{
    AddAds();
    engine().settings().Set(::LevelSelection::kGameStorePageSetting, JsonValue("market://details?id=example.checkpoint.game"));
    int prompts = 0;
    // The delegate is static while the handler refers to a local counter, so the token is kept to
    // remove the handler before the test ends.
    const DelegateToken token = AdController::reviewDialogMethod.Add([&] { ++prompts; });
    OpenLevelSelection();
    Press(content::LevelSelectionScene::kRateButton);
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(urls.empty());
    // From this call on the same button must open the store page, so the prompt count stays at 1
    // and exactly one link is recorded.
    AdConstants::userHasRatedApp();
    Press(content::LevelSelectionScene::kRateButton);
    AdController::reviewDialogMethod.Remove(token);
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(urls, std::vector<std::string>{"market://details?id=example.checkpoint.game"});
}

TEST_F(EconomyScenesTest, TheMainMenuShowsTheSavedCash)
{
    PlayerPrefs::SetInt(ProgressKeys::Cash, 1250);
    Load(content::MainMenuScene::kName);
    // The menu shows the bare number, without the dollar sign that the level's cash labels carry.
    EXPECT_EQ(GameObject::Find(content::MainMenuScene::kCashLabel)->GetComponent<Text>()->text(), "1250");
}

TEST_F(EconomyScenesTest, TheDriverGesturesAndTalksThroughTheConversationThenIdles)
{
    LoadLevel(0, 2);
    DialogAction* talk = nullptr;
    for (DialogAction* a : engine().FindObjectsOfType<DialogAction>())
        if (a->behaviour && a->behaviour->CompareTag("Driver")) talk = a;
    ASSERT_NE(talk, nullptr);
    // The loop below starts at the second line, so with fewer than two it would check nothing.
    ASSERT_GE(talk->Dialogues.size(), 2u);
    HumanBehaviour& driver = *talk->behaviour;
    ASSERT_NE(driver.animator.get(), nullptr) << "the driver has an animator";
    EXPECT_EQ(driver.defaultAction, content::SpeakerGestures::kIdle);

    talk->RunDialog();
    Frames(1);
    std::vector<std::string> states = {driver.defaultAction};
    CoversationManager* lines = GameManager::instance->conversationManager.get();
    for (size_t i = 1; i < talk->Dialogues.size(); ++i) {
        lines->DisplayDialogue();
        Frames(1);
        states.push_back(driver.defaultAction);
    }
    EXPECT_EQ(states[0], content::SpeakerGestures::kGesture) << "the opening line";
    for (size_t i = 1; i < states.size(); ++i) {
        // The last character decides: a line ending in a question mark calls for the gesture, any
        // other for talking. The opening line is checked apart because it gets the gesture
        // whatever its ending.
        const bool question = talk->Dialogues[i].dialoague.back() == '?';
        EXPECT_EQ(states[i], question ? content::SpeakerGestures::kGesture : content::SpeakerGestures::kTalk) << i;
    }
    // defaultAction is only the name of the wanted state; this confirms that the animator's first
    // layer is really in it.
    EXPECT_EQ(driver.animator->GetCurrentAnimatorStateInfo(0).IsName(states.back()), true);
    // The last line is already showing, so this call ends the conversation and the driver must
    // fall back to idle.
    lines->DisplayDialogue();
    Frames(1);
    EXPECT_EQ(driver.defaultAction, content::SpeakerGestures::kIdle);
}

}  // namespace
