/*
 * Checks an event and its parameters, gathers them into one JSON object and passes it to the sink.
 * The sink is called last, so an event rejected at any parameter leaves nothing written.
 */
#include "platform/services/AnalyticsService.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace engine {

AnalyticsService::AnalyticsService(Engine& engine)
    : sink_(engine, "service", kFileName), failing_(engine.settings().GetBool("analytics.failService"))
{
}

void AnalyticsService::LogEvent(const std::string& name) { LogEvent(name, {}); }

void AnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters)
{
    if (failing_) throw AnalyticsError("the analytics service is unavailable");
    if (name.empty()) throw AnalyticsError("an analytics event needs a name");
    JsonValue params = JsonValue::MakeObject();
    for (const auto& p : parameters) {
        if (p.name.empty()) throw AnalyticsError("a parameter of event '" + name + "' has no name");
        // The variant holds a string or a double, so std::get cannot throw once get_if has
        // returned null. NaN and infinity are refused because JSON has no number for them.
        if (const auto* text = std::get_if<std::string>(&p.value))
            params.Set(p.name, *text);
        else if (double v = std::get<double>(p.value); std::isfinite(v))
            params.Set(p.name, v);
        else
            throw AnalyticsError("parameter '" + p.name + "' of event '" + name + "' is not a finite number");
    }
    sink_.Report(name, std::move(params));
}

}  // namespace engine
