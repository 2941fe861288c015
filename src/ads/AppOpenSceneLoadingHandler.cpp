#include "ads/AppOpenSceneLoadingHandler.h"

#include "ads/AdController.h"
#include "platform/core/SceneSystem.h"

using namespace engine;

void AppOpenSceneLoadingHandler::Start()
{
    if (AppOpenLoading) AppOpenLoading->SetActive(true);
    if (NormalLoading) NormalLoading->SetActive(false);
    if (AdController* ads = AdController::instance.get()) ads->RequestAppOpenAtStartOfGame();
    StartCoroutine(FirstStart());
}

Routine AppOpenSceneLoadingHandler::FirstStart()
{
    co_await WaitForSeconds(kAppOpenLoadingSeconds);
    if (AppOpenLoading) AppOpenLoading->SetActive(false);
    if (NormalLoading) NormalLoading->SetActive(true);
    // Shown only when one has loaded by now and no other full-screen ad was
    // just shown; otherwise this only starts another request.
    AdController* ads = AdController::instance.get();
    if (ads && ads->RemoteBool("FirstTime_AppOpen_Ad")) ads->ShowAppOpenAdAtFirstTimeIfAvailable();
    StartCoroutine(LoadMainMenu());
}

Routine AppOpenSceneLoadingHandler::LoadMainMenu()
{
    co_await WaitForSeconds(kNormalLoadingSeconds);
    SceneManager::LoadScene("MainMenu");
}
