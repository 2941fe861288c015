/*
 * Checks how command-line arguments become options, by two tables and one pass over the usage
 * text. A row of accepted arguments is compared with a complete set of expected options, and a row
 * of refused ones with its complete error message. The usage test ties the help to the parser: it
 * looks up each listed option in the text and then parses a small valid command line containing
 * it. No state is shared between tests, since parsing is a static call whose result carries either
 * the options or an error.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>

namespace app {
// Readable failure messages for the option tables.
void PrintTo(const Options& o, std::ostream* os)
{
    *os << "{command " << static_cast<int>(o.command) << ", headless " << o.headless << ", fps " << o.fps
        << ", scene '" << o.scene << "', seconds " << (o.seconds ? std::to_string(*o.seconds) : "-") << ", until "
        << (o.until ? o.until->kind + ":" + o.until->name : "-") << ", data-dir '" << o.dataDir.string()
        << "', config '" << (o.configFile ? o.configFile->string() : "-") << "', trace '"
        << (o.tracePath ? *o.tracePath : "-") << "', screenshot '" << (o.screenshot ? o.screenshot->string() : "-")
        << "' at " << (o.screenshotAt ? std::to_string(*o.screenshotAt) : "-") << ", autoplay " << o.autoplay
        << ", mode " << (o.mode ? std::to_string(*o.mode) : "-") << ", level " << (o.level ? std::to_string(*o.level) : "-")
        << ", verdict " << autoplay::VerdictName(o.verdict) << "}";
}
}  // namespace app

namespace {

using app::Command;
using app::CommandLine;
using app::Options;

// A command line that must be accepted, with the options it must give.
struct GoodCase {
    std::vector<std::string> args;
    // It edits a default Options, so a row names just the fields that change. As the whole structs
    // are compared afterwards, a field the parser sets by mistake fails the row as well.
    std::function<void(Options&)> expect;  // changes from the default options
};

// The brackets keep an empty list visible: no arguments give "[]", while "--fps" and "30" give
// "[--fps 30]".
std::string Joined(const std::vector<std::string>& args)
{
    std::string text;
    for (const auto& a : args) text += (text.empty() ? "" : " ") + a;
    return "[" + text + "]";
}
// GoogleTest finds this by argument-dependent lookup and uses it to describe the row in a failure;
// the function member has no readable form, so the arguments stand for the case.
void PrintTo(const GoodCase& c, std::ostream* os) { *os << Joined(c.args); }

class CommandLineGood : public ::testing::TestWithParam<GoodCase> {};

// Starts from default options, applies the row's changes and compares the outcome with what the
// parser returns. The ASSERT stops at a refused command line and shows the parser's message, since
// comparing options would add nothing then.
TEST_P(CommandLineGood, ParsesIntoOptions)
{
    const GoodCase& c = GetParam();
    Options expected;
    c.expect(expected);
    app::ParseResult result = CommandLine::Parse(c.args);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.options, expected);
}

// Values may follow as the next argument or after "=". The frame rate limits 1 and 1000 are
// themselves accepted, and a repeated option takes its last value: 30 then 50 gives 50. In --until
// the first colon alone separates kind from name, so "analytics:a:b" gives kind "analytics" and
// name "a:b".
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineGood,
    ::testing::Values(
        GoodCase{{}, [](Options&) {}},
        GoodCase{{"--headless"}, [](Options& o) { o.headless = true; }},
        GoodCase{{"--fps", "30"}, [](Options& o) { o.fps = 30; }},
        GoodCase{{"--fps=29.97"}, [](Options& o) { o.fps = 29.97; }},
        GoodCase{{"--fps", "1"}, [](Options& o) { o.fps = 1; }},
        GoodCase{{"--fps", "1000"}, [](Options& o) { o.fps = 1000; }},
        GoodCase{{"--fps", "30", "--fps", "50"}, [](Options& o) { o.fps = 50; }},
        GoodCase{{"--scene", "Gameplay"}, [](Options& o) { o.scene = "Gameplay"; }},
        GoodCase{{"--seconds", "5"}, [](Options& o) { o.seconds = 5; }},
        GoodCase{{"--seconds=0.25"}, [](Options& o) { o.seconds = 0.25; }},
        GoodCase{{"--until", "scene:Gameplay"}, [](Options& o) { o.until = app::UntilMatch{"scene", "Gameplay"}; }},
        GoodCase{{"--until", "analytics:a:b"}, [](Options& o) { o.until = app::UntilMatch{"analytics", "a:b"}; }},
        GoodCase{{"--data-dir", "/tmp/somewhere"}, [](Options& o) { o.dataDir = "/tmp/somewhere"; }},
        GoodCase{{"--config", "my settings.json"}, [](Options& o) { o.configFile = "my settings.json"; }},
        GoodCase{{"--trace", "-"}, [](Options& o) { o.tracePath = "-"; }},
        GoodCase{{"--trace=run.jsonl"}, [](Options& o) { o.tracePath = "run.jsonl"; }},
        GoodCase{{"--screenshot", "shots/a.png", "--at", "17"},
                 [](Options& o) {
                     // Both fields are set together, as the parser refuses either option without
                     // the other.
                     o.screenshot = "shots/a.png";
                     o.screenshotAt = 17;
                 }},
        GoodCase{{"--at=0", "--screenshot=a.png"},
                 [](Options& o) {
                     // The same pair in reverse order, so the check for a missing partner can't
                     // run until the whole line has been read.
                     o.screenshot = "a.png";
                     // Zero is a valid time and must differ from no time at all, which is why the
                     // field is an optional and not a plain number.
                     o.screenshotAt = 0;
                 }},
        GoodCase{{"--autoplay"}, [](Options& o) { o.autoplay = true; }},
        GoodCase{{"--mode", "1", "--level", "9"},
                 [](Options& o) {
                     // Giving a mode and level leaves autoplay at its default here; the parser
                     // doesn't switch it on by itself.
                     o.mode = 1;
                     o.level = 9;
                 }},
        GoodCase{{"--level=0", "--mode=0", "--autoplay", "--verdict", "wrong"},
                 [](Options& o) {
                     // Zero is a real mode and a real level, so a test for "was it given" must
                     // look at the optional and not at the number.
                     o.mode = 0;
                     o.level = 0;
                     o.autoplay = true;
                     o.verdict = app::autoplay::Verdict::Wrong;
                 }},
        GoodCase{{"--verdict", "right"}, [](Options& o) { o.verdict = app::autoplay::Verdict::Right; }},
        GoodCase{{"--help"}, [](Options& o) { o.command = Command::Help; }},
        GoodCase{{"--version"}, [](Options& o) { o.command = Command::Version; }},
        GoodCase{{"prefs"}, [](Options& o) { o.command = Command::Prefs; }},
        GoodCase{{"prefs", "--data-dir", "/d"},
                 [](Options& o) {
                     // After "prefs", --data-dir still applies, while options of a play run such
                     // as --headless or --trace are refused in the other table. The next row shows
                     // that --help replaces the prefs command.
                     o.command = Command::Prefs;
                     o.dataDir = "/d";
                 }},
        GoodCase{{"prefs", "--help"}, [](Options& o) { o.command = Command::Help; }},
        GoodCase{{"--headless", "--scene", "Demo", "--seconds", "5", "--trace", "-", "--data-dir", "d"},
                 [](Options& o) {
                     // Several options together, to show that one doesn't disturb another; "-" is
                     // accepted as a value although it starts with a dash.
                     o.headless = true;
                     o.scene = "Demo";
                     o.seconds = 5;
                     o.tracePath = "-";
                     o.dataDir = "d";
                 }}));

// A command line that must be refused.
struct BadCase {
    std::vector<std::string> args;
    // Compared for equality and not by a part of it, so rewording a message in the parser means
    // changing its row here too.
    std::string error;  // the whole message
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << Joined(c.args); }

class CommandLineBad : public ::testing::TestWithParam<BadCase> {};

// Checks the failure flag and the text separately, so a message left beside a successful result
// would also be noticed.
TEST_P(CommandLineBad, GivesOneLineError)
{
    const BadCase& c = GetParam();
    app::ParseResult result = CommandLine::Parse(c.args);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error, c.error);
}

// A missing value differs from a bad one: "--fps --headless" reports that a value is needed,
// because an option name isn't taken as one, whereas "--seconds -1" does take "-1" and fails the
// range check. Numbers must use up the whole text, so "30fps" is refused, and "nan" and "inf" are
// refused too. An unknown option is named without its "=1" part. "prefs" counts as a command in
// first place; after "--data-dir d" it is an unexpected argument, as is the single-dash "-h".
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineBad,
    ::testing::Values(
        BadCase{{"--bogus"}, "unknown option '--bogus' (see --help)"},
        BadCase{{"--bogus=1"}, "unknown option '--bogus' (see --help)"},
        BadCase{{"-h"}, "unexpected argument '-h' (see --help)"},
        BadCase{{"play"}, "unexpected argument 'play' (see --help)"},
        BadCase{{"--data-dir", "d", "prefs"}, "unexpected argument 'prefs' (see --help)"},
        BadCase{{"--fps"}, "option --fps needs a value N"},
        BadCase{{"--fps", "--headless"}, "option --fps needs a value N"},
        BadCase{{"--fps", "abc"}, "option --fps wants a frame rate from 1 to 1000, not 'abc'"},
        BadCase{{"--fps", "30fps"}, "option --fps wants a frame rate from 1 to 1000, not '30fps'"},
        BadCase{{"--fps", "0"}, "option --fps wants a frame rate from 1 to 1000, not '0'"},
        BadCase{{"--fps", "1001"}, "option --fps wants a frame rate from 1 to 1000, not '1001'"},
        BadCase{{"--fps", "nan"}, "option --fps wants a frame rate from 1 to 1000, not 'nan'"},
        BadCase{{"--fps="}, "option --fps wants a frame rate from 1 to 1000, not ''"},
        BadCase{{"--seconds", "0"}, "option --seconds wants a positive number of seconds, not '0'"},
        BadCase{{"--seconds", "-1"}, "option --seconds wants a positive number of seconds, not '-1'"},
        BadCase{{"--seconds", "inf"}, "option --seconds wants a positive number of seconds, not 'inf'"},
        BadCase{{"--seconds"}, "option --seconds needs a value S"},
        BadCase{{"--until", "Gameplay"}, "option --until wants KIND:NAME (e.g. scene:Gameplay), not 'Gameplay'"},
        BadCase{{"--until", ":Gameplay"}, "option --until wants KIND:NAME (e.g. scene:Gameplay), not ':Gameplay'"},
        BadCase{{"--until", "scene:"}, "option --until wants KIND:NAME (e.g. scene:Gameplay), not 'scene:'"},
        BadCase{{"--scene="}, "option --scene needs a non-empty NAME"},
        BadCase{{"--data-dir="}, "option --data-dir needs a non-empty DIR"},
        BadCase{{"--config="}, "option --config needs a non-empty FILE"},
        BadCase{{"--trace"}, "option --trace needs a value FILE|-"},
        BadCase{{"--headless=yes"}, "option --headless takes no value"},
        BadCase{{"prefs", "--headless"}, "option --headless does not apply to 'checkpoint prefs'"},
        BadCase{{"prefs", "--trace", "-"}, "option --trace does not apply to 'checkpoint prefs'"},
        BadCase{{"--autoplay=yes"}, "option --autoplay takes no value"},
        BadCase{{"--mode", "1"}, "option --mode needs --level L"},
        BadCase{{"--level", "3"}, "option --level needs --mode M"},
        BadCase{{"--mode", "2", "--level", "0"}, "option --mode wants 0 or 1, not '2'"},
        BadCase{{"--mode", "first", "--level", "0"}, "option --mode wants 0 or 1, not 'first'"},
        BadCase{{"--mode", "0", "--level", "10"}, "option --level wants a level from 0 to 9, not '10'"},
        BadCase{{"--mode", "0", "--level", "-1"}, "option --level wants a level from 0 to 9, not '-1'"},
        BadCase{{"--mode", "0", "--level", "1.5"}, "option --level wants a level from 0 to 9, not '1.5'"},
        BadCase{{"--verdict", "maybe"}, "option --verdict wants right or wrong, not 'maybe'"},
        BadCase{{"--verdict"}, "option --verdict needs a value right|wrong"},
        BadCase{{"prefs", "--autoplay"}, "option --autoplay does not apply to 'checkpoint prefs'"},
        BadCase{{"--screenshot", "a.png"}, "option --screenshot needs --at S"},
        BadCase{{"--at", "3"}, "option --at needs --screenshot FILE"},
        BadCase{{"--screenshot", "a.png", "--at", "-1"}, "option --at wants a number of seconds from 0 up, not '-1'"},
        BadCase{{"--screenshot", "a.png", "--at", "soon"}, "option --at wants a number of seconds from 0 up, not 'soon'"},
        BadCase{{"--screenshot=", "--at", "1"}, "option --screenshot needs a non-empty FILE"},
        BadCase{{"prefs", "--screenshot", "a.png"}, "option --screenshot does not apply to 'checkpoint prefs'"}));

// Keeps the help text and the parser in step for the options listed here: each must be shown with
// its value name and must parse when given a fitting value.
TEST(CommandLineUsage, NamesEveryAcceptedOptionWithItsValue)
{
    const std::string usage = CommandLine::Usage();
    // Written by hand, so an option added to the parser is not covered until it is added here. The
    // second string is the value name as the help prints it, empty for a plain switch.
    const std::vector<std::pair<std::string, std::string>> options = {
        {"--headless", ""},      {"--fps", "N"},          {"--scene", "NAME"},   {"--seconds", "S"},
        {"--until", "KIND:NAME"}, {"--data-dir", "DIR"},  {"--config", "FILE"},  {"--trace", "FILE|-"},
        {"--screenshot", "FILE"}, {"--at", "S"},          {"--help", ""},        {"--version", ""},
        {"--autoplay", ""},       {"--mode", "M"},        {"--level", "L"},      {"--verdict", "right|wrong"},
    };
    for (const auto& [name, value] : options) {
        // The two leading spaces and the closing one make the match a whole entry: "  --fps N " is
        // not satisfied by a longer value name that merely begins with N.
        const std::string shown = "  " + name + (value.empty() ? " " : " " + value + " ");
        EXPECT_NE(usage.find(shown), std::string::npos) << shown;
        // One value has to suit each option. "1" lies inside the ranges of the five numeric ones:
        // 1 to 1000 for --fps, above 0 for --seconds, 0 up for --at, 0 or 1 for --mode and 0 to 9
        // for --level. --until needs the KIND:NAME form and --verdict one of its two words; the
        // rest take any non-empty text.
        std::vector<std::string> args{name};
        if (!value.empty())
            args.push_back(name == "--until"     ? "scene:x"
                           : name == "--verdict" ? "wrong"
                           : name == "--fps" || name == "--seconds" || name == "--at" || name == "--mode" ||
                                   name == "--level"
                               ? "1"
                               : "x");
        // The screenshot and its time only come together.
        if (name == "--screenshot") args.insert(args.end(), {"--at", "1"});
        // Here the time is the option under test and the file its partner, giving "--at 1
        // --screenshot x.png".
        if (name == "--at") args.insert(args.end(), {"--screenshot", "x.png"});
        // So do a mode and its level.
        if (name == "--mode") args.insert(args.end(), {"--level", "0"});
        // Without the mode this would fail with "option --level needs --mode M" although --level
        // itself is known.
        if (name == "--level") args.insert(args.end(), {"--mode", "0"});
        EXPECT_TRUE(CommandLine::Parse(args).ok()) << name;
    }
    // The prefs form is a command and not an option, so the loop can't cover it.
    EXPECT_NE(usage.find("checkpoint prefs [--data-dir DIR]"), std::string::npos);
}

}  // namespace
