#pragma once
// The analytics service: an event name alone or with an ordered list of
// parameters, each a string or a 64-bit float. Each event is appended to
// <data dir>/analytics/service_events.jsonl and recorded in the trace as
// `analytics` {sink: "service", name, params}. A failure is thrown as an
// AnalyticsError, and nothing is recorded then.
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/services/AnalyticsSink.h"

namespace engine {

class Engine;

class AnalyticsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AnalyticsParameter {
    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}

    std::string name;
    std::variant<std::string, double> value;
};

class AnalyticsService : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Analytics;
    static constexpr const char* kFileName = "analytics/service_events.jsonl";

    // "analytics.failService" in the settings starts it failing.
    explicit AnalyticsService(Engine& engine);

    // Throws AnalyticsError while failing, or for an empty event or parameter name.
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

    // Tests make the service unavailable with this.
    void set_failing(bool failing) { failing_ = failing; }
    bool failing() const { return failing_; }

private:
    AnalyticsSink sink_;
    bool failing_ = false;
};

}  // namespace engine
