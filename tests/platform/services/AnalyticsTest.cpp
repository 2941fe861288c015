/*
 * Checks the two ways to record an event, the static engine facility and the service fetched from
 * the engine, which each write one JSON object per event to a file of their own and also report it
 * to the trace. The fixture attaches a recorder before a test body runs, so a test logs events,
 * reads the file back through Lines and compares it with what the recorder put in trace. Tests of
 * refused events look for the opposite: an empty trace and, in some, no file at all. The last test
 * does without the fixture and its data directory, which leaves the trace as the only witness.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "TraceRecorder.h"
#include "platform/core/Engine.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/EngineAnalytics.h"
#include "support/EngineTest.h"

namespace {

using engine::AnalyticsError;
using engine::AnalyticsParameter;
using engine::AnalyticsResult;
using engine::AnalyticsService;
using engine::EngineAnalytics;
using engine::JsonValue;

class AnalyticsTest : public testing_support::EngineTest {
protected:
    // Members are built before the constructor body runs, so trace is ready when the recorder gets
    // it, and events logged from the test body on are caught.
    AnalyticsTest() { services_test::RecordTrace(engine(), trace, "analytics"); }

    // Every line of the file, each parsed; a line that is no JSON fails the test.
    std::vector<JsonValue> Lines(const char* file)
    {
        std::vector<JsonValue> out;
        std::ifstream in(dataDir() / file);
        std::string line;
        while (std::getline(in, line)) {
            std::string error;
            auto v = JsonValue::Parse(line, &error);
            // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
            // be used in a function that returns one. Reading goes on after a bad line, so later
            // lines are still checked.
            EXPECT_TRUE(v && v->isObject()) << "not a JSON object: " << line << " " << error;
            if (v) out.push_back(*v);
        }
        return out;
    }

    std::vector<JsonValue> trace;
};

TEST_F(AnalyticsTest, TheEngineFacilityWritesNameAndStringDictionaryToItsFileAndTheTrace)
{
    EXPECT_EQ(engine::Analytics::CustomEvent("Ads_States", {{"0.1.0", "BANNER"}}), AnalyticsResult::Ok);
    EXPECT_EQ(engine::Analytics::CustomEvent("paid_ad_impressions", {{"valueMicros", "3000"},
                                                                     {"currency", "USD"},
                                                                     {"precision", "Estimated"},
                                                                     {"network", "a.B"}}),
              AnalyticsResult::Ok);
    EXPECT_EQ(engine::Analytics::CustomEvent("NoEntries"), AnalyticsResult::Ok);

    auto lines = Lines(EngineAnalytics::kFileName);
    // Fatal on a wrong count, since the lines below index into the vector.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Get("name").AsString(), "Ads_States");
    // A key with dots in it stays one flat key: "0.1.0" is not split into nested objects.
    EXPECT_EQ(lines[0].Get("params").Dump(), R"({"0.1.0":"BANNER"})");
    EXPECT_EQ(lines[1].Get("params").Dump(),
              R"({"valueMicros":"3000","currency":"USD","precision":"Estimated","network":"a.B"})");
    EXPECT_EQ(lines[2].Get("params").Dump(), "{}");
    EXPECT_TRUE(lines[0].Get("rt").isNumber());

    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[1].Get("sink").AsString(), "engine");
    EXPECT_EQ(trace[1].Get("name").AsString(), "paid_ad_impressions");
    EXPECT_EQ(trace[1].Get("params"), lines[1].Get("params"));
}

TEST_F(AnalyticsTest, TheEngineFacilityRefusesAnEmptyNameAndKeepsOneEntryPerKey)
{
    EXPECT_EQ(engine::Analytics::CustomEvent("", {{"k", "v"}}), AnalyticsResult::InvalidData);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(std::filesystem::exists(dataDir() / EngineAnalytics::kFileName));

    // The key "a" comes twice. The later value 3 replaces 1, but the key keeps its first position,
    // so the result lists a before b.
    engine::Analytics::CustomEvent("Twice", {{"a", "1"}, {"b", "2"}, {"a", "3"}});
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].Get("params").Dump(), R"({"a":"3","b":"2"})");
}

TEST_F(AnalyticsTest, TheServiceKeepsParameterOrderAndValueTypes)
{
    auto& service = engine().GetSystem<AnalyticsService>();
    service.LogEvent("paid_ad_impressions_new", {AnalyticsParameter("value", 0.012), AnalyticsParameter("currency", "USD"),
                                                  AnalyticsParameter("precision", ""),
                                                  AnalyticsParameter("network", "simads.mediation.X")});
    service.LogEvent("Levels", {AnalyticsParameter("Started", "3")});
    service.LogEvent("Whole", {AnalyticsParameter("value", 1.0)});
    service.LogEvent("Gameplay_Started");

    auto lines = Lines(AnalyticsService::kFileName);
    ASSERT_EQ(lines.size(), 4u);
    const JsonValue& p = lines[0].Get("params");
    ASSERT_EQ(p.AsObject().size(), 4u);
    std::vector<std::string> names;
    for (const auto& [name, value] : p.AsObject()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"value", "currency", "precision", "network"}));
    // The type is checked after a trip through the file's text, so it covers both the writing and
    // the parsing of the number.
    EXPECT_EQ(p.Get("value").type(), JsonValue::Type::Double);
    EXPECT_DOUBLE_EQ(p.Get("value").AsDouble(), 0.012);
    EXPECT_EQ(p.Get("currency").type(), JsonValue::Type::String);
    // The fallback "missing" tells a parameter recorded with empty text from one that was dropped.
    EXPECT_EQ(p.Get("precision").AsString("missing"), "");
    EXPECT_EQ(lines[1].Get("params").Get("Started").type(), JsonValue::Type::String) << "a text stays a text";
    EXPECT_EQ(lines[2].Get("params").Get("value").type(), JsonValue::Type::Double) << "a whole float stays a float";
    EXPECT_EQ(lines[3].Get("name").AsString(), "Gameplay_Started");
    EXPECT_EQ(lines[3].Get("params").Dump(), "{}");

    ASSERT_EQ(trace.size(), 4u);
    // The sink field tells the two recording paths apart: "service" here, "engine" for the static
    // facility.
    for (const auto& t : trace) EXPECT_EQ(t.Get("sink").AsString(), "service");
    EXPECT_EQ(trace[0].Get("params"), p);
}

TEST_F(AnalyticsTest, AFailingServiceThrowsAndRecordsNothing)
{
    auto& service = engine().GetSystem<AnalyticsService>();
    service.set_failing(true);
    EXPECT_THROW(service.LogEvent("Game_Version", {AnalyticsParameter("Version", "V_0.1.0")}), AnalyticsError);
    EXPECT_THROW(service.LogEvent("Gameplay_Started"), AnalyticsError);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(std::filesystem::exists(dataDir() / AnalyticsService::kFileName));
    service.set_failing(false);
    EXPECT_NO_THROW(service.LogEvent("Gameplay_Started"));
    // One entry, not three: the two events that threw are not held back and recorded once the
    // service works again.
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(AnalyticsTest, TheSettingsCanStartTheServiceFailing)
{
    // Set before this test first asks for the service, so that the service finds the setting when
    // it starts.
    engine().settings().Set("analytics.failService", true);
    auto& service = engine().GetSystem<AnalyticsService>();
    EXPECT_TRUE(service.failing());
    EXPECT_THROW(service.LogEvent("x"), AnalyticsError);
}

TEST_F(AnalyticsTest, TheServiceRefusesEventsItCannotRecordFaithfully)
{
    auto& service = engine().GetSystem<AnalyticsService>();
    EXPECT_THROW(service.LogEvent(""), AnalyticsError);
    EXPECT_THROW(service.LogEvent("x", {AnalyticsParameter("", "v")}), AnalyticsError);
    // JSON has no notation for infinity or NaN, so neither value could be written to the file as a
    // number.
    EXPECT_THROW(service.LogEvent("x", {AnalyticsParameter("v", std::numeric_limits<double>::infinity())}), AnalyticsError);
    EXPECT_THROW(service.LogEvent("x", {AnalyticsParameter("v", std::nan(""))}), AnalyticsError);
    EXPECT_TRUE(trace.empty());
}

TEST(AnalyticsWithoutDataDirTest, EventsStillReachTheTrace)
{
    engine::Engine e;
    std::vector<JsonValue> trace;
    services_test::RecordTrace(e, trace, "analytics");
    // The static call is not handed an engine, so it has to find e, the one engine this test
    // creates, by itself.
    EXPECT_EQ(engine::Analytics::CustomEvent("e", {{"k", "v"}}), AnalyticsResult::Ok);
    e.GetSystem<AnalyticsService>().LogEvent("s");
    EXPECT_EQ(trace.size(), 2u);
}

}  // namespace
