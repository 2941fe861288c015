#pragma once
// A clean engine that keeps every analytics record of the trace and every log
// line, with short readers for them.
#include <string>
#include <vector>

#include "platform/core/JsonValue.h"
#include "support/EngineTest.h"

namespace analytics_test {

// One analytics record: which sink, the event and its parameters as compact JSON.
struct Sent {
    std::string sink;
    std::string name;
    std::string params;
    double rt = 0.0;  // real time it was sent

    bool operator==(const Sent& o) const { return sink == o.sink && name == o.name && params == o.params; }
};
void PrintTo(const Sent& s, std::ostream* os);

Sent EngineEvent(const std::string& name, const std::string& params = "{}");
Sent ServiceEvent(const std::string& name, const std::string& params = "{}");

class AnalyticsTest : public testing_support::EngineTest {
protected:
    AnalyticsTest();

    // Records and log lines since the last call.
    std::vector<Sent> TakeSent();
    std::vector<std::string> TakeLog();
    void FailService(bool failing);

    std::vector<Sent> sent;
    std::vector<std::string> log;
};

}  // namespace analytics_test
