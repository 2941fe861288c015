#include "content/ServiceResources.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "ads/AdPanels.h"
#include "content/GameAssets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/RemoteConfig.h"
#include "services/device/DeviceSettingsJson.h"
#include "services/device/DeviceSettingsManager.h"

namespace content {

using namespace engine;

namespace {

constexpr const char* kFileScheme = "file://";

// A relative "file://" source with no base directory set is the local copy
// of the remote configuration: it lives in the data directory, so a run from
// any working directory finds it, and is made from the built-in file the
// first time. A copy already there is kept: editing it is how the "remote"
// values are changed.
void LocateLocalSource(Engine& engine, RemoteConfig& config)
{
    const std::string& source = config.source();
    if (source.rfind(kFileScheme, 0) != 0 || !config.baseDirectory().empty()) return;
    const std::filesystem::path file(source.substr(std::string(kFileScheme).size()));
    if (file.empty() || file.is_absolute() || engine.dataDir().empty()) return;
    const std::filesystem::path local = engine.dataDir() / file;
    std::error_code ec;
    if (!std::filesystem::exists(local, ec)) {
        std::filesystem::create_directories(local.parent_path(), ec);
        std::ofstream out(local, std::ios::binary);
        const std::string_view text = EmbeddedAssetText("remote_config.json");
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) {
            Debug::LogWarning("The local remote configuration '" + local.string() + "' cannot be written");
            return;
        }
    }
    config.set_baseDirectory(engine.dataDir());
}

GameObject* DeviceSettingsTemplate()
{
    GameObject* go = GameObject::Create(ServiceResources::kDeviceSettingsTemplate);
    auto* manager = go->AddComponent<DeviceSettingsManager>();
    std::string error;
    auto document = DeviceSettingsJson::Read(GameAssets::current().deviceSettings().Dump(), &error);
    auto settings = document ? document->ToSettings(nullptr, &error) : std::nullopt;
    if (settings)
        manager->deviceSettings = *settings;
    else
        Debug::LogWarning("assets/device_settings.json is not a device-settings document: " + error);
    return go;
}

}  // namespace

void ServiceResources::Register(Engine& engine)
{
    RemoteConfig& config = engine.GetSystem<RemoteConfig>();
    config.SetDefaults(engine.GetSystem<GameAssets>().remoteConfig());
    LocateLocalSource(engine, config);
    engine.resources().RegisterPrefab(kDeviceSettingsTemplate, Prefab{kDeviceSettingsTemplate, &DeviceSettingsTemplate});
    AdPanels::RegisterResources(engine.resources());
}

}  // namespace content
