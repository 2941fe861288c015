#pragma once
// What the ad layer and its services load from the game's data: the remote
// configuration's defaults (every remote key), the local file it fetches
// from, the "RemoteDeviceSettings" template with its configured
// device-settings record, and the ad layer's loading overlay.
namespace engine {
class Engine;
}

namespace content {

class ServiceResources {
public:
    static constexpr const char* kDeviceSettingsTemplate = "RemoteDeviceSettings";

    static void Register(engine::Engine& engine);
};

}  // namespace content
