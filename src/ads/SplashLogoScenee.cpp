/*
 * Starts the internet check if a controller exists, and schedules the scene change after a fixed
 * delay whatever the check finds.
 */
#include "ads/SplashLogoScenee.h"

#include "ads/AdController.h"
#include "platform/core/SceneSystem.h"

using namespace engine;

void SplashLogoScenee::Start()
{
    if (AdController* ads = AdController::instance.get()) ads->CheckMyInternet();
    Invoke([this] { ChangeScene(); }, kLogoSeconds, "ChangeScene");
}

void SplashLogoScenee::ChangeScene() { SceneManager::LoadScene("Splash"); }
