#include "services/promotion/InappReviewManager.h"

using namespace engine;

void InappReviewManager::showRateMenu() { StartCoroutine(requireRate()); }

Routine InappReviewManager::requireRate()
{
    // The platform's in-app review is not connected: the step only lets a
    // moment of real time pass, as the store's own flow would.
    co_await WaitForSecondsRealtime(kReviewDelaySeconds);
}
