#pragma once
// The engine's own custom-event analytics: an event name with a dictionary of
// string values. Each event is appended to <data dir>/analytics/engine_events.jsonl
// and recorded in the trace as `analytics` {sink: "engine", name, params}.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/services/AnalyticsSink.h"

namespace engine {

class Engine;

enum class AnalyticsResult { Ok, InvalidData };

// Keys in the caller's order; a repeated key keeps its first place and its last value.
using AnalyticsData = std::vector<std::pair<std::string, std::string>>;

class EngineAnalytics : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::EngineAnalytics;
    static constexpr const char* kFileName = "analytics/engine_events.jsonl";

    explicit EngineAnalytics(Engine& engine);

    // InvalidData (and nothing recorded) for an empty name.
    AnalyticsResult CustomEvent(const std::string& name, const AnalyticsData& data = {});

private:
    AnalyticsSink sink_;
};

namespace Analytics {
// The running engine's facility.
AnalyticsResult CustomEvent(const std::string& name, const AnalyticsData& data = {});
}  // namespace Analytics

}  // namespace engine
