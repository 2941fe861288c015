/*
 * Turns the argument list into an Options value or a one-line error, and builds the usage text
 * from the same table. Each row of kOptions joins an option's texts and accepting commands with a
 * function that checks and stores its value, so parsing and help cannot name different options.
 * Parse picks the command, walks the arguments, lets each row apply its value and stops at the
 * first problem; rules that join two options are tested once all are read. Callers must look at
 * the error first, because the options may be partly filled when it is set.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace app {

namespace {

// Bits, so one row can serve several commands: --data-dir has 3 and passes for prefs (3 & 2 = 2),
// while --fps has 1 and is refused there (1 & 2 = 0).
enum CommandSet : unsigned { kRun = 1u << 0, kPrefs = 1u << 1, kAnyCommand = kRun | kPrefs };

struct OptionRow {
    const char* name;
    const char* value;  // what the value is called in the usage; null for a flag
    const char* help;
    unsigned commands;  // the commands that accept it
    // Stores the value (empty for a flag); returns an error text, empty when fine.
    std::string (*apply)(Options& options, const std::string& value);
};

// Accepts a text only when all of it is one finite number. from_chars stops at the first character
// it cannot use, so for "60fps" ptr is not at the end and the result is empty; an empty text or a
// leading space fails at once. The finite test is needed because from_chars also reads "inf" and
// "nan".
std::optional<double> ParseNumber(const std::string& text)
{
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A whole number from `low` to `high`.
std::optional<int> ParseIndex(const std::string& text, int low, int high)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // With a range of 0 to 9, "10" is too high and "3.5" stops at the point before the end, so
    // both give nullopt.
    if (ec != std::errc() || ptr != end || value < low || value > high) return std::nullopt;
    return value;
}

// Returns the tail of an error message, since Parse puts the option in front: "option --scene
// needs a non-empty NAME".
std::string NonEmpty(const std::string& value, const char* what)
{
    return value.empty() ? std::string("needs a non-empty ") + what : std::string();
}

// Usage prints the rows in this order. The functions capture nothing, which lets them convert to
// the plain pointer in OptionRow.
const OptionRow kOptions[] = {
    {"--headless", nullptr, "no window; frames run on a simulated clock", kRun,
     [](Options& o, const std::string&) {
         o.headless = true;
         return std::string();
     }},
    {"--fps", "N", "frame rate of the fixed step headless and with --autoplay or --screenshot, 1 to 1000 (default 60)", kRun,
     [](Options& o, const std::string& v) {
         auto n = ParseNumber(v);
         if (!n || *n < 1.0 || *n > 1000.0) return "wants a frame rate from 1 to 1000, not '" + v + "'";
         o.fps = *n;
         return std::string();
     }},
    {"--scene", "NAME", "first scene (default: the first scene of the game)", kRun,
     [](Options& o, const std::string& v) {
         o.scene = v;
         return NonEmpty(v, "NAME");
     }},
    {"--seconds", "S", "stop after S seconds of game time", kRun,
     [](Options& o, const std::string& v) {
         auto s = ParseNumber(v);
         if (!s || *s <= 0.0) return "wants a positive number of seconds, not '" + v + "'";
         o.seconds = *s;
         return std::string();
     }},
    {"--until", "KIND:NAME", "stop after the first trace record of type KIND named NAME (e.g. scene:Gameplay)", kRun,
     [](Options& o, const std::string& v) {
         auto colon = v.find(':');
         // Both sides must have text, so "scene:" and ":Gameplay" fail. The split is at the first
         // colon: "a:b:c" becomes "a" and "b:c".
         if (colon == std::string::npos || colon == 0 || colon + 1 == v.size())
             return "wants KIND:NAME (e.g. scene:Gameplay), not '" + v + "'";
         o.until = UntilMatch{v.substr(0, colon), v.substr(colon + 1)};
         return std::string();
     }},
    {"--data-dir", "DIR", "saved preferences and logs (default: $XDG_DATA_HOME/checkpoint or ~/.local/share/checkpoint)",
     kAnyCommand,
     [](Options& o, const std::string& v) {
         o.dataDir = v;
         return NonEmpty(v, "DIR");
     }},
    {"--config", "FILE", "JSON settings merged over the built-in ones", kRun,
     [](Options& o, const std::string& v) {
         o.configFile = v;
         return NonEmpty(v, "FILE");
     }},
    {"--trace", "FILE|-", "write the JSON-lines trace to FILE, '-' for standard output", kRun,
     [](Options& o, const std::string& v) {
         o.tracePath = v;
         return NonEmpty(v, "FILE");
     }},
    {"--screenshot", "FILE", "window: save a PNG of the window at the game time --at gives, then exit", kRun,
     [](Options& o, const std::string& v) {
         o.screenshot = v;
         return NonEmpty(v, "FILE");
     }},
    {"--at", "S", "game time in seconds of the --screenshot (0 or more)", kRun,
     [](Options& o, const std::string& v) {
         auto s = ParseNumber(v);
         if (!s || *s < 0.0) return "wants a number of seconds from 0 up, not '" + v + "'";
         o.screenshotAt = *s;
         return std::string();
     }},
    {"--autoplay", nullptr, "the built-in player plays: every level of both modes, or the one --mode/--level name", kRun,
     [](Options& o, const std::string&) {
         o.autoplay = true;
         return std::string();
     }},
    {"--mode", "M", "save the mode before the start: 0 the checkpoint career, 1 the highway patrol (with --level)", kRun,
     [](Options& o, const std::string& v) {
         o.mode = ParseIndex(v, 0, 1);
         return o.mode ? std::string() : "wants 0 or 1, not '" + v + "'";
     }},
    {"--level", "L", "save that mode's level, 0 to 9, and start in the gameplay scene (with --mode)", kRun,
     [](Options& o, const std::string& v) {
         o.level = ParseIndex(v, 0, 9);
         return o.level ? std::string() : "wants a level from 0 to 9, not '" + v + "'";
     }},
    {"--verdict", "right|wrong", "what the built-in player decides where a level asks (default right)", kRun,
     [](Options& o, const std::string& v) {
         auto verdict = autoplay::ParseVerdict(v);
         if (!verdict) return "wants right or wrong, not '" + v + "'";
         o.verdict = *verdict;
         return std::string();
     }},
    {"--help", nullptr, "print this text", kAnyCommand,
     [](Options& o, const std::string&) {
         // Parsing goes on after this, so a later bad argument still gives an error, and a later
         // --version replaces the command.
         o.command = Command::Help;
         return std::string();
     }},
    {"--version", nullptr, "print the version", kAnyCommand,
     [](Options& o, const std::string&) {
         o.command = Command::Version;
         return std::string();
     }},
};

const OptionRow* FindOption(const std::string& name)
{
    for (const OptionRow& row : kOptions)
        if (name == row.name) return &row;
    return nullptr;
}

}  // namespace

ParseResult CommandLine::Parse(const std::vector<std::string>& args)
{
    ParseResult result;
    Options& options = result.options;
    std::size_t i = 0;
    unsigned command = kRun;
    // The word counts as a command only in first place; later it is an unexpected argument unless
    // an option takes it as its value.
    if (!args.empty() && args[0] == "prefs") {
        options.command = Command::Prefs;
        command = kPrefs;
        i = 1;
    }
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Tests for a leading "--", so a single-dash word such as "-h" is refused as well.
        if (arg.rfind("--", 0) != 0) {
            result.error = "unexpected argument '" + arg + "' (see --help)";
            return result;
        }
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // Only the first '=' splits, so "--config=a=b" gives the value "a=b", and "--scene=" gives
        // an empty one that NonEmpty refuses.
        if (auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const OptionRow* row = FindOption(name);
        if (!row) {
            result.error = "unknown option '" + name + "' (see --help)";
            return result;
        }
        // Every row includes kRun, so a refusal can happen only under prefs, and the message can
        // name that command outright.
        if (!(row->commands & command)) {
            result.error = "option " + name + " does not apply to 'checkpoint prefs'";
            return result;
        }
        std::string value;
        if (!row->value) {
            if (inlineValue) {
                result.error = "option " + name + " takes no value";
                return result;
            }
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
            // Takes the next argument and moves i past it. One that starts with "--" is not taken,
            // so such a value needs the form with '='; a lone "-" is, as --trace needs for
            // standard output.
            value = args[++i];
        } else {
            result.error = "option " + name + " needs a value " + row->value;
            return result;
        }
        if (std::string problem = row->apply(options, value); !problem.empty()) {
            result.error = "option " + name + " " + problem;
            return result;
        }
    }
    // Unequal when just one of the two was given. The chain reports a single problem, so this pair
    // is named before the screenshot pair.
    if (options.mode.has_value() != options.level.has_value())
        result.error = options.mode ? "option --mode needs --level L" : "option --level needs --mode M";
    else if (options.screenshot && !options.screenshotAt)
        result.error = "option --screenshot needs --at S";
    else if (options.screenshotAt && !options.screenshot)
        result.error = "option --at needs --screenshot FILE";
    return result;
}

std::string CommandLine::Usage()
{
    std::string text =
        "Usage: checkpoint [options]\n"
        "       checkpoint prefs [--data-dir DIR]   print every saved preference as one JSON object\n"
        "       checkpoint --help | --version\n"
        "\n"
        "Options:\n";
    constexpr std::size_t kColumn = 22;
    for (const OptionRow& row : kOptions) {
        std::string left = std::string("  ") + row.name;
        if (row.value) left += std::string(" ") + row.value;
        // Pads to 22 columns but leaves at least one space: "  --fps N" has 9 characters and grows
        // to 22, while "  --verdict right|wrong" has 23 and grows to 24, which moves its help text
        // right.
        left.resize(std::max(left.size() + 1, kColumn), ' ');
        text += left + row.help + "\n";
    }
    text +=
        "\n"
        "A run opens a window when a display is available (DISPLAY) and --headless is\n"
        "not given; otherwise it is headless, and the built-in player plays unless\n"
        "--headless was asked for. A run without --seconds, --until or\n"
        "--screenshot ends when the game quits by itself (or its window is closed).\n"
        "Bad arguments and unreadable files are reported on one line; the exit code is then 2.\n"
        "When the built-in player cannot finish a level it says where it got stuck; the exit code is then 3.\n";
    return text;
}

}  // namespace app
