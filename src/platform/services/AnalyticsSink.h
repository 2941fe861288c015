#pragma once
// Where one analytics facility reports: each event is appended as a JSON line
// {rt, name, params} to a file under the data dir and recorded in the trace
// as `analytics` {sink, name, params}.
#include <string>

#include "platform/core/JsonValue.h"
#include "platform/services/JsonLinesFile.h"

namespace engine {

class Engine;

class AnalyticsSink {
public:
    // No data dir: the trace alone.
    AnalyticsSink(Engine& engine, const char* sinkName, const char* fileName);

    // `params` is an object.
    void Report(const std::string& name, JsonValue params);

private:
    Engine& engine_;
    const char* sinkName_;
    JsonLinesFile file_;
};

}  // namespace engine
