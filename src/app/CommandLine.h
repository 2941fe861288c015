#pragma once
// The program's command line: the options of a run and their parsing, driven
// by one table of option rows that also writes the usage text.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/Verdict.h"

namespace app {

enum class Command { Run, Prefs, Help, Version };

// "--until KIND:NAME": the first trace record of type KIND whose "name" is NAME.
struct UntilMatch {
    std::string kind;
    std::string name;
    bool operator==(const UntilMatch&) const = default;
};

struct Options {
    Command command = Command::Run;
    bool headless = false;
    double fps = 60.0;
    std::string scene;                     // empty: the first scene of the build
    std::optional<double> seconds;         // game time
    std::optional<UntilMatch> until;
    std::filesystem::path dataDir;         // empty: the default data directory
    std::optional<std::filesystem::path> configFile;
    std::optional<std::string> tracePath;  // "-" is standard output
    std::optional<std::filesystem::path> screenshot;  // window: a PNG of the frame at `screenshotAt`
    std::optional<double> screenshotAt;               // game time, seconds
    bool autoplay = false;
    // Saved as the mode and its level before the run starts (both or neither).
    std::optional<int> mode;
    std::optional<int> level;
    autoplay::Verdict verdict = autoplay::Verdict::Right;
    bool operator==(const Options&) const = default;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
    bool ok() const { return error.empty(); }
};

class CommandLine {
public:
    // `args` excludes the program name. Options take their value as the next
    // argument or after '=' ("--fps=30").
    static ParseResult Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

}  // namespace app
