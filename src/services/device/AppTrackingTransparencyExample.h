#pragma once
// Reports the answer of the phone's app-tracking prompt to the engine's
// analytics, keyed by the application's version.
#include <string>

#include "platform/core/Behaviour.h"

class AppTrackingTransparencyExample : public engine::Behaviour {
public:
    static constexpr const char* kEventName = "AppTracking";

    void appTracking(const std::string& condition);
};
