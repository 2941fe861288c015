// The program played by its built-in player as a user would start it: the
// whole run from the logo with the ad layer in place, with either verdict,
// two runs that repeat each other, one level given by mode and level, and a
// run without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempDir.h"
#include "TraceRecords.h"
#include "platform/core/JsonValue.h"

namespace {

using app_test::ChildProcess;
using app_test::OfType;
using app_test::ProcessResult;
using app_test::ReadTrace;
using engine::JsonValue;

constexpr std::chrono::seconds kRunLimit{600};

// The records of a trace as text, without the real time of each.
std::vector<std::string> WithoutRealTime(const std::vector<JsonValue>& records)
{
    std::vector<std::string> lines;
    for (JsonValue record : records) {
        std::erase_if(record.MutableObject(), [](const JsonValue::Member& m) { return m.first == "rt"; });
        lines.push_back(record.Dump());
    }
    return lines;
}

int Analytics(const std::vector<JsonValue>& records, const std::string& name)
{
    int n = 0;
    for (const auto& r : OfType(records, "analytics")) n += r.Get("name").AsString() == name;
    return n;
}

class AutoplayRunTest : public ::testing::Test {
protected:
    ProcessResult Run(std::vector<std::string> args, const std::map<std::string, std::string>& env = {})
    {
        args.insert(args.end(), {"--trace", trace().string(), "--data-dir", (data / "run").string()});
        ProcessResult r = ChildProcess::Run(args, env, kRunLimit);
        EXPECT_FALSE(r.timedOut) << "the run did not end";
        return r;
    }
    // The saved preferences after the run, as `checkpoint prefs` prints them.
    JsonValue Prefs()
    {
        ProcessResult r = ChildProcess::Run({"prefs", "--data-dir", (data / "run").string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        auto all = JsonValue::Parse(r.out);
        EXPECT_TRUE(all) << r.out;
        return all ? *all : JsonValue();
    }
    std::filesystem::path trace() const { return data / "trace.jsonl"; }
    app_test::TempDir data;
};

struct WholeRun {
    const char* verdict;
    int wins;     // levels won of the twenty
    int retried;  // the level (0 to 19) played again through the rewarded retry, or -1
};
void PrintTo(const WholeRun& c, std::ostream* os) { *os << c.verdict; }

class AutoplayWholeRun : public AutoplayRunTest, public ::testing::WithParamInterface<WholeRun> {};

TEST_P(AutoplayWholeRun, PlaysBothModesFromTheLogoInOrder)
{
    const WholeRun& c = GetParam();
    ProcessResult r = Run({"--headless", "--autoplay", "--verdict", c.verdict});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto records = ReadTrace(trace());
    ASSERT_FALSE(records.empty());

    // Through the menus into the levels.
    const auto scenes = OfType(records, "scene");
    const std::vector<std::string> start = {"Logo", "Splash", "MainMenu", "LevelSelection", "Gameplay"};
    ASSERT_GE(scenes.size(), start.size());
    for (size_t i = 0; i < start.size(); ++i) EXPECT_EQ(scenes[i].Get("name").AsString(), start[i]) << i;
    EXPECT_GE(Analytics(records, "Gameplay_Started"), 20);

    // Every level of the first mode, then every level of the second, once each; with
    // the wrong verdict the first failed level is played twice, the retry bought with an ad.
    const auto results = OfType(records, "result");
    std::vector<std::pair<int, int>> played;
    for (int i = 0; i < 20; ++i) {
        played.emplace_back(i / 10, i % 10);
        if (c.retried == i) played.emplace_back(i / 10, i % 10);
    }
    ASSERT_EQ(results.size(), played.size());
    int wins = 0;
    for (size_t i = 0; i < played.size(); ++i) {
        const JsonValue& result = results[i];
        const auto [mode, level] = played[i];
        EXPECT_EQ(result.Get("mode").AsInt(), mode) << i;
        EXPECT_EQ(result.Get("level").AsInt(), level) << i;
        const bool decides = mode == 1 || (level != 0 && level != 1 && level != 9);
        const std::string expected = std::string(c.verdict) == "right" || !decides ? "complete" : "failed";
        EXPECT_EQ(result.Get("outcome").AsString(), expected) << i;
        wins += expected == "complete";
    }
    EXPECT_EQ(wins, c.wins);
    const int ends = static_cast<int>(played.size()) - 1;
    // The video level has no result panel; every other level reports its end.
    EXPECT_EQ(Analytics(records, "Level_Complete") + Analytics(records, "Level_Failed"), ends);
    EXPECT_EQ(Analytics(records, "Level_Complete"), c.wins - 1);

    const JsonValue& summary = records.back();
    ASSERT_EQ(summary.Get("type").AsString(), "summary") << "the summary is the last line";
    const auto& levels = summary.Get("levels").AsArray();
    ASSERT_EQ(levels.size(), played.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].Get("outcome").AsString(), results[i].Get("outcome").AsString()) << i;
        EXPECT_GT(levels[i].Get("seconds").AsDouble(), 0.0) << i;
    }

    // The full-screen ads that came up were closed, each of them.
    int opened = 0, closed = 0;
    for (const auto& ad : OfType(records, "ad")) {
        if (ad.Get("kind").AsString() == "banner") continue;
        opened += ad.Get("event").AsString() == "opened";
        closed += ad.Get("event").AsString() == "closed";
    }
    EXPECT_GT(opened, 0) << "the results show interstitials";
    EXPECT_EQ(closed, opened);

    // The end of the first mode fell back to a level of its own, at random.
    bool fellBack = false;
    for (const auto& log : OfType(records, "log"))
        fellBack |= log.Get("text").AsString().rfind("Autoplay: the end of the first mode fell back to level ", 0) == 0;
    EXPECT_TRUE(fellBack);

    // What the run leaves in the saved preferences.
    const JsonValue prefs = Prefs();
    EXPECT_TRUE(prefs.Get("Level").isInt());
    EXPECT_EQ(prefs.Get("LevelMode2").AsInt(), 9);
    for (int mode = 1; mode <= 2; ++mode)
        for (int level = 0; level < 10; ++level) {
            const std::string key = "UnlockLevelMode" + std::to_string(mode) + std::to_string(level);
            EXPECT_EQ(prefs.Get(key).AsInt(), 1) << key;
        }
    const int losses = ends - (c.wins - 1);
    EXPECT_DOUBLE_EQ(prefs.Get("totalachievCount").AsDouble(), 100.0 * (c.wins - 1) + 50.0 * losses);
    // A win fills the bar by 1, a loss by a half; a full bar (5) counts and starts again.
    double fill = 0.0;
    int bars = 0;
    auto award = [&](double amount) {
        fill += amount;
        if (fill < 5.0) return;
        ++bars;
        fill = 0.0;
    };
    for (int i = 0; i < c.wins - 1; ++i) award(1.0);
    for (int i = 0; i < losses; ++i) award(0.5);
    EXPECT_DOUBLE_EQ(prefs.Get("XPValue").AsDouble(), fill);
    EXPECT_DOUBLE_EQ(prefs.Get("AchievementLevelCount").AsDouble(), bars);
}

INSTANTIATE_TEST_SUITE_P(Verdicts, AutoplayWholeRun, ::testing::Values(WholeRun{"right", 20, -1}, WholeRun{"wrong", 3, 2}),
                         [](const ::testing::TestParamInfo<WholeRun>& info) { return std::string(info.param.verdict); });

TEST_F(AutoplayRunTest, TwoRunsWithTheSameSettingsGiveTheSameTraceApartFromRealTime)
{
    // At the same time, so each run's simulated network surely answers on a port of its own.
    auto play = [this](const std::string& name) {
        return std::async(std::launch::async, [this, name] {
            return ChildProcess::Run({"--headless", "--autoplay", "--trace", (data / (name + ".jsonl")).string(),
                                      "--data-dir", (data / name).string()},
                                     {}, kRunLimit);
        });
    };
    std::future<ProcessResult> first = play("first");
    std::future<ProcessResult> second = play("second");
    for (std::future<ProcessResult>* run : {&first, &second}) {
        const ProcessResult r = run->get();
        ASSERT_FALSE(r.timedOut);
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    const std::vector<std::string> a = WithoutRealTime(ReadTrace(data / "first.jsonl"));
    const std::vector<std::string> b = WithoutRealTime(ReadTrace(data / "second.jsonl"));
    ASSERT_FALSE(a.empty());
    const auto probe = [](const std::string& line) { return line.find("Checking Internet at ") != std::string::npos; };
    EXPECT_TRUE(std::any_of(a.begin(), a.end(), probe)) << "the runs checked the internet";
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) ASSERT_EQ(a[i], b[i]) << "line " << i + 1;
    EXPECT_EQ(a.size(), b.size());
}

TEST_F(AutoplayRunTest, AModeAndLevelArePlayedStraightFromTheGameplayScene)
{
    ProcessResult r = Run({"--headless", "--autoplay", "--mode", "1", "--level", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto records = ReadTrace(trace());
    const auto scenes = OfType(records, "scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.front().Get("name").AsString(), "Gameplay");
    const auto results = OfType(records, "result");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Get("mode").AsInt(), 1);
    EXPECT_EQ(results[0].Get("level").AsInt(), 3);
    EXPECT_EQ(results[0].Get("outcome").AsString(), "complete");
    EXPECT_EQ(records.back().Get("type").AsString(), "summary");
    const JsonValue prefs = Prefs();
    EXPECT_EQ(prefs.Get("ModeNumber").AsInt(), 1);
    EXPECT_EQ(prefs.Get("LevelMode2").AsInt(), 3);
    EXPECT_EQ(prefs.Get("UnlockLevelMode23").AsInt(), 1);
}

TEST_F(AutoplayRunTest, WithoutADisplayTheGamePlaysItself)
{
    const std::map<std::string, std::string> noDisplay{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
    ProcessResult r = Run({"--seconds", "20"}, noDisplay);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto records = ReadTrace(trace());
    std::vector<std::string> names;
    for (const auto& s : OfType(records, "scene")) names.push_back(s.Get("name").AsString());
    // Only a player presses the main menu's play button.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[3], "LevelSelection");
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().Get("type").AsString(), "summary") << "a run cut short still ends with its summary";
    EXPECT_TRUE(records.back().Get("levels").AsArray().empty());
}

}  // namespace
