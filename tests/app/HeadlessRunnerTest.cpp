/*
 * Checks when a headless run ends: on a limit of game time, on a quit from the game, or on a trace
 * record of a given type and name. The scene tests plant an object whose action fires once at a
 * set game time, then let the runner step the engine. Records reach the stop condition through a
 * trace observer, which has to be set before the run starts; the clock reaches it as the engine's
 * time state. Two tables cover the frame counts and the matching of records, the second by calling
 * the stop condition directly.
 */
#include "app/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "app/StopCondition.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

namespace {

using app::HeadlessRunner;
using app::StopCondition;
using app::UntilMatch;

// Does something once, in the first frame at or after `at` seconds of game time.
class AtTime final : public engine::Behaviour {
public:
    double at = 0.0;
    std::function<void()> action;
    void Update() override
    {
        // The member is emptied before the call, so the action runs once although later frames
        // also pass `at`. The callable lives on in a temporary until it returns.
        if (action && engine::Time::timeAsDouble() >= at) std::exchange(action, nullptr)();
    }
};

class HeadlessRunnerTest : public testing_support::EngineTest {
protected:
    // A scene with one object that runs `action` at `at` seconds.
    void LoadSceneWithAction(const std::string& name, double at, std::function<void()> action)
    {
        // Captured by value, so the builder stays valid after this function returns. It copies the
        // action into the object, so building the scene again would arm a new one.
        LoadScene(name, [at, action] {
            auto* b = engine::GameObject::Create("Actor")->AddComponent<AtTime>();
            b->at = at;
            b->action = action;
        });
    }
    int Run(double fps, StopCondition& stop)
    {
        // Observer and runner share one `stop` by reference: a match noted here has to show in the
        // object the runner was given.
        engine().trace().SetObserver(
            [&stop](const std::string& type, const engine::JsonValue& line) { stop.Observe(type, line); });
        return HeadlessRunner(fps).Run(engine(), stop);
    }
};

struct SecondsCase {
    double fps;
    double seconds;
    long long frames;  // frames the run lasts
};
void PrintTo(const SecondsCase& c, std::ostream* os) { *os << c.fps << " fps, " << c.seconds << " s"; }

// EngineTest already brings the test base class, so just the parameter interface is added to it.
class HeadlessRunnerSeconds : public testing_support::EngineTest,
                              public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(HeadlessRunnerSeconds, StopsAtTheFirstFrameThatReachesTheGameTime)
{
    const SecondsCase& c = GetParam();
    StopCondition stop(c.seconds, std::nullopt, 1.0 / c.fps);
    EXPECT_EQ(HeadlessRunner(c.fps).Run(engine(), stop), 0);
    // An absolute count, so nothing may step the engine before the run.
    EXPECT_EQ(engine().time().frameCount, c.frames);
    EXPECT_NEAR(engine().time().realtimeSinceStartup, static_cast<double>(c.frames) / c.fps, 1e-9)
        << "every frame advances the simulated clock by 1/fps";
    EXPECT_GE(engine().time().time, c.seconds - 1e-4);
}

// The frame count is the limit times the rate, rounded up: 0.01 s at 60 fps fits in one frame of
// 0.0167 s, 0.02 s needs two, and 29.97 fps for 10 s gives 299.7, so 300. In the last row the
// simulated clock moves 1 s a frame but game time 1/3 s, so three frames pass.
INSTANTIATE_TEST_SUITE_P(Table, HeadlessRunnerSeconds,
                         ::testing::Values(SecondsCase{60, 5, 300}, SecondsCase{30, 1, 30}, SecondsCase{7, 3, 21},
                                           SecondsCase{1000, 2, 2000}, SecondsCase{60, 0.01, 1},
                                           SecondsCase{60, 0.02, 2}, SecondsCase{29.97, 10, 300},
                                           // Game time advances at most 1/3 s a frame.
                                           SecondsCase{1, 1, 3}),
                         [](const ::testing::TestParamInfo<SecondsCase>& info) {
                             char name[64];
                             std::snprintf(name, sizeof name, "%gfps_%gs", info.param.fps, info.param.seconds);
                             std::string text = name;
                             // Test names may hold letters, digits and underscores, so
                             // "29.97fps_10s" becomes "29_97fps_10s".
                             std::replace(text.begin(), text.end(), '.', '_');
                             return text;
                         });

TEST_F(HeadlessRunnerTest, StopsInTheFrameTheGameQuits)
{
    LoadSceneWithAction("Quitter", 1.0, [] { engine::Engine::current().Quit(); });
    const long long startFrame = engine().time().frameCount;
    // With neither a time limit nor a match, the quit is what ends this run.
    StopCondition stop(std::nullopt, std::nullopt, 1.0 / 60);
    EXPECT_EQ(Run(60, stop), 0);
    EXPECT_TRUE(engine().quitRequested());
    // The action waits for the first frame at or after 1 s, so the end may lie up to one frame
    // late.
    EXPECT_NEAR(engine().time().time, 1.0, 1.0 / 60 + 1e-6);
    EXPECT_GT(engine().time().frameCount, startFrame);
}

TEST_F(HeadlessRunnerTest, QuitBeforeTheSecondsEndsTheRun)
{
    LoadSceneWithAction("Quitter", 0.5, [] { engine::Engine::current().Quit(); });
    StopCondition stop(5.0, std::nullopt, 1.0 / 60);
    Run(60, stop);
    EXPECT_LT(engine().time().time, 0.6);
}

TEST_F(HeadlessRunnerTest, UntilStopsAfterTheFrameOfTheMatchingRecord)
{
    engine().scenes().Register("Next", [] {});
    LoadSceneWithAction("First", 0.5, [] { engine::SceneManager::LoadScene("Next"); });
    StopCondition stop(5.0, UntilMatch{"scene", "Next"}, 1.0 / 60);
    // The test sets its own observer instead of using Run(), because it also has to note the frame
    // of the latest scene record.
    long long sceneFrame = 0;
    engine().trace().SetObserver([&](const std::string& type, const engine::JsonValue& line) {
        if (type == "scene") sceneFrame = line.Get("frame").AsInt();
        stop.Observe(type, line);
    });
    HeadlessRunner(60).Run(engine(), stop);
    EXPECT_EQ(engine().scenes().GetActiveScene().name, "Next");
    // Equal frames mean the run finished the frame of the record and began no other.
    EXPECT_EQ(engine().time().frameCount, sceneFrame);
    EXPECT_NEAR(engine().time().time, 0.5, 1.0 / 60 + 1e-6);
}

TEST_F(HeadlessRunnerTest, SecondsEndTheRunWhenTheMatchNeverComes)
{
    // The action is due at 100 s, far past the 2 s limit, so no "scene" record named "Never" can
    // come from it.
    LoadSceneWithAction("First", 100.0, [] {});
    StopCondition stop(2.0, UntilMatch{"scene", "Never"}, 1.0 / 60);
    Run(60, stop);
    EXPECT_NEAR(engine().time().time, 2.0, 1e-4);
}

struct ObserveCase {
    const char* label;
    UntilMatch until;
    std::string type;
    engine::JsonValue line;
    bool matches;
};
void PrintTo(const ObserveCase& c, std::ostream* os) { *os << c.label; }

class StopConditionObserve : public ::testing::TestWithParam<ObserveCase> {};

TEST_P(StopConditionObserve, MatchesTypeAndName)
{
    const ObserveCase& c = GetParam();
    StopCondition stop(std::nullopt, c.until, 1.0 / 60);
    engine::TimeState time;
    // There is no time limit here, so a later true can come from the observed record alone.
    EXPECT_FALSE(stop.Reached(time));
    stop.Observe(c.type, c.line);
    EXPECT_EQ(stop.Reached(time), c.matches);
}

engine::JsonValue Line(engine::JsonValue::Object fields) { return engine::JsonValue(std::move(fields)); }

// Type and name must both match exactly, including case. A record without a "name" member does not
// match even if another member holds the wanted text, and the number 1 is not the text "1". A
// colon inside the name is ordinary text at this level.
INSTANTIATE_TEST_SUITE_P(
    Table, StopConditionObserve,
    ::testing::Values(
        ObserveCase{"scene", {"scene", "Gameplay"}, "scene", Line({{"name", "Gameplay"}}), true},
        ObserveCase{"otherScene", {"scene", "Gameplay"}, "scene", Line({{"name", "MainMenu"}}), false},
        ObserveCase{"caseMatters", {"scene", "Gameplay"}, "scene", Line({{"name", "gameplay"}}), false},
        ObserveCase{"otherType", {"scene", "Gameplay"}, "analytics", Line({{"name", "Gameplay"}}), false},
        ObserveCase{"analytics", {"analytics", "level_start"}, "analytics",
                    Line({{"sink", "service"}, {"name", "level_start"}}), true},
        ObserveCase{"noName", {"url", "https://a"}, "url", Line({{"url", "https://a"}}), false},
        ObserveCase{"nameNotText", {"scene", "1"}, "scene", Line({{"name", 1}}), false},
        ObserveCase{"colonInName", {"ad", "a:b"}, "ad", Line({{"name", "a:b"}}), true}),
    [](const ::testing::TestParamInfo<ObserveCase>& info) { return std::string(info.param.label); });

TEST(StopCondition, WithoutRulesNeverStops)
{
    StopCondition stop(std::nullopt, std::nullopt, 1.0 / 60);
    engine::TimeState time;
    // A million seconds of game time, to show that a missing limit is not taken as a small one.
    time.time = 1e6;
    stop.Observe("scene", Line({{"name", "Demo"}}));
    EXPECT_FALSE(stop.Reached(time));
    EXPECT_FALSE(stop.watchesTrace());
}

}  // namespace
