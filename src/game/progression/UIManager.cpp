/*
 * Switches the gameplay interface between the HUD, the overlay panels and the loading screen.
 * OffControls sets fadeState and the input flags at once, and Update then moves the HUD's alpha
 * towards that state frame by frame. The fade to black runs as a coroutine and takes the controls
 * away for its duration. Win and loss follow the same path: award experience, show the panel, run
 * the ad step.
 */
#include "game/progression/UIManager.h"

#include "game/progression/AddXpParticles.h"
#include "game/progression/AdMoment.h"
#include "game/progression/LoadingCount.h"
#include "game/progression/XPManager.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {
constexpr float kFadeHoldSeconds = 1.0f;
}  // namespace

void UIManager::Init()
{
    if (canvas) canvas->SetActive(true);
    // FadeRoutine draws through this image; when there is none, it still switches the panel and
    // the controls.
    FadeImage = FadingPanel ? FadingPanel->GetComponent<Image>() : nullptr;
}

void UIManager::OffControls(bool state)
{
    fadeState = state;
    if (!canvasGroup) return;
    canvasGroup->set_interactable(!state);
    canvasGroup->set_blocksRaycasts(!state);
}

// True hides the controls and false shows them, matching the sense of OffControls.
void UIManager::carControls(bool state)
{
    if (PlayerControls) PlayerControls->SetActive(!state);
}

void UIManager::Fading(float Time) { StartCoroutine(FadeRoutine(Time)); }

void UIManager::stopPlayerState(bool) {}

Routine UIManager::FadeRoutine(float time)
{
    // The colour is read once and only its alpha changes afterwards, so the tint set in the scene
    // is kept.
    Color start = FadeImage ? FadeImage->color() : Color::clear();
    float alpha = start.a;
    auto show = [&](float a) {
        if (FadeImage) FadeImage->set_color({start.r, start.g, start.b, a});
    };
    if (FadingPanel) FadingPanel->SetActive(true);
    OffControls(true);
    stopPlayerState(true);
    // Each frame adds its share: with `time` 2 and a frame of 0.02 s alpha rises by 0.01, about
    // 100 frames from 0 to 1. `time` must be above zero, as it is the divisor.
    while (alpha <= 1.0f) {
        alpha += Time::deltaTime() / time;
        show(alpha);
        co_await NextFrame();
    }
    co_await WaitForSeconds(kFadeHoldSeconds);
    stopPlayerState(false);
    // Ends when the image's own alpha falls below zero. Without an image the loop is skipped and
    // the panel goes off right after the hold.
    while (FadeImage && FadeImage->color().a >= 0.0f) {
        alpha -= Time::deltaTime() / time;
        show(alpha);
        co_await NextFrame();
    }
    if (FadingPanel) FadingPanel->SetActive(false);
    OffControls(false);
}

void UIManager::Loading(const std::string& name)
{
    if (UiCanvas && !UiCanvas->activeSelf()) UiCanvas->SetActive(true);
    if (canvasGroup) canvasGroup->gameObject()->SetActive(false);
    if (LoadingScreen) LoadingScreen->SetActive(true);
    if (Slider* slider = LoadingCount::SliderOf(LoadingScreen.get())) slider->set_value(0.0f);
    // Normal speed is restored before the count starts, so a slowed or stopped clock is not
    // carried into loading.
    Time::set_timeScale(1.0f);
    StartCoroutine(LoadingCount::CountThenLoad(LoadingScreen, percounter, name));
}

// Swaps the HUD canvas for the overlay canvas and its camera even when `panel` is null.
void UIManager::ShowResultPanel(GameObject* panel)
{
    if (panel) panel->SetActive(true);
    if (canvas) canvas->SetActive(false);
    if (UiCanvas) UiCanvas->SetActive(true);
    if (uiCamera) uiCamera->SetActive(true);
}

void UIManager::ObjectiveComplete()
{
    // The award is saved before the panel opens, so an XPManager enabled along with it reads the
    // new values.
    if (XPM) XPM->IncreaseXPBar(kWinAward.xpValue, kWinAward.xpCount, kWinAward.achieveValue);
    if (AddXpParticles::instance) AddXpParticles::instance->XpAddPartilcesLevelComplete();
    ShowResultPanel(ObjectiveCompletePanel.get());
    AdMoment::Run(AdMoment::HideStandardShowNative, "LevelComplete_Ad_Active", "Level_Complete");
}

void UIManager::ObjectiveFail()
{
    if (XPM) XPM->IncreaseXPBar(kLossAward.xpValue, kLossAward.xpCount, kLossAward.achieveValue);
    if (AddXpParticles::instance) AddXpParticles::instance->XpAddPartilcesLevelFailed();
    ShowResultPanel(ObjectiveFailPanel.get());
    AdMoment::Run(AdMoment::HideStandardShowNative, "LevelFailed_Ad", "Level_Failed");
}

void UIManager::PauseGame()
{
    if (pauseScreen) pauseScreen->SetActive(true);
    AdMoment::Run(AdMoment::HideStandardShowNative, "PauseButton_Ad", "Pause_Button_Clicked");
}

void UIManager::ResumeGame()
{
    Time::set_timeScale(1.0f);
    AdMoment::Run(AdMoment::HideNativeShowStandard, "", "Resume_Button_Clicked");
    if (pauseScreen) pauseScreen->SetActive(false);
}

void UIManager::CashUpdate(int val)
{
    for (const auto& label : cash)
        if (label) label->set_text("$" + std::to_string(val));
}

// Alpha moves by one unit per second, so a full fade takes about a second. The touch panel starts
// from the HUD's new value: from 1 with a frame of 0.02 s, the HUD gets 0.98 and the panel 0.96.
void UIManager::Update()
{
    if (!canvasGroup) return;
    float target = fadeState ? 0.0f : 1.0f;
    float step = Time::deltaTime();
    float hud = Mathf::MoveTowards(canvasGroup->alpha(), target, step);
    canvasGroup->set_alpha(hud);
    if (controlfreekPenal) controlfreekPenal->set_alpha(Mathf::MoveTowards(hud, target, step));
}
