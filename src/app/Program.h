#pragma once
// The checkpoint program: reads the command line, sets up a run (settings,
// data directory, log file, trace, saved preferences, scenes) and hands it to
// a runner; or serves a sub-command.
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataDirectory.h"
#include "app/Runner.h"

namespace app {

class Program {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitBadInput = 2;
    // The built-in player could not finish a level.
    static constexpr int kExitAutoplayStuck = 3;

    Program(std::ostream& out, std::ostream& err, DataDirectory::Environment environment);

    // `args` excludes the program name; returns the exit code.
    int Run(const std::vector<std::string>& args);

private:
    int RunGame(const Options& options);
    int PrintPrefs(const Options& options);
    // --mode/--level: the saved mode, that mode's level and its unlock.
    static void SaveStartLevel(int mode, int level);
    std::optional<std::filesystem::path> ResolveDataDir(const Options& options) const;
    // A window when a display is named and answers (and --headless is not given), else headless;
    // null with `error` for a run that cannot be had (a screenshot without a window).
    std::unique_ptr<Runner> MakeRunner(const Options& options, std::string* error) const;
    bool DisplayNamed() const;
    // One line on the error stream; returns the exit code for bad input.
    int Fail(const std::string& message);

    std::ostream& out_;
    std::ostream& err_;
    DataDirectory::Environment environment_;
};

}  // namespace app
