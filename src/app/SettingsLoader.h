#pragma once
// The settings of a run: the built-in defaults with a --config file merged over them.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Settings.h"

namespace app {

class SettingsLoader {
public:
    // nullopt with `error` when the file is missing, unreadable, not JSON,
    // not an object, or gives a setting a value of the wrong kind.
    static std::optional<engine::Settings> Load(const std::optional<std::filesystem::path>& configFile,
                                                std::string* error);
};

}  // namespace app
