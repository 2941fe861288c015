/*
 * Waits out a real-time delay begun in Start, reports to the ad controller if one exists, and
 * destroys its own object either way.
 */
#include "ads/AdsLoadingOverlay.h"

#include "ads/AdController.h"
#include "platform/core/GameObject.h"

using namespace engine;

void AdsLoadingOverlay::Start() { StartCoroutine(Finish()); }

Routine AdsLoadingOverlay::Finish()
{
    co_await WaitForSecondsRealtime(seconds);
    if (AdController* ads = AdController::instance.get()) ads->DestroyAdsLoadingUI();
    Object::Destroy(gameObject());
}
