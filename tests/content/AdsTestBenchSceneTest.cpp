/*
 * Opens the ad test bench scene and works it as a user would: Load registers the scenes and opens
 * the bench, Press clicks a button where it stands on screen, and Frames or Seconds lets the
 * engine act on the click. The outcome is read from the AdController and CrossPromoManager
 * singletons, the static placement state, the log label or the engine's trace. Settings a test
 * needs go in before Load, so they are in place when the scene's objects start.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "adapi/AdConstants.h"
#include "ads/AdController.h"
#include "content/AdsTestBenchScene.h"
#include "content/Content.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/promotion/CrossPromoManager.h"
#include "services/promotion/TestingAds.h"
#include "support/EngineTest.h"

using namespace engine;
using content::AdsTestBenchScene;

namespace {

// These are object names, looked up with GameObject::Find, so they must match the scene's names
// letter for letter; Press takes names of the same kind.
const std::vector<std::string> kButtons = {
    "Show Banner",    "Hide Banner",         "Destroy Banner",   "Show Adaptive",           "Hide Adaptive",
    "Destroy Adaptive", "Show Native",       "Hide Native",      "Destroy Native",          "Request Static",
    "Request Interstitial", "Request Rewarded", "Request Rewarded Interstitial", "Show Static", "Show Interstitial",
    "Show Rewarded",  "Show Rewarded Interstitial", "Check Internet"};

class AdsTestBenchSceneTest : public testing_support::EngineTest {
protected:
    void Load()
    {
        // Set before the scene is loaded, so that the layout and the click positions Press takes
        // from screenRect belong to the same screen.
        engine().GetSystem<DeviceSystem>().SetScreenSize(1280, 720);
        content::RegisterScenes(engine().scenes());
        engine().scenes().LoadScene(AdsTestBenchScene::kName);
        Frames(2);
    }
    // The shipped settings file (unit ids, probe sites), with every ad request filled.
    void UseShippedSettings()
    {
        std::ifstream in(std::string(CHECKPOINT_SOURCE_DIR) + "/assets/settings.json");
        std::stringstream text;
        text << in.rdbuf();
        auto settings = JsonValue::Parse(text.str());
        // ASSERT_TRUE returns from the function it stands in, so helpers that use it have to
        // return void.
        ASSERT_TRUE(settings);
        engine().settings().Merge(*settings);
        // Set after the merge, so a fill rate in the file cannot override it.
        engine().settings().Set("adNetwork.fillRate", JsonValue(1.0));
    }
    void Press(const std::string& button)
    {
        GameObject* go = GameObject::Find(button);
        ASSERT_TRUE(go) << button;
        engine().GetSystem<InputSystem>().scripted()->Click(go->GetComponent<RectTransform>()->screenRect().center());
        Frames(2);
    }
};

TEST_F(AdsTestBenchSceneTest, TheBenchHasAButtonPerOperationAndTheLogMirror)
{
    Load();
    for (const std::string& name : kButtons) {
        GameObject* go = GameObject::Find(name);
        ASSERT_TRUE(go) << name;
        EXPECT_TRUE(go->GetComponent<Button>()) << name;
    }
    auto* bench = GameObject::Find(AdsTestBenchScene::kBench)->GetComponent<TestingAds>();
    ASSERT_TRUE(bench);
    EXPECT_EQ(bench->debugText.get(), GameObject::Find(AdsTestBenchScene::kLogLabel)->GetComponent<Text>());
    ASSERT_TRUE(AdController::instance);
}

TEST_F(AdsTestBenchSceneTest, AShowButtonSetsItsPlacementStateAndTheLabelShowsTheLatestLine)
{
    Load();
    // The state is static and outlives a scene, so it is reset here; OnRewarded can then only come
    // from the press below.
    AdConstants::currentState = AdConstants::States::Default;
    Press("Show Rewarded");
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnRewarded);
    Press("Show Static");
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnPause);
    Debug::Log("bench line");
    // The match is exact and no frame runs after the log call: the label must change within
    // Debug::Log itself and hold the header and the newest line alone.
    EXPECT_EQ(GameObject::Find(AdsTestBenchScene::kLogLabel)->GetComponent<Text>()->text(),
              std::string(TestingAds::kMirrorHeader) + "bench line");
}

TEST_F(AdsTestBenchSceneTest, TheBenchShowsAFullScreenAdBehindItsCounter)
{
    std::vector<std::string> opened;
    // Set before Load, so an ad that opened by itself during start-up would be recorded too and
    // would fail the final comparison.
    engine().trace().SetObserver([&opened](const std::string& type, const JsonValue& line) {
        if (type == "ad" && line.Get("event").AsString() == "opened") opened.push_back(line.Get("unit").AsString());
    });
    UseShippedSettings();
    Load();
    AdController* controller = AdController::instance.get();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->AdsCounterPanel);
    EXPECT_TRUE(controller->RewardAdsCounter);
    EXPECT_TRUE(controller->RewardConfirmationPanel);
    EXPECT_TRUE(controller->internetNotAvailable);
    EXPECT_TRUE(controller->rewardedAdNotAvailable);

    Seconds(5.0);  // the ad network is ready
    Press("Request Static");
    Seconds(3.0);
    ASSERT_TRUE(controller->IsStaticAdAvailable());
    Press("Show Static");
    ASSERT_TRUE(controller->AdsCounterPanel);
    // Press has run just two frames, so the counter is caught while it still runs; the three
    // seconds that follow let it finish and the ad open.
    EXPECT_TRUE(controller->AdsCounterPanel->activeSelf()) << "the counter runs before the ad";
    Seconds(3.0);
    // Comparing the whole list also rules out a second opening or an ad from another unit.
    EXPECT_EQ(opened, (std::vector<std::string>{controller->ANDROID_Static}));
}

TEST_F(AdsTestBenchSceneTest, ABenchOpenedAfterTheLogoKeepsTheRunningController)
{
    Load();
    AdController* first = AdController::instance.get();
    ASSERT_TRUE(first);
    engine().scenes().LoadScene(AdsTestBenchScene::kName);
    Frames(2);
    EXPECT_EQ(AdController::instance.get(), first);
    // The pointer check above shows that the first controller still holds the instance; the count
    // shows that no duplicate lives on beside it.
    EXPECT_EQ(engine().FindObjectsOfType<AdController>().size(), 1u);
}

TEST_F(AdsTestBenchSceneTest, TheBenchControllerPromotesTheRegisteredCards)
{
    engine().settings().Set("adServices.crossPromotionCards",
                            JsonValue(JsonValue::Array{JsonValue(JsonValue::Object{{"title", "One"}, {"bundleId", "a.b"}}),
                                                       JsonValue(JsonValue::Object{{"title", "Two"}, {"bundleId", "c.d"}})}));
    Load();
    ASSERT_TRUE(CrossPromoManager::instance);
    ASSERT_EQ(CrossPromoManager::instance->GetCrossPromotions().size(), 2u);
    // With two cards, index 1 proves that the order is kept as well as that the title reaches
    // game_Title.
    EXPECT_EQ(CrossPromoManager::instance->GetCrossPromotions()[1]->game_Title, "Two");
}

}  // namespace
