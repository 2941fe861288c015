#pragma once
// Runs the built checkpoint program as a child process and collects what it
// printed and how it ended.
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace app_test {

struct ProcessResult {
    int exitCode = -1;      // -1 when it did not exit normally
    bool timedOut = false;
    std::string out;
    std::string err;
    std::vector<std::string> outLines() const;
    std::vector<std::string> errLines() const;
};

class ChildProcess {
public:
    // The program under test: the one this build made.
    static std::string BinaryPath();

    // Runs the binary with `args`. `environment` entries replace or add
    // variables of this process's environment; an empty value removes one.
    static ProcessResult Run(const std::vector<std::string>& args,
                             const std::map<std::string, std::string>& environment = {},
                             std::chrono::seconds timeout = std::chrono::seconds(60));
};

}  // namespace app_test
