#pragma once
// The gateway through which the game reports its named moments to analytics.
#include <string>

#include "platform/core/Behaviour.h"

class TrelixAnalysisManager : public engine::Behaviour {
public:
    // An analytics-service event named `text`, without parameters. A failure of
    // the service is logged with its description; it never reaches the caller.
    virtual void CustomEvent(const std::string& text);
};
