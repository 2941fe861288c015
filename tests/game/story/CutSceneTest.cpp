/*
 * Plays cut-scenes through the manager and checks what they switch on and off around themselves.
 * PlayCutScene picks a timeline by index and starts the director; on the next frame the activation
 * track turns the root object on, and the components on that root take over the HUD, cameras,
 * player and skip button. When the clip ends or is skipped, the root goes off and the same
 * switches return to their idle state. Most checks compare one text line holding all switches,
 * plus a list recording the order of the enable and disable events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StoryHud.h"
#include "game/story/ForTimeline.h"
#include "game/story/TimelineEvents.h"
#include "game/story/TimelineManager.h"
#include "platform/anim/ActivationTrack.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Length of the arrest clip; tests step to just before and just after it.
constexpr double kCutSceneSeconds = 2.0;

// The hub and HUD, the scene's cut-scene manager with its skip button and
// the HUD's instruction bar, the player with its camera and HUD canvas, and
// a cut-scene whose root object the timeline keeps active while it runs.
class CutSceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override
    {
        // Registered before the scene loads, so errors logged during loading are caught as well.
        // The callback holds this fixture, so the token is kept for removal in TearDown.
        logToken = engine().log().AddListener([this](const std::string& text, LogType type) {
            if (type == LogType::Error) errors.push_back(text);
        });
        LoadScene("CutScenes", [this] {
            hud = story_test::StoryHud::Build();
            GameObject* managerObject = GameObject::Create("Timelines");
            director = managerObject->AddComponent<PlayableDirector>();
            manager = managerObject->AddComponent<TimelineManager>();
            manager->playableDirector = director.get();
            skipButton = GameObject::Create("Skip");
            skipButton->SetActive(false);
            instructionBar = GameObject::Create("InstructionBar");
            manager->skipButton = skipButton;
            manager->InstrrunctionBar = instructionBar;
            // The usual route to the manager is through the hub; the last test destroys the hub to
            // take this route away.
            hud.hub->timelineManger = manager.get();

            player = GameObject::Create("Player");
            playerCam = GameObject::Create("PlayerCam", player->transform());
            playerCanvas = GameObject::Create("PlayerCanvas")->AddComponent<CanvasGroup>();

            root = GameObject::Create("ArrestCutScene");
            subtitle = GameObject::Create("Subtitle", root->transform());
            // The subtitle and the cut-scene camera start off, so that a running cut-scene visibly
            // turns them on.
            subtitle->SetActive(false);
            cutSceneCam = GameObject::Create("CutSceneCam", root->transform());
            cutSceneCam->SetActive(false);
            // These components sit on the root itself, so the track that switches the root on and
            // off is also what sets them to work.
            events = root->AddComponent<TimelineEvents>();
            events->isSkip = true;
            events->timelineSubtitle = subtitle;
            events->playerCam = playerCam;
            events->TimelineCam = cutSceneCam;
            events->EnableEvent.AddListener([this] { seen.push_back("enable"); });
            events->DisableEvent.AddListener([this] { seen.push_back("disable"); });
            auto* hider = root->AddComponent<ForTimeline>();
            hider->Player = player;
            hider->PlayerCanvas = playerCanvas.get();
            // Done while the scene is still being built. The tests expect the event list to begin
            // with one enable, so this must not leave a disable entry in it.
            root->SetActive(false);

            arrest = TimelineAsset::Create("Arrest");
            auto track = arrest->CreateTrack<ActivationTrack>();
            // The root is active from 0 to 2 seconds of the timeline, which makes the clip the
            // length of the cut-scene.
            track->CreateActivationClip(0.0, kCutSceneSeconds);
            director->SetGenericBinding(track.get(), root.get());
            scan = TimelineAsset::Create("Scan");
            // This timeline has no track to take a length from, so it is given one second.
            scan->set_fixedDuration(1.0);
            // The empty slot in the middle is deliberate: index 1 is in range but holds nothing,
            // while index 3 is the first one past the end.
            manager->timelineAssets = {arrest, nullptr, scan};
        });
    }

    // The engine outlives this fixture's members: what still runs when it
    // tears the scene down must not reach them.
    void TearDown() override
    {
        engine().log().RemoveListener(logToken);
        // The reference turns false once its object is gone, and a test may already have destroyed
        // it.
        if (events) {
            events->EnableEvent.RemoveAllListeners();
            events->DisableEvent.RemoveAllListeners();
        }
    }

    // Everything the cut-scene switches, as one line per state.
    std::string Switches() const
    {
        auto on = [](const Ref<GameObject>& go) { return go->activeSelf() ? "on" : "off"; };
        // Alpha is cut to a whole number, so 0.9 would print as 0: only full opacity reads as 1.
        return std::string("hud:") + (hud.blocked() ? "blocked" : "free") + " skip:" + on(skipButton) +
               " subtitle:" + on(subtitle) + " playerCam:" + on(playerCam) + " cutSceneCam:" + on(cutSceneCam) +
               " bar:" + on(instructionBar) + " player:" + on(player) +
               " canvas:" + (playerCanvas->interactable() ? "live" : "dead") + "@" +
               std::to_string(static_cast<int>(playerCanvas->alpha()));
    }

    story_test::StoryHud hud;
    Ref<PlayableDirector> director;
    Ref<TimelineManager> manager;
    Ref<GameObject> skipButton, instructionBar, player, playerCam, root, subtitle, cutSceneCam;
    Ref<CanvasGroup> playerCanvas;
    Ref<TimelineEvents> events;
    std::shared_ptr<TimelineAsset> arrest, scan;
    std::vector<std::string> seen;
    std::vector<std::string> errors;
    DelegateToken logToken;
};

const std::string kIdle =
    "hud:free skip:off subtitle:off playerCam:on cutSceneCam:off bar:on player:on canvas:live@1";
// Each entry is the opposite of the one in the idle line, so a switch that was not touched shows
// up as a mismatch.
const std::string kRunning =
    "hud:blocked skip:on subtitle:on playerCam:off cutSceneCam:on bar:off player:off canvas:dead@0";

// At most one of the two texts is set. Both null means the index is out of range and is passed
// over silently.
struct IndexCase {
    int index;
    const char* plays;  // name of the timeline that plays, or null
    const char* error;  // the error logged, or null
};

class PlayCutSceneTest : public CutSceneTest, public testing::WithParamInterface<IndexCase> {};

TEST_P(PlayCutSceneTest, PlaysAFilledSlotLogsAnEmptyOneAndIgnoresOthers)
{
    const IndexCase& c = GetParam();
    manager->PlayCutScene(c.index);
    if (c.plays) {
        EXPECT_TRUE(director->playing());
        ASSERT_TRUE(director->playableAsset());
        EXPECT_EQ(director->playableAsset()->name(), c.plays);
    } else {
        // The asset must stay unset too, so a refused index cannot leave a timeline loaded in the
        // director.
        EXPECT_FALSE(director->playing());
        EXPECT_FALSE(director->playableAsset());
    }
    if (c.error)
        EXPECT_EQ(errors, (std::vector<std::string>{c.error}));
    else
        EXPECT_TRUE(errors.empty());
}

// With three slots, 0 and 2 play, 1 is empty and logs, and 3, 5 and -1 fall outside. The error
// text is compared letter for letter, so it has to match the manager's wording exactly, odd
// spelling included.
INSTANTIATE_TEST_SUITE_P(CutScenes, PlayCutSceneTest,
                         testing::Values(IndexCase{0, "Arrest", nullptr}, IndexCase{2, "Scan", nullptr},
                                         IndexCase{1, nullptr, "no playable assest present in 1 index of  list"},
                                         IndexCase{3, nullptr, nullptr}, IndexCase{5, nullptr, nullptr},
                                         IndexCase{-1, nullptr, nullptr}));

TEST_F(CutSceneTest, AManagerWithoutTimelinesPlaysNothing)
{
    // Index 0 plays in the other tests; with the list empty it is out of range.
    manager->timelineAssets.clear();
    manager->PlayCutScene(0);
    EXPECT_FALSE(director->playing());
    EXPECT_TRUE(errors.empty());
}

TEST_F(CutSceneTest, TheDriverVariantPlaysOnlyWhileTheGateIsSet)
{
    // The gate starts unset. Index 2 is a filled slot, so only the gate can keep it from playing.
    manager->PlaySelectedCutSceneDriver(2);
    EXPECT_FALSE(director->playing());

    manager->boolCondition(true);
    manager->PlaySelectedCutSceneDriver(2);
    EXPECT_TRUE(director->playing());
    // Stopped here so that the last check sees the effect of the gate and not the timeline started
    // above.
    director->Stop();

    manager->boolCondition(false);
    manager->PlaySelectedCutSceneDriver(2);
    EXPECT_FALSE(director->playing());
}

TEST_F(CutSceneTest, TheCutSceneTakesTheViewAndTheHudForItsLengthAndGivesThemBack)
{
    EXPECT_EQ(Switches(), kIdle);
    manager->PlayCutScene(0);
    // The track needs a frame to switch the root on.
    Frames(1);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(Switches(), kRunning);
    EXPECT_EQ(seen, (std::vector<std::string>{"enable"}));

    // One frame plus 1.9 seconds still lies inside the 2 second clip; the 0.2 seconds that follow
    // carry it past the end.
    Seconds(kCutSceneSeconds - 0.1);
    EXPECT_EQ(Switches(), kRunning);
    Seconds(0.2);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(director->playing());
    EXPECT_EQ(Switches(), kIdle);
    EXPECT_EQ(seen, (std::vector<std::string>{"enable", "disable"}));
}

TEST_F(CutSceneTest, ACutSceneThatCannotBeSkippedLeavesTheSkipButtonAlone)
{
    events->isSkip = false;
    manager->PlayCutScene(0);
    Frames(1);
    EXPECT_FALSE(skipButton->activeSelf());
    // Turned on by hand so that an unwanted switch-off at the end of the cut-scene would be
    // noticed.
    skipButton->SetActive(true);  // shown by something else meanwhile
    Seconds(kCutSceneSeconds + 0.1);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(skipButton->activeSelf());
}

TEST_F(CutSceneTest, UnsetCameraAndSubtitleReferencesAreSkipped)
{
    events->timelineSubtitle = nullptr;
    events->playerCam = nullptr;
    events->TimelineCam = nullptr;
    manager->PlayCutScene(0);
    Frames(1);
    EXPECT_TRUE(hud.blocked());
    // With the references cleared, these objects keep the states SetUp gave them, while the HUD is
    // still blocked and the events still come.
    EXPECT_FALSE(subtitle->activeSelf());
    EXPECT_TRUE(playerCam->activeSelf());
    EXPECT_FALSE(cutSceneCam->activeSelf());
    Seconds(kCutSceneSeconds + 0.1);
    EXPECT_FALSE(hud.blocked());
    EXPECT_EQ(seen, (std::vector<std::string>{"enable", "disable"}));
}

TEST_F(CutSceneTest, SkippingJumpsToTheEndAndEndsTheCutSceneNormally)
{
    manager->PlayCutScene(0);
    Seconds(0.5);
    ASSERT_EQ(Switches(), kRunning);
    manager->skipCurrentCutScene();
    // The button goes at once, before any frame has run; the rest follows on the next frame.
    EXPECT_FALSE(skipButton->activeSelf());
    Frames(1);
    // Only about half a second has passed, so the end was reached by jumping and not by waiting
    // out the clip.
    EXPECT_LT(Time::timeAsDouble(), 1.0);
    EXPECT_FALSE(director->playing());
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(Switches(), kIdle);
    EXPECT_EQ(seen, (std::vector<std::string>{"enable", "disable"}));
}

TEST_F(CutSceneTest, WithoutAHubTheScenesOwnManagerIsUsed)
{
    // Destroyed at once, so that the hub is already gone when the cut-scene starts and looks for
    // its manager.
    Object::DestroyImmediate(hud.hub.get());
    manager->PlayCutScene(0);
    Frames(1);
    EXPECT_TRUE(skipButton->activeSelf());
    EXPECT_FALSE(instructionBar->activeSelf());
    EXPECT_TRUE(hud.blocked());
}

}  // namespace
