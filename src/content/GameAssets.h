#pragma once
// The game's data files (assets/, compiled into the program): driver records,
// dialogue and level texts, the remote configuration defaults and the
// device-settings document. Parsed once per engine and registered with its
// resources under kRecords, kDialogue, kRemoteConfig and kDeviceSettings.
#include <string>
#include <string_view>

#include "platform/core/EngineSystem.h"
#include "platform/core/JsonValue.h"

namespace engine {
class Engine;
}

namespace content {

// The text of an embedded data file by its file name; empty when unknown.
std::string_view EmbeddedAssetText(std::string_view name);

class GameAssets final : public engine::EngineSystem {
public:
    static constexpr engine::SystemSlot kSystemSlot = engine::SystemSlot::GameData;
    static constexpr const char* kRecords = "Data/Records";
    static constexpr const char* kDialogue = "Data/Dialogue";
    static constexpr const char* kRemoteConfig = "Data/RemoteConfigDefaults";
    static constexpr const char* kDeviceSettings = "Data/DeviceSettings";

    explicit GameAssets(engine::Engine& engine);

    // The running engine's assets, parsed and registered on first use.
    static GameAssets& current();

    const engine::JsonValue& records() const { return records_; }
    const engine::JsonValue& dialogue() const { return dialogue_; }
    const engine::JsonValue& remoteConfig() const { return remoteConfig_; }
    const engine::JsonValue& deviceSettings() const { return deviceSettings_; }

    // Texts of the dialogue file.
    std::string LevelTitle(int mode, int level) const;
    std::string LevelObjective(int mode, int level) const;

private:
    engine::JsonValue records_, dialogue_, remoteConfig_, deviceSettings_;
};

}  // namespace content
