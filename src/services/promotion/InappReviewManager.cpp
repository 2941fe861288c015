#include "services/promotion/InappReviewManager.h"

#include "platform/core/Engine.h"
#include "platform/services/SystemPrompts.h"

using namespace engine;

void InappReviewManager::showRateMenu() { StartCoroutine(requireRate()); }

Routine InappReviewManager::requireRate()
{
    co_await WaitForSecondsRealtime(kReviewDelaySeconds);
    // The store shows its own review sheet (or, having shown it lately,
    // nothing); the game learns neither way whether a review was written.
    Engine::current().GetSystem<SystemPrompts>().RequestStoreReview();
}
