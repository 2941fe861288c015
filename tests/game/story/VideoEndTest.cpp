/*
 * Checks what happens when the video of a video level ends: an interstitial is requested if
 * allowed, the next level is saved and unlocked, and the loading screen leads to a reload.
 * LoadGameplay builds the scene around a short clip, and the tests start it with PlayVideo and let
 * time run past its end. Saved progress is read through PlayerPrefs, while the scene builder
 * counts its own runs to reveal the reload. The ad layer must be added before the gameplay scene
 * loads and has to outlive scene changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryHud.h"
#include "ads/AdController.h"
#include "core/ProgressKeys.h"
#include "game/progression/LevelManager.h"
#include "game/story/VideoCompleteHandler.h"
#include "platform/anim/VideoClip.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonValue.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/RemoteConfig.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr double kVideoSeconds = 1.0;
constexpr int kLevels = 3;

// Notes each interstitial request with the saved level at that moment.
class RecordingAds : public AdController {
public:
    std::vector<int> interstitialsAtLevel;
    void ShowAd(AdType type) override
    {
        // Storing the saved level, and not just a count, shows the order of events: a 0 means the
        // ad was requested before the next level was saved.
        if (type == AdType::INTERSTITIAL) interstitialsAtLevel.push_back(PlayerPrefs::GetInt(ProgressKeys::Level));
    }
};

// The gameplay scene of the video level: the hub, its HUD and loading
// screen, the level manager over three levels per mode, and the video.
class VideoEndTest : public testing_support::EngineTest {
protected:
    void LoadGameplay()
    {
        LoadScene("Gameplay", [this] {
            // The builder runs again on each load of the scene, so a count of 2 proves that it was
            // reloaded.
            ++builds;
            hud = story_test::StoryHud::Build();
            GameObject* overlay = GameObject::Create("UiCanvas");
            loadingScreen = GameObject::Create("LoadingScreen", overlay->transform());
            // Starts hidden, so finding it active later means that the end of the video switched
            // it on.
            loadingScreen->SetActive(false);
            hud.ui->UiCanvas = overlay;
            hud.ui->LoadingScreen = loadingScreen;

            levels = GameObject::Create("Levels")->AddComponent<LevelManager>();
            for (int mode = 1; mode <= 2; ++mode) {
                GameObject* parent = GameObject::Create("Mode" + std::to_string(mode));
                for (int i = 0; i < kLevels; ++i) GameObject::Create("Level" + std::to_string(i), parent->transform());
                (mode == 1 ? levels->LevelParentMode1 : levels->LevelParentMode2) = parent;
            }
            hud.hub->levelManager = levels.get();

            GameObject* video = GameObject::Create("VideoLevel");
            player = video->AddComponent<VideoPlayer>();
            player->set_clip(VideoClip::Create("Ending", kVideoSeconds));
            handler = video->AddComponent<VideoCompleteHandler>();
            handler->VDPlayer = player.get();
            screen = GameObject::Create("VideoScreen", video->transform());
            screen->SetActive(false);
            handler->VideoScreen = screen;
        });
        Frames(1);  // the start-up chain switches the saved level on
    }

    RecordingAds* AddAdLayer(bool showAdAfterVideo)
    {
        GameObject* go = GameObject::Create("AdController");
        // Without this the ad layer would be destroyed when LoadGameplay, or the later reload,
        // replaces the scene.
        Object::DontDestroyOnLoad(go);
        JsonValue::Object values;
        values.emplace_back("ShowAd_After_Video_Level", JsonValue(showAdAfterVideo));
        engine().GetSystem<RemoteConfig>().SetDefaults(JsonValue(std::move(values)));
        return go->AddComponent<RecordingAds>();
    }

    // Index of the first active level under the first mode's parent, or -1 if none is active. The
    // second mode is not looked at.
    int ActiveLevel() const
    {
        Transform* parent = levels->LevelParentMode1->transform();
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject()->activeSelf()) return i;
        return -1;
    }

    int builds = 0;
    // The builder assigns these again on every load, so after a reload they refer to the new
    // scene's objects and ActiveLevel reads the new levels.
    story_test::StoryHud hud;
    Ref<GameObject> loadingScreen, screen;
    Ref<LevelManager> levels;
    Ref<VideoPlayer> player;
    Ref<VideoCompleteHandler> handler;
};

// Whether an ad controller exists, the remote switch, and the saved level at each expected
// interstitial request.
struct AdCase {
    bool adController;
    bool remoteSwitch;
    std::vector<int> interstitialsAtLevel;
};

class VideoEndAdTest : public VideoEndTest, public testing::WithParamInterface<AdCase> {};

TEST_P(VideoEndAdTest, TheEndOfTheVideoLoadsTheNextLevelAfterAnAllowedInterstitial)
{
    RecordingAds* ads = GetParam().adController ? AddAdLayer(GetParam().remoteSwitch) : nullptr;
    LoadGameplay();
    ASSERT_EQ(ActiveLevel(), 0);

    handler->PlayVideo();
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_TRUE(player->isPlaying());
    // Stops 0.1 s short of the end, to show that nothing is saved or loaded while the video still
    // plays. The next wait ends 0.1 s past it.
    Seconds(kVideoSeconds - 0.1);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::Level), 0);
    EXPECT_FALSE(loadingScreen->activeSelf());

    Seconds(0.2);
    // The slowed playback is a trace of the end handling. A video that nobody listens to keeps
    // speed 1, as the last test shows.
    EXPECT_FLOAT_EQ(player->playbackSpeed(), 0.1f);
    if (ads) {
        EXPECT_EQ(ads->interstitialsAtLevel, GetParam().interstitialsAtLevel);
    }
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::Level), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::UnlockLevel(1, 1)), 1);
    EXPECT_TRUE(loadingScreen->activeSelf());

    Seconds(10.5);  // the loading count, then the reload
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(ActiveLevel(), 1);
}

// Only the controller with the switch on gets a request, and it gets just one, while the saved
// level is still 0. The level moves on in all three cases.
INSTANTIATE_TEST_SUITE_P(Video, VideoEndAdTest,
                         testing::Values(AdCase{false, false, {}}, AdCase{true, false, {}},
                                         AdCase{true, true, {0}}));

TEST_F(VideoEndTest, AVideoPlayedAgainMovesOnOneLevelWhenItEnds)
{
    LoadGameplay();
    handler->PlayVideo();
    Seconds(0.5);
    // Played again halfway through. The 1.1 s that follow cover a whole run, even one from the
    // start, and stay well short of the reload.
    handler->PlayVideo();
    Seconds(kVideoSeconds + 0.1);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::Level), 1);
    // Were the end handled once per PlayVideo call, the level would move on twice and this key
    // would exist.
    EXPECT_FALSE(PlayerPrefs::HasKey(ProgressKeys::UnlockLevel(1, 2)));
}

TEST_F(VideoEndTest, AGoneHandlerHearsNothingFromThePlayer)
{
    LoadGameplay();
    handler->PlayVideo();
    // Destroyed while the video is running, so the player outlives its listener and reaches the
    // end alone. Speed 1 and level 0 show that no end handling ran.
    Object::DestroyImmediate(handler.get());
    Seconds(kVideoSeconds + 0.1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(player->playbackSpeed(), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::Level), 0);
}

}  // namespace
