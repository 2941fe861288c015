#include "platform/services/EngineAnalytics.h"

#include "platform/core/Engine.h"

namespace engine {

namespace {
std::filesystem::path FileUnder(const std::filesystem::path& dataDir, const char* name)
{
    return dataDir.empty() ? std::filesystem::path() : dataDir / name;
}
}  // namespace

EngineAnalytics::EngineAnalytics(Engine& engine) : engine_(engine), file_(FileUnder(engine.dataDir(), kFileName)) {}

AnalyticsResult EngineAnalytics::CustomEvent(const std::string& name, const AnalyticsData& data)
{
    if (name.empty()) return AnalyticsResult::InvalidData;
    JsonValue params = JsonValue::MakeObject();
    for (const auto& [key, value] : data) params.Set(key, value);
    JsonValue line = JsonValue::MakeObject();
    line.Set("rt", engine_.clock().Now());
    line.Set("name", name);
    line.Set("params", params);
    file_.Append(line);
    JsonValue record = JsonValue::MakeObject();
    record.Set("sink", "engine");
    record.Set("name", name);
    record.Set("params", std::move(params));
    engine_.trace().Record("analytics", record);
    return AnalyticsResult::Ok;
}

namespace Analytics {
AnalyticsResult CustomEvent(const std::string& name, const AnalyticsData& data)
{
    return Engine::current().GetSystem<EngineAnalytics>().CustomEvent(name, data);
}
}  // namespace Analytics

}  // namespace engine
