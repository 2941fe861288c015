/*
 * Drives the UIManager of the shared gameplay scene through its public calls and checks what a
 * player would see: the loading count, the result and pause panels, the cash labels, the fades and
 * the car controls. Each test calls StartGameplay so that the first frame has run, then steps game
 * time where needed and reads labels, sliders, alphas and active flags back through the fixture's
 * scene. Ad steps are checked with a recording controller, added before the scene starts, whose
 * call list is compared in order. Awarded experience is read from PlayerPrefs.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AdJournal.h"
#include "GameplayScene.h"
#include "core/ProgressKeys.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;
using namespace progression_test;

namespace {

using Hud = GameplayTest;

// ---- loading screen ----------------------------------------------------------

TEST_F(Hud, TheLoadingCountShowsEveryValueAndLoadsAfterAboutTenSeconds)
{
    StartGameplay();
    double started = engine().time().time;
    scene.ui->Loading("MainMenu");
    EXPECT_FLOAT_EQ(scene.loadingSlider->value(), 0.0f);

    // The menu scene loads at once when asked; the count still runs to the end.
    std::vector<std::string> shown;
    // The label belongs to the gameplay scene, which goes away when the menu is entered. The Ref
    // is therefore tested before each read in the loop.
    Ref<Text> label = scene.loadingLabel;
    // The 15 second limit ends the loop if the count never reaches the menu, and the checks below
    // then fail.
    while (SceneLoads("MainMenu") == 0 && engine().time().time - started < 15.0) {
        Frames(1);
        // A text is stored when it differs from the last one stored, so the many frames that show
        // the same percent give one entry.
        if (label && (shown.empty() || shown.back() != label->text())) shown.push_back(label->text());
        if (label && label->text() == "100%") {
            EXPECT_EQ(scene.ui->percounter, 100);
        }
    }
    // The label is still empty for the first frames, so the list opens with an empty text and then
    // runs from 0% to 100%, 102 entries in all.
    std::vector<std::string> expected{""};
    for (int i = 0; i <= 100; ++i) expected.push_back(std::to_string(i) + "%");
    EXPECT_EQ(shown, expected);
    // 101 values at 0.1 s each make 10.1 s; the tolerance takes up the rounding to whole frames.
    EXPECT_NEAR(SceneEnteredAt("MainMenu") - started, 10.1, 0.1);
}

TEST_F(Hud, TheLoadingCountAdvancesOneStepPerTenthOfASecond)
{
    StartGameplay();
    // Starting from 100 makes the later zero meaningful: it can have come from nothing but the
    // count.
    scene.ui->percounter = 100;
    scene.ui->Loading("MainMenu");
    Seconds(0.05);
    EXPECT_EQ(scene.loadingLabel->text(), "") << "each value waits its 0.1 s first";
    Seconds(0.1);
    EXPECT_EQ(scene.loadingLabel->text(), "0%");
    EXPECT_EQ(scene.ui->percounter, 0) << "the count overwrites the initial 100";
    // Value n appears after (n + 1) * 0.1 s. At 5.15 s in total, 50% has been showing since 5.1 s
    // and 51% is due at 5.2 s.
    Seconds(5.0);
    EXPECT_EQ(scene.loadingLabel->text(), "50%");
    EXPECT_FLOAT_EQ(scene.loadingSlider->value(), 50.0f);
}

TEST_F(Hud, LoadingRunsAtFullSpeedFromAPause)
{
    StartGameplay();
    // A tiny scale stands for the pause. No frame runs between the call and the checks, so Loading
    // itself has to restore the scale and switch the canvases before it returns.
    Time::set_timeScale(0.0001f);
    scene.ui->UiCanvas->SetActive(false);
    scene.ui->Loading("MainMenu");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(scene.ui->UiCanvas->activeSelf());
    EXPECT_FALSE(scene.ui->canvasGroup->gameObject()->activeSelf());
    EXPECT_TRUE(scene.ui->LoadingScreen->activeSelf());
}

// ---- result and pause panels ----------------------------------------------------

struct ResultCase {
    const char* name;
    bool win;
    // Name of the remote switch that decides whether the interstitial is shown.
    const char* key;
    const char* event;
    // Expected saved values after one result: the bar fill under "XPValue" and the points under
    // "totalachievCount".
    float fill, total;
};

// Runs each test once for a win and once for a loss. Finish and Panel pick the call and the panel
// that belong together from the parameter, so a test cannot trigger one result and look at the
// other's panel.
class ResultPanels : public GameplayTest, public ::testing::WithParamInterface<ResultCase> {
protected:
    void Finish() { GetParam().win ? scene.ui->ObjectiveComplete() : scene.ui->ObjectiveFail(); }
    GameObject* Panel() const
    {
        return GetParam().win ? scene.ui->ObjectiveCompletePanel.get() : scene.ui->ObjectiveFailPanel.get();
    }
};

TEST_P(ResultPanels, AwardExperienceOpenThePanelAndRunTheAdStepInOrder)
{
    const ResultCase& c = GetParam();
    for (bool on : {true, false}) {
        // The second pass needs empty preferences, or the experience saved by the first would make
        // "xp awarded" true too early.
        PlayerPrefs::DeleteAll();
        RecordingAdController* ads = AddRecordingAdLayer();
        SetRemoteSwitches({{c.key, on}});
        StartGameplay();
        // Drops the calls made while the scene started, so the list compared below holds just
        // those caused by Finish.
        ads->calls.clear();
        std::vector<std::string> atFirstCall;
        // Samples the state at the first ad call and ignores later ones. This proves that the
        // panel was open and the experience saved before the ad step began.
        ads->observe = [&](const std::string&) {
            if (!atFirstCall.empty()) return;
            atFirstCall.push_back(Panel()->activeSelf() ? "panel on" : "panel off");
            atFirstCall.push_back(PlayerPrefs::GetFloat("totalachievCount") > 0.0f ? "xp awarded" : "no xp yet");
        };
        Finish();

        std::vector<std::string> expected{"HideBannerAd", "showNativeBannerAd", std::string("RemoteBool(") + c.key + ")"};
        // The switch is asked in both passes and the event is sent in both; just the interstitial
        // between them depends on the answer.
        if (on) expected.push_back("ShowAd(INTERSTITIAL)");
        expected.push_back(std::string("CustomEvent(") + c.event + ")");
        EXPECT_EQ(ads->calls, expected);
        EXPECT_EQ(atFirstCall, (std::vector<std::string>{"panel on", "xp awarded"}));
        // The observer refers to locals of this pass, so the controller has to be gone before the
        // next pass adds its own.
        Object::DestroyImmediate(ads->gameObject());
    }
}

TEST_P(ResultPanels, WithoutAnAdControllerThePanelAndExperienceStillCome)
{
    const ResultCase& c = GetParam();
    StartGameplay();
    Finish();
    EXPECT_TRUE(Panel()->activeSelf());
    EXPECT_FALSE(scene.ui->canvas->activeSelf());
    EXPECT_TRUE(scene.ui->UiCanvas->activeSelf());
    EXPECT_TRUE(scene.ui->uiCamera->activeSelf());
    // A win gives 100 points and a fill of 1.0, a loss 50 points and 0.5. The label shows the
    // points without decimals.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("XPValue"), c.fill);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("totalachievCount"), c.total);
    EXPECT_EQ(scene.totalLabel->text(), c.win ? "100" : "50");
}

// The last argument turns the name field into the test's suffix, which has to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, ResultPanels,
                         ::testing::Values(ResultCase{"Complete", true, "LevelComplete_Ad_Active", "Level_Complete", 1.0f, 100.0f},
                                           ResultCase{"Failed", false, "LevelFailed_Ad", "Level_Failed", 0.5f, 50.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hud, PauseOpensThePanelWithoutTouchingTimeAndRunsItsAdStep)
{
    RecordingAdController* ads = AddRecordingAdLayer();
    SetRemoteSwitches({{"PauseButton_Ad", true}});
    StartGameplay();
    ads->calls.clear();
    // Half speed is neither running normally nor paused, so a write to the time scale by PauseGame
    // would show up either way.
    Time::set_timeScale(0.5f);
    scene.ui->PauseGame();
    EXPECT_TRUE(scene.ui->pauseScreen->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"HideBannerAd", "showNativeBannerAd", "RemoteBool(PauseButton_Ad)",
                                                    "ShowAd(INTERSTITIAL)", "CustomEvent(Pause_Button_Clicked)"}));
}

TEST_F(Hud, ResumeRestoresTimeFirstAndClosesThePanelLast)
{
    RecordingAdController* ads = AddRecordingAdLayer();
    StartGameplay();
    // PauseGame leaves the time scale alone, so this call is what slows the game before the resume
    // is tested.
    scene.game->IsGamePaused(true);
    scene.ui->PauseGame();
    ads->calls.clear();
    std::vector<std::string> seen;
    // Each entry joins the ad call with the time scale and panel state at that moment. Comparing
    // the entries therefore checks the order of the ad steps against the other two changes as
    // well.
    ads->observe = [&](const std::string& entry) {
        seen.push_back(entry + (Time::timeScale() == 1.0f ? " at full speed" : " paused") +
                       (scene.ui->pauseScreen->activeSelf() ? ", panel open" : ", panel closed"));
    };
    scene.ui->ResumeGame();
    EXPECT_EQ(seen, (std::vector<std::string>{"hideNativeBannerAd at full speed, panel open",
                                              "ShowBannerAd at full speed, panel open",
                                              "CustomEvent(Resume_Button_Clicked) at full speed, panel open"}));
    EXPECT_FALSE(scene.ui->pauseScreen->activeSelf());
}

TEST_F(Hud, ResumeWithoutAnAdControllerRestoresTime)
{
    StartGameplay();
    scene.game->IsGamePaused(true);
    scene.ui->PauseGame();
    scene.ui->ResumeGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(scene.ui->pauseScreen->activeSelf());
}

// ---- cash ------------------------------------------------------------------------

TEST_F(Hud, CashLabelsShowTheDollarAndThePlainNumber)
{
    StartGameplay();
    scene.ui->CashUpdate(1250);
    EXPECT_EQ(scene.cashLabel->text(), "$1250");
    EXPECT_EQ(scene.otherCashLabel->text(), "$1250");
}

TEST_F(Hud, AddingCashThroughTheSavedProgressUpdatesTheHud)
{
    StartGameplay();
    scene.save->AdCash(50);
    // Despite its name set_Cash adds: 50 - 80 = -30. The total may go below zero, and the minus
    // sign follows the dollar sign.
    scene.save->set_Cash(-80);
    EXPECT_EQ(scene.save->Cash(), -30);
    EXPECT_EQ(scene.cashLabel->text(), "$-30");
}

// ---- fader -------------------------------------------------------------------------

TEST_F(Hud, TheHudFadesInOverASecondWithTheControlPanelOneStepAhead)
{
    StartGameplay();
    CanvasGroup* hud = scene.ui->canvasGroup.get();
    CanvasGroup* panel = scene.ui->controlfreekPenal.get();
    // The start frame already moved both once.
    float step = Time::deltaTime();
    EXPECT_NEAR(hud->alpha(), step, 1e-5);
    // After one frame the HUD has moved by one step and the control panel by two.
    EXPECT_NEAR(panel->alpha(), 2 * step, 1e-5);
    Seconds(0.5);
    // The lead is still a single step after many frames, so it does not add up over time.
    EXPECT_NEAR(panel->alpha(), hud->alpha() + step, 1e-5);
    // More than a second has now passed, and both alphas stop at 1 instead of running over.
    Seconds(0.6);
    EXPECT_FLOAT_EQ(hud->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(panel->alpha(), 1.0f);
}

TEST_F(Hud, OffControlsLocksAndFadesTheHudAndOnBringsItBack)
{
    StartGameplay();
    // Lets the opening fade finish, so that the fade-out starts from an alpha of 1.
    Seconds(1.2);
    CanvasGroup* hud = scene.ui->canvasGroup.get();
    scene.ui->OffControls(true);
    EXPECT_FALSE(hud->interactable());
    EXPECT_FALSE(hud->blocksRaycasts());
    Seconds(0.5);
    EXPECT_NEAR(hud->alpha(), 0.5f, 0.02f);
    // The panel leads on the way down too, which puts it one step below the HUD.
    EXPECT_NEAR(scene.ui->controlfreekPenal->alpha(), hud->alpha() - Time::deltaTime(), 1e-5);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(hud->alpha(), 0.0f);
    scene.ui->OffControls(false);
    EXPECT_TRUE(hud->interactable());
    EXPECT_TRUE(hud->blocksRaycasts());
    Seconds(1.1);
    EXPECT_FLOAT_EQ(hud->alpha(), 1.0f);
}

TEST_F(Hud, FadeToBlackTakesItsTimeEachWayAndHoldsOneSecond)
{
    StartGameplay();
    Seconds(1.2);
    Image* image = scene.ui->FadeImage.get();
    ASSERT_NE(image, nullptr);
    double started = engine().time().time;
    scene.ui->Fading(0.5f);
    EXPECT_TRUE(scene.ui->FadingPanel->activeSelf());
    EXPECT_TRUE(scene.ui->fadeState);

    // Times since the start at which each phase was first seen; -1 means not yet. Each is set once
    // and in this order.
    double black = -1, brightening = -1, done = -1;
    while (engine().time().time - started < 4.0 && done < 0) {
        // The alpha from before the frame is needed to spot the first drop after full black, which
        // marks the end of the hold.
        float before = image->color().a;
        Frames(1);
        double t = engine().time().time - started;
        if (black < 0 && image->color().a >= 1.0f) black = t;
        if (black >= 0 && brightening < 0 && image->color().a < before) brightening = t;
        if (done < 0 && !scene.ui->FadingPanel->activeSelf()) done = t;
    }
    EXPECT_NEAR(black, 0.5, 0.05);
    EXPECT_NEAR(brightening - black, 1.0, 0.05);
    // The phases add up to 0.5 + 1.0 + 0.5 = 2 s, well inside the loop's limit of 4 s.
    EXPECT_NEAR(done - brightening, 0.5, 0.05);
    EXPECT_FLOAT_EQ(image->color().r, 0.0f);
    EXPECT_FALSE(scene.ui->fadeState);
    EXPECT_TRUE(scene.ui->canvasGroup->interactable());
}

TEST_F(Hud, CarControlsHideThePlayerControls)
{
    StartGameplay();
    scene.ui->carControls(true);
    EXPECT_FALSE(scene.ui->PlayerControls->activeSelf());
    // The second call has to bring the controls back, since the first has just hidden them.
    scene.ui->carControls(false);
    EXPECT_TRUE(scene.ui->PlayerControls->activeSelf());
}

}  // namespace
