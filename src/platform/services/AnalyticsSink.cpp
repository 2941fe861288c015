/*
 * Writes each event twice, as a timed line in the file and as a trace record that names the sink.
 */
#include "platform/services/AnalyticsSink.h"

#include <filesystem>
#include <utility>

#include "platform/core/Engine.h"

namespace engine {

AnalyticsSink::AnalyticsSink(Engine& engine, const char* sinkName, const char* fileName)
    : engine_(engine),
      sinkName_(sinkName),
      file_(engine.dataDir().empty() ? std::filesystem::path() : engine.dataDir() / fileName)
{
}

void AnalyticsSink::Report(const std::string& name, JsonValue params)
{
    JsonValue line = JsonValue::MakeObject();
    line.Set("rt", engine_.clock().Now());
    line.Set("name", name);
    // Passed without a move because the trace record below still needs it; only that last use may
    // give it away.
    line.Set("params", params);
    file_.Append(line);
    JsonValue record = JsonValue::MakeObject();
    record.Set("sink", sinkName_);
    record.Set("name", name);
    record.Set("params", std::move(params));
    engine_.trace().Record("analytics", record);
}

}  // namespace engine
