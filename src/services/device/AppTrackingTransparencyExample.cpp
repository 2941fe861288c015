/*
 * Passes the given answer on unchanged as the value of one engine event, storing nothing.
 */
#include "services/device/AppTrackingTransparencyExample.h"

#include "platform/core/Application.h"
#include "platform/services/EngineAnalytics.h"

using namespace engine;

void AppTrackingTransparencyExample::appTracking(const std::string& condition)
{
    Analytics::CustomEvent(kEventName, {{Application::version(), condition}});
}
