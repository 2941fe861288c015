/*
 * Plays the start-up scenes in order and checks on the game clock when each one arrives and what
 * the ad layer does in between. Build() registers "Logo", "Splash" and "MainMenu" and loads the
 * first; FirstFrame() then fixes the zero point from which Until(), Since() and SceneTime() count,
 * so it has to run before them. The timeline under test is a splash at 6 s, a change of loading
 * screens with the app-open attempt at 12 s, and the main menu at 16 s.
 */
#include <gtest/gtest.h>

#include "AdsTest.h"
#include "ads/AdPanels.h"
#include "ads/AppOpenSceneLoadingHandler.h"
#include "ads/SplashLogoScenee.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

using namespace engine;
using ads_test::AdsTest;
using ads_test::RecordingAnalytics;

namespace {

// Notes when the internet check is asked for.
class CheckTimingController : public AdController {
public:
    std::vector<double> checks;
    void CheckMyInternet() override
    {
        // Noted before the base class runs, so the time is that of the request and not of its
        // answer.
        checks.push_back(Engine::current().time().time);
        AdController::CheckMyInternet();
    }
};

class SplashFlow : public AdsTest {
protected:
    // The build order of the start-up: "Logo", "Splash", "MainMenu".
    void Build(bool withController)
    {
        // The function runs when the scene is loaded, so controller and handler stay null until
        // "Logo" and "Splash" have been reached. Without a controller the member stays null for
        // the whole test.
        engine().scenes().Register("Logo", [this, withController] {
            GameObject::Create("Logo")->AddComponent<SplashLogoScenee>();
            if (!withController) return;
            GameObject* go = GameObject::Create("AdController");
            analytics = go->AddComponent<RecordingAnalytics>();
            controller = go->AddComponent<CheckTimingController>();
            AdPanels::Attach(*controller);
        });
        engine().scenes().Register("Splash", [this] {
            GameObject* go = GameObject::Create("Splash");
            handler = go->AddComponent<AppOpenSceneLoadingHandler>();
            handler->AppOpenLoading = GameObject::Create("AppOpenLoading", go->transform());
            handler->NormalLoading = GameObject::Create("NormalLoading", go->transform());
        });
        engine().scenes().Register("MainMenu", [] { GameObject::Create("Menu"); });
        engine().scenes().LoadScene("Logo");
        Frames(1);
    }
    // Runs until `t` seconds of game time have passed since the logo scene's first frame.
    void Until(double t)
    {
        while (engine().time().time < start_ + t) Frames(1);
    }
    double Since(double t) const { return t - start_; }
    double SceneTime(const std::string& name) const
    {
        // Returns the first load of the scene, relative to start_. A scene that was never loaded
        // gives exactly -1.0, which the tests compare without a tolerance.
        for (const auto& [scene, t] : scenes())
            if (scene == name) return t - start_;
        return -1.0;
    }
    // The logo scene's first frame, where its components start; times count from it.
    void FirstFrame()
    {
        Frames(1);
        start_ = engine().time().time;
    }

    CheckTimingController* controller = nullptr;
    AppOpenSceneLoadingHandler* handler = nullptr;

private:
    double start_ = 0.0;
};

constexpr double kSplashFrame = 1.0 / 60.0;

class SplashTimeline : public SplashFlow, public ::testing::WithParamInterface<bool> {};

// Each step is bracketed by a check just before and just after it, such as 5.9 s and 6.2 s for the
// splash. The parameter decides whether the attempt at 12 s really shows an ad; the scene times
// must be the same either way.
TEST_P(SplashTimeline, CheckAtZeroSplashAtSixSwapAndFirstStartAttemptAtTwelveMainMenuAtSixteen)
{
    const bool firstTimeAd = GetParam();
    SetRemote({{"FirstTime_AppOpen_Ad", firstTimeAd}});
    Build(true);
    FirstFrame();
    ASSERT_EQ(controller->checks.size(), 1u);
    EXPECT_NEAR(Since(controller->checks[0]), 0.0, 1e-9);

    Until(5.9);
    EXPECT_EQ(SceneTime("Splash"), -1.0);
    Until(6.2);
    EXPECT_NEAR(SceneTime("Splash"), 6.0, 2 * kSplashFrame);
    EXPECT_EQ(AdController::instance.get(), controller);  // the controller came along
    // The splash scene's own request, on top of the one at the end of initialisation.
    EXPECT_EQ(LogCount("---------- REQUESTING OPEN ADS ----------"), 2);
    EXPECT_TRUE(handler->AppOpenLoading->activeSelf());
    EXPECT_FALSE(handler->NormalLoading->activeSelf());

    Until(11.9);
    EXPECT_TRUE(handler->AppOpenLoading->activeSelf());
    EXPECT_TRUE(Ads("app_open", "show").empty());
    Until(12.1);
    EXPECT_FALSE(handler->AppOpenLoading->activeSelf());
    EXPECT_TRUE(handler->NormalLoading->activeSelf());
    // With the first-time ad switched off the loading screens still change, but nothing is shown.
    EXPECT_EQ(Ads("app_open", "show").size(), firstTimeAd ? 1u : 0u);
    if (firstTimeAd) {
        // Dismissed while "Splash" is active: no banner.
        SetRemote({{"Banner_Ad_Active", true}});
        network().CloseFullScreenAd();
        Frames(2);
        EXPECT_TRUE(Logged("------ CLOSED OPEN AD -------"));
        EXPECT_TRUE(Ads("banner", "load").empty());
    }

    Until(15.9);
    EXPECT_EQ(SceneTime("MainMenu"), -1.0);
    Until(16.2);
    EXPECT_NEAR(SceneTime("MainMenu"), 16.0, 2 * kSplashFrame);
}

INSTANTIATE_TEST_SUITE_P(FirstTimeAppOpenAd, SplashTimeline, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST_F(SplashFlow, AnAppOpenAdJustMarkedAsShownIsSkippedAndTheMarkerCleared)
{
    SetRemote({{"FirstTime_AppOpen_Ad", true}});
    Build(true);
    FirstFrame();
    Until(11.0);
    // Set between the splash at 6 s and the attempt at 12 s, so the attempt is the step that finds
    // the marker, skips the ad and clears it.
    AdConstants::IsAdWasShowing = true;
    Until(12.2);
    EXPECT_TRUE(Ads("app_open", "show").empty());
    EXPECT_FALSE(AdConstants::IsAdWasShowing);
}

TEST_F(SplashFlow, WithoutAControllerTheScenesStillAdvanceOnTheirTimers)
{
    Build(false);
    FirstFrame();
    Until(16.2);
    EXPECT_NEAR(SceneTime("Splash"), 6.0, 2 * kSplashFrame);
    EXPECT_NEAR(SceneTime("MainMenu"), 16.0, 2 * kSplashFrame);
    EXPECT_TRUE(Ads("app_open", "load").empty());
}

TEST_F(SplashFlow, AtTimeScaleZeroTheScenesWait)
{
    Build(false);
    FirstFrame();
    Time::set_timeScale(0.0f);
    // Until() would never return here, because it waits for game time. Seconds() still advances,
    // and 20 s is more than the whole timeline takes.
    Seconds(20.0);
    EXPECT_EQ(SceneTime("Splash"), -1.0);
    Time::set_timeScale(1.0f);
    // Game time resumes where it stopped, so the splash still arrives 6 s after the first frame on
    // that clock.
    Until(6.2);
    EXPECT_NEAR(SceneTime("Splash"), 6.0, 2 * kSplashFrame);
}

}  // namespace
