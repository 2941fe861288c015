#include "services/analytics/TrelixAnalysisManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AnalyticsService.h"

using namespace engine;

void TrelixAnalysisManager::CustomEvent(const std::string& text)
{
    try {
        Engine::current().GetSystem<AnalyticsService>().LogEvent(text);
    } catch (const AnalyticsError& e) {
        Debug::LogError(e.what());
    }
}
