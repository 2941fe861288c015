/*
 * Runs the built program to its end and hands back its exit code and printed text. The arguments
 * and environment are first built as strings, then as the pointer arrays posix_spawn takes.
 * Standard output and error go to two files in a temporary directory, so a talkative child can't
 * block on a full pipe while the parent polls for its exit; the files are read once it has been
 * reaped.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "TempDir.h"

extern char** environ;

namespace app_test {

namespace {

// A closing newline adds no empty line: "a\nb\n" gives two lines and empty text gives none.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Overridden names are dropped from the inherited entries before the non-empty ones are appended,
// so no name is left with both an old and a new value.
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& overrides)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        if (!overrides.count(name)) env.push_back(entry);
    }
    for (const auto& [name, value] : overrides)
        if (!value.empty()) env.push_back(name + "=" + value);
    return env;
}

// The pointers borrow the storage of `strings`, which must stay alive and unchanged until the
// spawn; the null at the end marks the end of the array.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

std::vector<std::string> ProcessResult::outLines() const { return SplitLines(out); }
std::vector<std::string> ProcessResult::errLines() const { return SplitLines(err); }

std::string ChildProcess::BinaryPath() { return CHECKPOINT_BUILT_BINARY; }

ProcessResult ChildProcess::Run(const std::vector<std::string>& args,
                                const std::map<std::string, std::string>& environment, std::chrono::seconds timeout)
{
    ProcessResult result;
    TempDir capture;
    const std::string outPath = (capture / "stdout").string();
    const std::string errPath = (capture / "stderr").string();

    std::vector<std::string> argv{BinaryPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = MergedEnvironment(environment);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envPointers = Pointers(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A child that reads its input gets end of file at once instead of waiting on the test's
    // terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argvPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number rather than -1; here exitCode keeps its -1 and timedOut
    // stays false.
    if (spawned != 0) {
        result.err = "cannot start '" + argv[0] + "'";
        return result;
    }

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    // With WNOHANG, 0 means the child is still running.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // SIGKILL can't be caught, so this blocking wait ends soon and leaves no zombie.
            waitpid(pid, &status, 0);
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by a signal has no exit status and keeps -1.
    if (!result.timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}

}  // namespace app_test
