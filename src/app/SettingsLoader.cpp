/*
 * Builds the settings of a run in layers: the built-in JSON is parsed first, the optional file is
 * merged over it, and the merged result is checked. The first failure ends the load with an empty
 * result and its message in `error`, which must not be null.
 */
#include "app/SettingsLoader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/EmbeddedSettings.h"

namespace app {

namespace {

bool ReadTextFile(const std::filesystem::path& path, std::string* text, std::string* error)
{
    // Opening a directory as a stream can succeed on some platforms and fail only on reading, so
    // it is ruled out first. With `ec`, a path that cannot be examined does not throw; the open
    // below reports it.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        *error = "cannot read settings file '" + path.string() + "': it is a directory";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read settings file '" + path.string() + "': " + std::strerror(errno);
        return false;
    }
    std::ostringstream buffer;
    // An empty file inserts nothing, which sets failbit on `buffer` and not on `in`, so it goes on
    // as empty text for the JSON parser to judge.
    buffer << in.rdbuf();
    if (in.bad()) {
        *error = "cannot read settings file '" + path.string() + "': read error";
        return false;
    }
    *text = buffer.str();
    return true;
}

// Settings whose kind is known here; a wrong kind is reported before the run
// starts rather than read as a fallback somewhere in the game.
bool CheckKinds(const engine::Settings& settings, std::string* error)
{
    const engine::JsonValue& seed = settings.Get("seed");
    // The kind is tested before the value is read; 0 passes, -1 is refused.
    if (!seed.isInt() || seed.AsInt() < 0) {
        *error = "setting \"seed\" must be a non-negative whole number";
        return false;
    }
    const std::string network = settings.GetString("network");
    if (network != "simulated" && network != "real") {
        *error = "setting \"network\" must be \"simulated\" or \"real\"";
        return false;
    }
    if (!settings.Get("device").isObject()) {
        *error = "setting \"device\" must be an object";
        return false;
    }
    return true;
}

}  // namespace

std::optional<engine::Settings> SettingsLoader::Load(const std::optional<std::filesystem::path>& configFile,
                                                     std::string* error)
{
    std::string parseError;
    auto defaults = engine::JsonValue::Parse(std::string(EmbeddedSettingsText()), &parseError);
    if (!defaults || !defaults->isObject()) {
        *error = "the built-in settings are not a JSON object: " + parseError;
        return std::nullopt;
    }
    engine::Settings settings(std::move(*defaults));
    if (configFile) {
        std::string text;
        if (!ReadTextFile(*configFile, &text, error)) return std::nullopt;
        auto overlay = engine::JsonValue::Parse(text, &parseError);
        if (!overlay) {
            *error = "settings file '" + configFile->string() + "' is not valid JSON: " + parseError;
            return std::nullopt;
        }
        // Valid JSON such as `[1]` parses but has no named settings to merge.
        if (!overlay->isObject()) {
            *error = "settings file '" + configFile->string() + "' must hold a JSON object";
            return std::nullopt;
        }
        settings.Merge(*overlay);
    }
    // Checking after the merge covers defaults and file alike, so a file may leave out settings it
    // does not change.
    if (!CheckKinds(settings, error)) {
        if (configFile) *error = "settings file '" + configFile->string() + "': " + *error;
        return std::nullopt;
    }
    return settings;
}

}  // namespace app
