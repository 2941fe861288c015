/*
 * Starts an Xvfb child process and ties its life to an object. Start hands the write end of a pipe
 * to the child, waits up to 15 seconds for a display number on the read end, then points DISPLAY
 * at it and keeps the former value. The destructor stops the child before it puts DISPLAY back.
 * DISPLAY belongs to the whole process, so overlapping instances must be destroyed in reverse
 * order.
 */
#include "support/XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace testing_support {

namespace {

void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    // Reaps the child so that no zombie is left; this blocks until it has exited.
    waitpid(pid, &status, 0);
}

}  // namespace

std::unique_ptr<XvfbServer> XvfbServer::Start(int width, int height, std::string* error)
{
    int fds[2];
    if (pipe(fds) != 0) {
        *error = "no pipe";
        return nullptr;
    }
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the read end is closed in the child; the write end stays open there under the number
    // given to -displayfd.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy closed, a child that exits early makes read return 0 instead of using
    // up the deadline.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        *error = "Xvfb is not installed";
        return nullptr;
    }
    // The server writes its display number once it accepts clients.
    std::string number;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) continue;
        char buffer[32];
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        number.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        Stop(pid);
        *error = "Xvfb did not start";
        return nullptr;
    }
    // Cuts at the newline: "99\n" becomes "99" here and ":99" as the display.
    number.resize(number.find('\n'));
    const char* previous = std::getenv("DISPLAY");
    std::string display = ":" + number;
    setenv("DISPLAY", display.c_str(), 1);
    return std::unique_ptr<XvfbServer>(new XvfbServer(pid, display, previous ? previous : "", previous != nullptr));
}

XvfbServer::XvfbServer(int pid, std::string display, std::string previous, bool hadPrevious)
    : pid_(pid), display_(std::move(display)), previousDisplay_(std::move(previous)), hadPreviousDisplay_(hadPrevious)
{
}

XvfbServer::~XvfbServer()
{
    Stop(pid_);
    if (hadPreviousDisplay_)
        setenv("DISPLAY", previousDisplay_.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

}  // namespace testing_support
