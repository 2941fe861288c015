#pragma once
// Where a run keeps its saved preferences and logs when --data-dir is not given.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace app {

class DataDirectory {
public:
    // Reads an environment variable; null when it is not set.
    using Environment = std::function<const char*(const char* name)>;

    // $XDG_DATA_HOME/checkpoint when that is an absolute path, else
    // $HOME/.local/share/checkpoint; nullopt when neither can be used.
    static std::optional<std::filesystem::path> Default(const Environment& environment);
    // Creates the directory (and its parents); false with `error` when it cannot.
    static bool Prepare(const std::filesystem::path& dir, std::string* error);
};

}  // namespace app
