#pragma once
// Holds the run's device profile (Screen, SystemInfo and Application read it)
// and opens links with the desktop's opener.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DeviceProfile.h"
#include "platform/core/EngineSystem.h"

namespace engine {

class Engine;

class DeviceSystem : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Device;
    // Starts a program with the given arguments (argv[0] first); false when it cannot start.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // Reads the machine, then the settings' "device" object.
    explicit DeviceSystem(Engine& engine);
    ~DeviceSystem() override;

    const DeviceProfile& profile() const { return profile_; }
    void set_profile(DeviceProfile profile) { profile_ = std::move(profile); }
    // The window changed size: the screen follows; an explicit safe area is kept.
    void SetScreenSize(int width, int height);

    // Screen::sleepTimeout: seconds, or Screen::SleepTimeout::NeverSleep / SystemSetting.
    int sleepTimeout() const { return sleepTimeout_; }
    void set_sleepTimeout(int value) { sleepTimeout_ = value; }

    // The program links are handed to (settings "app.urlOpener", default "xdg-open").
    const std::string& urlOpener() const { return urlOpener_; }
    void set_launcher(Launcher launcher) { launcher_ = std::move(launcher); }
    bool Launch(const std::vector<std::string>& argv);

    // Started openers are reaped here so none is left a zombie.
    void FrameBegin() override;

    // The default launcher: posix_spawnp, no shell, stdin from /dev/null.
    static bool Spawn(const std::vector<std::string>& argv, int* pid);

private:
    DeviceProfile profile_;
    std::string urlOpener_;
    Launcher launcher_;
    std::vector<int> children_;
    int sleepTimeout_ = -2;  // Screen::SleepTimeout::SystemSetting
};

}  // namespace engine
