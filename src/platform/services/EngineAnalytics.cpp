/*
 * Turns an event name and its string pairs into a JSON object for the analytics sink, refusing an
 * empty name; the free function does the same through the current engine.
 */
#include "platform/services/EngineAnalytics.h"

#include "platform/core/Engine.h"

namespace engine {

EngineAnalytics::EngineAnalytics(Engine& engine) : sink_(engine, "engine", kFileName) {}

AnalyticsResult EngineAnalytics::CustomEvent(const std::string& name, const AnalyticsData& data)
{
    if (name.empty()) return AnalyticsResult::InvalidData;
    JsonValue params = JsonValue::MakeObject();
    for (const auto& [key, value] : data) params.Set(key, value);
    sink_.Report(name, std::move(params));
    return AnalyticsResult::Ok;
}

namespace Analytics {
AnalyticsResult CustomEvent(const std::string& name, const AnalyticsData& data)
{
    // The engine is looked up on each call, so the event goes to whichever one is current then.
    return Engine::current().GetSystem<EngineAnalytics>().CustomEvent(name, data);
}
}  // namespace Analytics

}  // namespace engine
