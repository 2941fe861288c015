/*
 * Subscribes to the engine's trace and log on construction and gathers what arrives in two lists.
 * Tests empty these lists between steps, so each check sees only what came after the last one.
 */
#include "AnalyticsFixture.h"

#include <ostream>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/services/AnalyticsService.h"

using namespace engine;

namespace analytics_test {

// GoogleTest finds this by argument lookup and uses it to print records in failure messages.
void PrintTo(const Sent& s, std::ostream* os) { *os << s.sink << " " << s.name << " " << s.params; }

Sent EngineEvent(const std::string& name, const std::string& params) { return {"engine", name, params}; }
Sent ServiceEvent(const std::string& name, const std::string& params) { return {"service", name, params}; }

AnalyticsTest::AnalyticsTest()
{
    engine().trace().SetObserver([this](const std::string& type, const JsonValue& line) {
        if (type == "analytics")
            sent.push_back({line.Get("sink").AsString(), line.Get("name").AsString(), line.Get("params").Dump(),
                            line.Get("rt").AsDouble()});
    });
    engine().log().AddListener([this](const std::string& text, LogType) { log.push_back(text); });
}

// Exchanging with an empty list returns the records and clears them in one step.
std::vector<Sent> AnalyticsTest::TakeSent() { return std::exchange(sent, {}); }
std::vector<std::string> AnalyticsTest::TakeLog() { return std::exchange(log, {}); }

void AnalyticsTest::FailService(bool failing) { engine().GetSystem<AnalyticsService>().set_failing(failing); }

}  // namespace analytics_test
