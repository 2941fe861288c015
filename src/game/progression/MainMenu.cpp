/*
 * Adds to the saved cash and opens the level selection behind a loading screen that follows the
 * real load. Loading shows the screen and starts a coroutine, which waits, begins the load and
 * then updates slider and label once a frame until the load is done.
 */
#include "game/progression/MainMenu.h"

#include <string>

#include "core/ProgressKeys.h"
#include "game/progression/LoadingCount.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Mathf.h"
#include "platform/core/SceneSystem.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

namespace {
// An asynchronous load reports 0.9 once the scene is ready to activate.
constexpr float kReadyProgress = 0.9f;
}

int MainMenu::Cash() const { return PlayerPrefs::GetInt(ProgressKeys::Cash); }

void MainMenu::set_Cash(int amount)
{
    // The argument is an amount to add and not a new balance: with 200 saved, set_Cash(50) shows
    // 250.
    int total = ProgressKeys::AddCash(amount);
    if (cashText) cashText->set_text(std::to_string(total));
}

void MainMenu::AdCash(int amount) { set_Cash(amount); }

void MainMenu::playLevel() { Loading(); }

void MainMenu::Loading()
{
    if (LoadingScreen) LoadingScreen->SetActive(true);
    if (Slider* slider = LoadingCount::SliderOf(LoadingScreen.get())) slider->set_value(0.0f);
    StartCoroutine(LoadLevelSelection());
}

int MainMenu::Percent(float p) { return Mathf::RoundToInt(p * 100.0f); }

Routine MainMenu::LoadLevelSelection()
{
    co_await WaitForSeconds(kLoadDelaySeconds);
    auto load = SceneManager::LoadSceneAsync("LevelSelection");
    if (!load) co_return;
    while (!load->isDone()) {
        // Scaled so that a scene ready to activate reads as full: a progress of 0.45 gives 0.5,
        // shown as 50%.
        float p = load->progress() / kReadyProgress;
        if (Slider* slider = LoadingCount::SliderOf(LoadingScreen.get())) slider->set_value(Mathf::Clamp01(p));
        if (Text* label = LoadingCount::LabelOf(LoadingScreen.get()))
            label->set_text(std::to_string(Percent(p)) + "%");
        // Hands control back to the engine; without it the loop would hold the frame and the load
        // could not finish.
        co_await NextFrame();
    }
    if (LoadingScreen) LoadingScreen->SetActive(false);
}
