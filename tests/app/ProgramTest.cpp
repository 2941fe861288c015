// The checkpoint program as a player or a script runs it: a child process
// with its own data directory.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "ChildProcess.h"
#include "TempDir.h"
#include "TraceRecords.h"
#include "content/DemoScene.h"
#include "content/LogoScene.h"
#include "platform/core/JsonValue.h"

namespace {

using app_test::ChildProcess;
using app_test::OfType;
using app_test::ProcessResult;
using engine::JsonValue;

constexpr const char* kRunsKey = content::DemoScene::kRunsKey;

// Parses every line as a trace record and checks the fields all records share.
std::vector<JsonValue> ParseTrace(const std::string& text)
{
    std::vector<JsonValue> records;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::string error;
        auto value = JsonValue::Parse(line, &error);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. The `continue` lines then keep a bad record from being read further.
        EXPECT_TRUE(value.has_value()) << error << ": " << line;
        if (!value) continue;
        EXPECT_TRUE(value->isObject()) << line;
        const auto& members = value->AsObject();
        EXPECT_GE(members.size(), 4u) << line;
        if (members.size() < 4) continue;
        // The order of the members is checked too, not just their presence, so the four shared
        // fields must be written before those of the record's own type.
        EXPECT_EQ(members[0].first, "t") << line;
        EXPECT_EQ(members[1].first, "rt") << line;
        EXPECT_EQ(members[2].first, "frame") << line;
        EXPECT_EQ(members[3].first, "type") << line;
        EXPECT_TRUE(members[0].second.isNumber()) << line;
        EXPECT_TRUE(members[1].second.isNumber()) << line;
        EXPECT_TRUE(members[2].second.isInt()) << line;
        EXPECT_TRUE(members[3].second.isString()) << line;
        records.push_back(*value);
    }
    return records;
}

// Compares the whole text, so "Demo running: 1 s" is not found in "Demo running: 11 s".
bool HasLog(const std::vector<JsonValue>& records, const std::string& text)
{
    for (const auto& r : OfType(records, "log"))
        if (r.Get("text").AsString() == text) return true;
    return false;
}

// A missing file reads as an empty string, so a comparison with expected content fails instead of
// throwing.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Runs the real program and checks its exit code, output and files. A new fixture is built for
// each test, so `data` starts fresh there, while several runs within one test share it and see
// each other's saved preferences.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failure here skips the test body, so a program that was not built is reported by its
        // path and not as a row of odd results.
        ASSERT_TRUE(std::filesystem::exists(ChildProcess::BinaryPath())) << ChildProcess::BinaryPath();
    }
    ProcessResult Checkpoint(std::vector<std::string> args, const std::map<std::string, std::string>& env = {})
    {
        ProcessResult r = ChildProcess::Run(args, env);
        EXPECT_FALSE(r.timedOut) << "the run did not end";
        return r;
    }
    // A headless demo run in `data` that prints its trace.
    ProcessResult DemoRun(std::vector<std::string> extra = {})
    {
        // "-" sends the trace to standard output, where the tests read it from `out`.
        std::vector<std::string> args{"--headless", "--scene", "Demo", "--trace", "-", "--data-dir",
                                      data.path().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return Checkpoint(args);
    }
    app_test::TempDir data;
};

TEST_F(ProgramTest, HeadlessSecondsPrintTheTrace)
{
    ProcessResult r = DemoRun({"--seconds", "5"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    auto records = ParseTrace(r.out);
    ASSERT_FALSE(records.empty());

    const JsonValue& first = records.front();
    EXPECT_EQ(first.Get("type").AsString(), "scene");
    EXPECT_EQ(first.Get("name").AsString(), "Demo");
    EXPECT_EQ(first.Get("frame").AsInt(), 1);

    double lastT = 0.0;
    long long lastFrame = 0;
    for (const auto& rec : records) {
        const double t = rec.Get("t").AsDouble();
        const long long frame = rec.Get("frame").AsInt();
        // Equal values are allowed, since several records can belong to one frame.
        EXPECT_GE(t, lastT);
        EXPECT_GE(frame, lastFrame);
        // For example, a record of frame 90 must have rt 1.5. Game time gets the wider tolerance
        // on the next line.
        EXPECT_NEAR(rec.Get("rt").AsDouble(), frame / 60.0, 1e-9) << "simulated real time: frame / fps";
        EXPECT_NEAR(t, frame / 60.0, 1e-5) << "game time at time scale 1";
        lastT = t;
        lastFrame = frame;
    }
    // The last record falls in the final frame, where the demo logs its fifth second.
    EXPECT_NEAR(lastT, 5.0, 1e-4);

    auto logs = OfType(records, "log");
    ASSERT_FALSE(logs.empty());
    for (const auto& log : logs) {
        EXPECT_EQ(log.Get("level").AsString(), "info");
        EXPECT_TRUE(log.Get("text").isString());
    }
    EXPECT_TRUE(HasLog(records, "Demo run 1"));
    // The frame that reaches the limit still runs in full: the message of second 5 is there and
    // that of second 6 is not.
    EXPECT_TRUE(HasLog(records, "Demo running: 5 s"));
    EXPECT_FALSE(HasLog(records, "Demo running: 6 s"));

    auto prefs = OfType(records, "prefs");
    // The demo saves its run counter once, and that is the single preference change in the trace.
    ASSERT_EQ(prefs.size(), 1u);
    EXPECT_EQ(prefs[0].Get("key").AsString(), kRunsKey);
    EXPECT_EQ(prefs[0].Get("value").AsInt(), 1);
}

TEST_F(ProgramTest, WithoutStopOptionsTheRunEndsWhenTheDemoQuits)
{
    ProcessResult r = DemoRun();
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto records = ParseTrace(r.out);
    ASSERT_FALSE(records.empty());
    // The quit message must be the very last record, written at 10 s of game time.
    EXPECT_EQ(records.back().Get("text").AsString(), "Demo done, quitting");
    EXPECT_NEAR(records.back().Get("t").AsDouble(), 10.0, 1e-4);
}

TEST_F(ProgramTest, UntilStopsAfterTheMatchingRecord)
{
    // The 60 s are a fallback, so that a match that fails cannot keep the run going without a
    // limit.
    ProcessResult r = DemoRun({"--until", "scene:Demo", "--seconds", "60"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto records = ParseTrace(r.out);
    // The scene record is the first one written, so stopping in its frame leaves a trace of a
    // single line. The demo's log and preference records do not get to appear.
    ASSERT_EQ(records.size(), 1u) << r.out;
    EXPECT_EQ(records[0].Get("type").AsString(), "scene");
    EXPECT_EQ(records[0].Get("frame").AsInt(), 1);
}

TEST_F(ProgramTest, FpsSetsTheFrameStep)
{
    ProcessResult r = DemoRun({"--fps", "20", "--seconds", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto records = ParseTrace(r.out);
    ASSERT_FALSE(records.empty());
    // At 20 fps, frame 20 must carry rt 1.0; at the 60 fps of the other runs it would be 0.333.
    for (const auto& rec : records)
        EXPECT_NEAR(rec.Get("rt").AsDouble(), rec.Get("frame").AsInt() / 20.0, 1e-9);
    EXPECT_TRUE(HasLog(records, "Demo running: 1 s"));
}

TEST_F(ProgramTest, TheSameCommandGivesTheSameTrace)
{
    // The second run needs a data directory of its own. The run counter is saved there, so sharing
    // one would give "Demo run 2" and a different trace.
    app_test::TempDir other;
    ProcessResult a = DemoRun({"--seconds", "3"});
    ProcessResult b = Checkpoint(
        {"--headless", "--scene", "Demo", "--trace", "-", "--data-dir", other.path().string(), "--seconds", "3"});
    ASSERT_EQ(a.exitCode, 0) << a.err;
    // Compared byte for byte, so a record may not hold anything that differs between runs, such as
    // the wall clock or the data directory.
    EXPECT_EQ(a.out, b.out);
}

TEST_F(ProgramTest, TraceFileHoldsWhatStandardOutputWouldShow)
{
    app_test::TempDir other;
    const auto file = other / "run.jsonl";
    ProcessResult toFile = Checkpoint({"--headless", "--scene", "Demo", "--seconds", "2", "--trace", file.string(),
                                       "--data-dir", data.path().string()});
    ASSERT_EQ(toFile.exitCode, 0) << toFile.err;
    // With the trace in a file, standard output must stay empty.
    EXPECT_EQ(toFile.out, "");
    // Uses another fresh data directory, below `other`, so that both runs count as the first and
    // their traces can be equal.
    ProcessResult toStdout = Checkpoint({"--headless", "--scene", "Demo", "--seconds", "2", "--trace", "-",
                                         "--data-dir", (other / "data").string()});
    EXPECT_EQ(ReadFile(file), toStdout.out);
}

TEST_F(ProgramTest, RunsAreCountedAndPrefsPrintsThem)
{
    // This directory does not exist. Printing the preferences must then give an empty object and
    // succeed, not report an error.
    ProcessResult fresh = Checkpoint({"prefs", "--data-dir", (data / "none-yet").string()});
    EXPECT_EQ(fresh.exitCode, 0) << fresh.err;
    EXPECT_EQ(fresh.out, "{}\n");

    // Both runs use the same `data`, so the saved counter has to go from 1 to 2 across two
    // processes.
    for (int run = 1; run <= 2; ++run) {
        ProcessResult r = DemoRun({"--seconds", "0.5"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        auto prefs = OfType(ParseTrace(r.out), "prefs");
        ASSERT_EQ(prefs.size(), 1u);
        EXPECT_EQ(prefs[0].Get("value").AsInt(), run);
    }
    // A third process reads the values back, which shows that they reached the disk and not just
    // the trace.
    ProcessResult printed = Checkpoint({"prefs", "--data-dir", data.path().string()});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    ASSERT_EQ(printed.outLines().size(), 1u) << printed.out;
    auto all = JsonValue::Parse(printed.outLines()[0]);
    ASSERT_TRUE(all && all->isObject()) << printed.out;
    EXPECT_EQ(all->Get(kRunsKey).AsInt(), 2);
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite3"));
}

TEST_F(ProgramTest, LogFileCollectsEveryRun)
{
    // 1.5 s is long enough for the message of the first second, which is looked for below.
    for (int run = 1; run <= 2; ++run) ASSERT_EQ(DemoRun({"--seconds", "1.5"}).exitCode, 0);
    const std::string log = ReadFile(data / "checkpoint.log");
    std::istringstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const std::regex shape(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d t=\d+\.\d{3} (info|warning|error): .*)");
    // Every line is matched as a whole, so a message that spilled onto a second line would fail
    // here.
    for (const auto& line : lines) EXPECT_TRUE(std::regex_match(line, shape)) << line;
    // Finding both run numbers in one file shows that the second run appended to the log.
    for (const char* text : {"info: Demo run 1", "info: Demo run 2", "info: Demo running: 1 s"})
        EXPECT_NE(log.find(text), std::string::npos) << text << " in\n" << log;
}

struct DefaultDirCase {
    const char* label;
    std::map<std::string, std::string> environment;  // "{tmp}" stands for a fresh directory
    std::string dataDir;                              // relative to it
};
void PrintTo(const DefaultDirCase& c, std::ostream* os) { *os << c.label; }

class ProgramDefaultDataDir : public ProgramTest, public ::testing::WithParamInterface<DefaultDirCase> {};

TEST_P(ProgramDefaultDataDir, FollowsTheEnvironment)
{
    std::map<std::string, std::string> env;
    // Puts this test's temporary directory in place of "{tmp}", so the program does not touch the
    // real home of whoever runs the tests.
    for (const auto& [name, value] : GetParam().environment)
        env[name] = std::regex_replace(value, std::regex("\\{tmp\\}"), data.path().string());
    // No --data-dir is given: the environment alone decides where the files go.
    ProcessResult r = Checkpoint({"--headless", "--scene", "Demo", "--seconds", "0.5"}, env);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dir = data / GetParam().dataDir;
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite3")) << dir;
    EXPECT_TRUE(std::filesystem::exists(dir / "checkpoint.log")) << dir;

    // The prefs command has to work out the same directory by itself; in any other place it would
    // not find the count of 1.
    ProcessResult printed = Checkpoint({"prefs"}, env);
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    auto all = JsonValue::Parse(printed.out);
    ASSERT_TRUE(all) << printed.out;
    EXPECT_EQ(all->Get(kRunsKey).AsInt(), 1);
}

// The first row gives a path in both variables, and XDG_DATA_HOME must win. In the second, HOME is
// the one with a path, and the files go into .local/share below it.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgramDefaultDataDir,
    ::testing::Values(DefaultDirCase{"xdg", {{"XDG_DATA_HOME", "{tmp}/xdg"}, {"HOME", "{tmp}/home"}}, "xdg/checkpoint"},
                      DefaultDirCase{"home", {{"XDG_DATA_HOME", ""}, {"HOME", "{tmp}/home"}},
                                     "home/.local/share/checkpoint"}),
    [](const ::testing::TestParamInfo<DefaultDirCase>& info) { return std::string(info.param.label); });

TEST_F(ProgramTest, WithoutAnyDataDirectoryTheRunIsRefused)
{
    const std::map<std::string, std::string> env{{"XDG_DATA_HOME", ""}, {"HOME", ""}};
    // A run and the prefs command must refuse in the same way, with the same message and exit code
    // 2.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--seconds", "1"},
                                                 std::vector<std::string>{"prefs"}}) {
        ProcessResult r = Checkpoint(args, env);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, "checkpoint: no data directory: give --data-dir, or set XDG_DATA_HOME or HOME\n");
    }
}

TEST_F(ProgramTest, StartsInTheLogoScene)
{
    // No --scene is given, so the first record shows which scene the program picks by itself. The
    // limit of one second is a fallback.
    ProcessResult r = Checkpoint({"--headless", "--until", std::string("scene:") + content::LogoScene::kName, "--seconds",
                                  "1", "--trace", "-", "--data-dir", data.path().string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto records = ParseTrace(r.out);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().Get("name").AsString(), content::LogoScene::kName);
    // The time limit would have ended the run near frame 60, so frame 1 can come from the match
    // alone.
    EXPECT_EQ(records.back().Get("frame").AsInt(), 1) << "stopped by the scene record, not the seconds";
}

TEST_F(ProgramTest, HelpAndVersion)
{
    ProcessResult help = Checkpoint({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Searching backwards from position 0 can match at the start alone, so this means "begins
    // with".
    EXPECT_EQ(help.out.rfind("Usage: checkpoint", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--until KIND:NAME"), std::string::npos);
    EXPECT_EQ(help.err, "");

    ProcessResult version = Checkpoint({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // CHECKPOINT_VERSION is a macro and has to be defined when this test is compiled, with the
    // same text the program prints.
    EXPECT_EQ(version.out, std::string("checkpoint ") + CHECKPOINT_VERSION + "\n");
    EXPECT_EQ(version.err, "");
}

struct BadRun {
    const char* label;
    // "{data}" is a fresh data directory, "{file}" a regular file, "{malformed}"
    // a settings file that is not JSON, "{corrupt}" a data directory whose
    // saved preferences are not a database.
    std::vector<std::string> args;
    // A part of the expected message, so a row can name just the option or path that matters and
    // leave the rest of the wording open.
    const char* errorPart;
};
void PrintTo(const BadRun& c, std::ostream* os) { *os << c.label; }

class ProgramBadRun : public ProgramTest, public ::testing::WithParamInterface<BadRun> {};

TEST_P(ProgramBadRun, OneErrorLineAndExitCodeTwo)
{
    // All the files are prepared for every row, although a row uses one of them at most. The
    // placeholders below then need no special cases.
    const auto file = data.Write("plain-file", "not a directory");
    const auto malformed = data.Write("malformed.json", "{\"seed\": 1,");
    std::filesystem::create_directories(data / "corrupt");
    // The file exists and has a plausible size, but it lacks the header of an SQLite database, so
    // the failure comes from its content and not from a missing file.
    data.Write("corrupt/prefs.sqlite3", std::string(4096, 'x'));
    std::vector<std::string> args;
    for (std::string arg : GetParam().args) {
        // "run" is not created beforehand, so a row with "{data}" starts without a data directory.
        // The replacement works inside an argument too: "{file}/below" becomes a path under a
        // regular file.
        arg = std::regex_replace(arg, std::regex("\\{data\\}"), (data / "run").string());
        arg = std::regex_replace(arg, std::regex("\\{file\\}"), file.string());
        arg = std::regex_replace(arg, std::regex("\\{malformed\\}"), malformed.string());
        arg = std::regex_replace(arg, std::regex("\\{corrupt\\}"), (data / "corrupt").string());
        args.push_back(arg);
    }
    ProcessResult r = Checkpoint(args);
    EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
    // Exactly one line, so an error may not be reported twice or be followed by a usage text.
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    EXPECT_EQ(r.err.rfind("checkpoint: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(GetParam().errorPart), std::string::npos) << r.err;
    // Errors must go to standard error alone, since a script may read the trace from standard
    // output.
    EXPECT_EQ(r.out, "");
}

// The rows run from bad options through unreadable input to places that cannot be written. /proc
// is used because ordinary files and directories cannot be created there, not even by root.
// /dev/full opens normally and fails on writing with "No space left on device", so that row tests
// a failure during the run and not at the start.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgramBadRun,
    ::testing::Values(
        BadRun{"unknownOption", {"--bogus"}, "unknown option '--bogus'"},
        BadRun{"fpsWithoutValue", {"--headless", "--fps"}, "--fps needs a value"},
        BadRun{"fpsNotANumber", {"--headless", "--fps", "abc"}, "--fps wants a frame rate"},
        BadRun{"verdictUnknown", {"--autoplay", "--verdict", "soon", "--data-dir", "{data}"}, "--verdict wants right or wrong"},
        BadRun{"levelWithoutMode", {"--headless", "--level", "3", "--data-dir", "{data}"}, "--level needs --mode M"},
        BadRun{"missingConfig", {"--config", "/nonexistent/settings.json", "--data-dir", "{data}"},
               "/nonexistent/settings.json"},
        BadRun{"malformedConfig", {"--config", "{malformed}", "--data-dir", "{data}"}, "is not valid JSON"},
        BadRun{"dataDirIsAFile", {"--headless", "--seconds", "1", "--data-dir", "{file}"}, "plain-file"},
        BadRun{"dataDirUnderAFile", {"--headless", "--seconds", "1", "--data-dir", "{file}/below"}, "plain-file"},
        BadRun{"dataDirNotWritable", {"--headless", "--seconds", "1", "--data-dir", "/proc"}, "/proc"},
        BadRun{"dataDirCannotBeMade", {"--headless", "--seconds", "1", "--data-dir", "/proc/checkpoint"},
               "/proc/checkpoint"},
        BadRun{"unknownScene", {"--headless", "--scene", "Nope", "--data-dir", "{data}"}, "unknown scene 'Nope'"},
        BadRun{"traceNotWritable", {"--headless", "--trace", "/nonexistent/t.jsonl", "--data-dir", "{data}"},
               "/nonexistent/t.jsonl"},
        BadRun{"traceOnAFullDisk", {"--headless", "--seconds", "60", "--trace", "/dev/full", "--data-dir", "{data}"},
               "cannot write trace file '/dev/full': No space left on device"},
        BadRun{"prefsOfAFile", {"prefs", "--data-dir", "{file}"}, "not a directory"},
        BadRun{"prefsCorrupt", {"prefs", "--data-dir", "{corrupt}"}, "prefs.sqlite3"},
        BadRun{"prefsWithRunOption", {"prefs", "--seconds", "1"}, "does not apply"},
        BadRun{"screenshotHeadless", {"--headless", "--screenshot", "shot.png", "--at", "1", "--data-dir", "{data}"},
               "--screenshot needs a window, not --headless"},
        BadRun{"screenshotIntoNoDirectory",
               {"--headless", "--screenshot", "/nonexistent/shot.png", "--at", "1", "--data-dir", "{data}"},
               "no directory '/nonexistent'"},
        BadRun{"screenshotWithoutTime", {"--screenshot", "shot.png"}, "--screenshot needs --at S"}),
    [](const ::testing::TestParamInfo<BadRun>& info) { return std::string(info.param.label); });

TEST_F(ProgramTest, WithoutADisplayARunIsHeadlessAndAScreenshotRefused)
{
    // Neither window system is given a display, whatever the machine that runs the tests has.
    const std::map<std::string, std::string> noDisplay{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
    ProcessResult run = Checkpoint({"--scene", "Demo", "--seconds", "1", "--trace", "-", "--data-dir",
                                    data.path().string()},
                                   noDisplay);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Falling back to headless is normal here and gives no warning, unlike the case of a display
    // that does not answer.
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(HasLog(ParseTrace(run.out), "Demo running: 1 s"));

    // A screenshot cannot fall back in this way: without a window the run is refused with exit
    // code 2, and no image file may be left.
    ProcessResult shot = Checkpoint({"--scene", "Demo", "--screenshot", (data / "shot.png").string(), "--at", "1",
                                     "--data-dir", data.path().string()},
                                    noDisplay);
    EXPECT_EQ(shot.exitCode, 2);
    EXPECT_EQ(shot.err, "checkpoint: option --screenshot needs a window, and no display is set (DISPLAY)\n");
    EXPECT_FALSE(std::filesystem::exists(data / "shot.png"));
}

TEST_F(ProgramTest, ADisplayThatDoesNotAnswerLeavesTheRunHeadless)
{
    // A display is named, but a server with so high a number is not expected to exist, so the
    // attempt to connect has to fail.
    const std::map<std::string, std::string> deadDisplay{{"DISPLAY", ":65000"}, {"WAYLAND_DISPLAY", ""}};
    ProcessResult run = Checkpoint({"--scene", "Demo", "--seconds", "1", "--trace", "-", "--data-dir",
                                    data.path().string()},
                                   deadDisplay);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The run still succeeds, but a single line on standard error says why there is no window.
    ASSERT_EQ(run.errLines().size(), 1u) << run.err;
    EXPECT_NE(run.err.find("the display does not answer"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("running headless"), std::string::npos) << run.err;
    EXPECT_TRUE(HasLog(ParseTrace(run.out), "Demo running: 1 s"));

    ProcessResult shot = Checkpoint({"--scene", "Demo", "--screenshot", (data / "shot.png").string(), "--at", "1",
                                     "--data-dir", data.path().string()},
                                    deadDisplay);
    EXPECT_EQ(shot.exitCode, 2);
    // The reason differs from that of the test above: a display is set here but gives no answer.
    EXPECT_NE(shot.err.find("--screenshot needs a window, and the display does not answer"), std::string::npos)
        << shot.err;
}

TEST_F(ProgramTest, UnknownSceneLeavesNoFilesBehind)
{
    // Just a path: the test does not create it, so if it exists later, the program made it.
    const auto dir = data / "untouched";
    ProcessResult r = Checkpoint({"--headless", "--scene", "Nope", "--data-dir", dir.string()});
    EXPECT_EQ(r.exitCode, 2);
    // The error lists the known scenes. The optional groups let Demo stand first, last or between
    // others, but as an entry of its own: "(scenes: A, Demo, B)" matches and "(scenes: DemoTwo)"
    // does not.
    EXPECT_TRUE(std::regex_search(r.err, std::regex(R"(\(scenes: (.*, )?Demo(, .*)?\))"))) << r.err;
    // The scene name must be checked before the data directory is made, or a mistyped name would
    // leave an empty directory behind.
    EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace
