/*
 * Keeps the device profile and starts programs through a replaceable launcher. The constructor
 * reads the machine first and applies the settings over it. The default launcher records the pid
 * of each program it starts, and FrameBegin drops those that have ended; a launcher set from
 * outside does its own bookkeeping.
 */
#include "platform/core/DeviceSystem.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

extern char** environ;

namespace engine {

DeviceSystem::DeviceSystem(Engine& engine)
    : profile_(DeviceProfile::FromMachine()), urlOpener_(engine.settings().GetString("app.urlOpener", "xdg-open"))
{
    profile_.ApplyOverrides(engine.settings().Get("device"));
    // The default above covers a missing setting; this covers one that is present but empty.
    if (urlOpener_.empty()) urlOpener_ = "xdg-open";
    launcher_ = [this](const std::vector<std::string>& argv) {
        int pid = 0;
        if (!Spawn(argv, &pid)) return false;
        children_.push_back(pid);
        return true;
    };
}

// One last pass that does not wait: a program still running is left to run.
DeviceSystem::~DeviceSystem() { FrameBegin(); }

void DeviceSystem::SetScreenSize(int width, int height)
{
    if (width <= 0 || height <= 0) return;
    profile_.width = width;
    profile_.height = height;
}

bool DeviceSystem::Launch(const std::vector<std::string>& argv) { return !argv.empty() && launcher_ && launcher_(argv); }

void DeviceSystem::FrameBegin()
{
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](int pid) {
                                       int status = 0;
                                       // Zero means still running and keeps the pid; an ended
                                       // child or an error removes it.
                                       return waitpid(pid, &status, WNOHANG) != 0;
                                   }),
                    children_.end());
}

#ifdef __EMSCRIPTEN__
// A page starts no programs; it hands links to the browser with a launcher of its own.
bool DeviceSystem::Spawn(const std::vector<std::string>& argv, int*)
{
    if (!argv.empty()) Debug::LogWarning("cannot start '" + argv[0] + "' from a page");
    return false;
}
#else
bool DeviceSystem::Spawn(const std::vector<std::string>& argv, int* pid)
{
    if (argv.empty()) return false;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // These point into argv's own strings, which outlive the call.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    int rc = posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number, so strerror gets rc and not errno.
    if (rc != 0) {
        Debug::LogWarning("cannot start '" + argv[0] + "': " + std::strerror(rc));
        return false;
    }
    if (pid) *pid = child;
    return true;
}
#endif

}  // namespace engine
