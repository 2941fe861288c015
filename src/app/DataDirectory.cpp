/*
 * Picks the data directory from the environment and makes sure that a chosen one exists, reporting
 * failure as nullopt or as false with a text.
 */
#include "app/DataDirectory.h"

#include <system_error>

namespace app {

std::optional<std::filesystem::path> DataDirectory::Default(const Environment& environment)
{
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const char* xdg = environment("XDG_DATA_HOME");
    // An empty variable counts as unset; the null test has to come before the dereference.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "checkpoint";
    const char* home = environment("HOME");
    if (home && *home && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / ".local" / "share" / "checkpoint";
    return std::nullopt;
}

bool DataDirectory::Prepare(const std::filesystem::path& dir, std::string* error)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        *error = "cannot create data directory '" + dir.string() + "': " + ec.message();
        return false;
    }
    // Catches a path that is still no directory after the call above; a failed query also reads as
    // false here.
    if (!std::filesystem::is_directory(dir, ec)) {
        *error = "data directory '" + dir.string() + "' is not a directory";
        return false;
    }
    return true;
}

}  // namespace app
